#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The questions the main window asks before it acts, each with the window's caption.
namespace MainQuestions {

// What becomes of unsaved edits of the list (modified) and of text the editor holds that
// its Okay has not written: Save, Discard or Cancel; only Discard or Cancel when the list
// itself has nothing to save.
QMessageBox::StandardButton unsavedEdits(QWidget *parent, const QString &caption, bool modified, bool editorHoldsEdits);
// True when the file that another program changed or removed since it was loaded or last
// saved here may be overwritten.
bool overwriteChangedFile(QWidget *parent, const QString &caption, const QString &fileName);
// True when the monsters may be deleted: one, named by its ID, or count of them.
bool deleteMonsters(QWidget *parent, const QString &caption, qsizetype count, const QString &firstId);
// The file to open, starting from the open one; empty when the user cancelled.
QString openFileName(QWidget *parent, const QString &openFile);
// The file Save As writes, starting from the open one; empty when the user cancelled. A
// name without a suffix is meant as a .txt file, as the filter says.
QString saveFileName(QWidget *parent, const QString &openFile);

} // namespace MainQuestions
