/*
 * Words the main window's questions and file dialogs, shows them through DialogHooks and turns the
 * answers into what the caller needs. Nothing is remembered between calls, and nothing is saved,
 * overwritten or deleted here: that is left to the caller. The button passed last to each message
 * is one that throws no edits or monsters away.
 */
#include "app/mainquestions.h"

#include "files/filename.h"
#include "widgets/dialoghooks.h"

#include <QFileInfo>
#include <QObject>

namespace MainQuestions {
namespace {
QString filter()
{
    return QObject::tr("Monster Database(*.txt)");
}
} // namespace

// At least one of the two flags must be true: with both false the text would still speak of
// changes in the editor. MainFiles::confirmDiscard returns before asking in that case.
QMessageBox::StandardButton unsavedEdits(QWidget *parent, const QString &caption, bool modified, bool editorHoldsEdits)
{
    QString text;
    if (modified && editorHoldsEdits)
        text = QObject::tr("The monster list has changes that have not been saved, and the editor holds changes "
                           "that Okay has not written.\nSave the list?");
    else if (modified)
        text = QObject::tr("The monster list has changes that have not been saved.\nSave them?");
    else
        text = QObject::tr("The editor holds changes that Okay has not written.\nDiscard them?");
    // Only the list can be saved from here; the editor's text is written by its Okay.
    const QMessageBox::StandardButtons buttons = modified
        ? QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel
        : QMessageBox::Discard | QMessageBox::Cancel;
    return DialogHooks::showMessage(parent, {QMessageBox::Warning, caption, text, buttons},
                                    modified ? QMessageBox::Save : QMessageBox::Cancel);
}

bool overwriteChangedFile(QWidget *parent, const QString &caption, const QString &fileName)
{
    const QString text = QObject::tr("%1 has been changed or removed by another program since it was loaded or "
                                     "last saved here.\nOverwrite it with the list?")
                             .arg(FileName::shown(fileName));
    // Whatever answer is not Save counts as a refusal, so a closed message overwrites nothing.
    return DialogHooks::showMessage(parent,
                                    {QMessageBox::Warning, caption, text, QMessageBox::Save | QMessageBox::Cancel},
                                    QMessageBox::Cancel)
        == QMessageBox::Save;
}

// firstId is used only when count is 1; with 3 the question reads "Delete these 3 monsters?". A
// count of 0 is not caught here, so the caller must have something to delete.
bool deleteMonsters(QWidget *parent, const QString &caption, qsizetype count, const QString &firstId)
{
    const QString text = count == 1 ? QObject::tr("Delete the monster %1?").arg(firstId)
                                    : QObject::tr("Delete these %1 monsters?").arg(count);
    return DialogHooks::showMessage(parent, {QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No},
                                    QMessageBox::No)
        == QMessageBox::Yes;
}

QString openFileName(QWidget *parent, const QString &openFile)
{
    return DialogHooks::getOpenFileName(parent, QObject::tr("Open Monster Database"), openFile, filter());
}

QString saveFileName(QWidget *parent, const QString &openFile)
{
    // The dialog starts from an absolute path, so a relative name of the open file is resolved
    // against the current folder first.
    QString fileName =
        DialogHooks::getSaveFileName(parent, QObject::tr("Save Monster Database"),
                                     QFileInfo(openFile).absoluteFilePath(), filter(), QStringLiteral("txt"));
    // "monsters" becomes "monsters.txt", while "monsters.sql" stays as typed. The test for an
    // empty name keeps a cancelled dialog empty: otherwise ".txt" would come back and be taken for
    // a file. An existing folder's name is left alone.
    if (!fileName.isEmpty() && QFileInfo(fileName).suffix().isEmpty() && !QFileInfo(fileName).isDir())
        fileName += QStringLiteral(".txt");
    return fileName;
}

} // namespace MainQuestions
