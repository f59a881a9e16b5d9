#pragma once

#include "config/configfile.h"

#include <QObject>
#include <QPointer>
#include <QString>

class frmEditor;
class MainRecordLayouts;
class MainRecovery;
class MainWholeDb;
class MonsterDocument;
class QDragEnterEvent;
class QDropEvent;
class QWidget;

// The main window's files: loading, opening (by the dialog, a drop or Open Recent),
// reopening in another code page or record layout, saving, and the questions asked first.
// Its questions and messages stand over the window.
class MainFiles : public QObject
{
    Q_OBJECT

public:
    struct Parts {
        QWidget *window;
        MonsterDocument &document;
        MainWholeDb &wholeDb;
        MainRecordLayouts &layouts;
        MainRecovery &recovery;
    };
    explicit MainFiles(const Parts &parts);

    // The code page the configuration or the command line names, for every file opened; a
    // page chosen with Reopen holds for its own file only.
    void setStartEncoding(const QString &name) { m_startEncoding = name; }
    const QString &startEncoding() const { return m_startEncoding; }
    // The editor whose unwritten edits the unsaved-edits question counts.
    void setEditor(frmEditor *editor) { m_editor = editor; }

    // Loads the file in place of the list. False, after a message that ends with
    // ifNotLoaded, when the file is missing or cannot be read: the list stays as it was.
    bool load(const QString &path, const QString &encodingName, ConfigFile::FileOrigin origin,
              const QString &ifNotLoaded = {});
    // Opens the file in place of the list, after the unsaved-edits question. False when
    // the user cancels or the file cannot be read (the list then stays as it was).
    bool openFile(const QString &path, ConfigFile::FileOrigin origin = ConfigFile::FileOrigin::OpenDialog);
    void open();
    // Reads the open file again, after the unsaved-edits question.
    void reload();
    void reopenWithCodePage();
    void reopenInLayout();
    // Writes the list to the open file; Save As when it has none. False when nothing was
    // written: the user cancelled, or the save failed and said why.
    bool save();
    bool saveAs();
    // The list goes to a file of the user's choice, which does not become the open one.
    void saveCopy();
    // Asks what becomes of unsaved edits: true when they were saved or may go.
    bool confirmDiscard();

    // A drop of one local file opens it.
    void dragEnter(QDragEnterEvent *event);
    void drop(QDropEvent *event);

Q_SIGNALS:
    // A file was read into the document.
    void loaded();

private:
    // Save writes the open file, Save As makes the file it writes the open one, the Save
    // button writes a copy wherever the user chooses.
    enum class SaveKind { Open, Copy };
    bool saveTo(const QString &fileName, SaveKind kind = SaveKind::Open);

    QWidget *m_window;
    MonsterDocument &m_document;
    MainWholeDb &m_wholeDb;
    MainRecordLayouts &m_layouts;
    MainRecovery &m_recovery;
    QString m_startEncoding;
    QPointer<frmEditor> m_editor;
    // The name the Save button's dialog offers: the one chosen last.
    QString m_copyName;
};
