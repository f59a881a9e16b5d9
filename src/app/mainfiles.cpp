#include "app/mainfiles.h"

#include "app/frmmain.h"
#include "app/mainquestions.h"
#include "app/mainrecordlayouts.h"
#include "app/mainrecovery.h"
#include "app/mainwholedb.h"
#include "app/recentfiles.h"
#include "codepages/codepage.h"
#include "config/configfile.h"
#include "document/monsterdocument.h"
#include "editor/frmeditor.h"
#include "files/filekind.h"
#include "files/filename.h"
#include "monster_db/monsterfields.h"
#include "widgets/dialoghooks.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

namespace {

// The local file a drop brings, if it brings exactly one.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return {};
    return FileName::fromUrl(data->urls().constFirst());
}

const QString &Caption = frmMain::Caption;

} // namespace

MainFiles::MainFiles(const Parts &parts)
    : QObject(parts.window)
    , m_window(parts.window)
    , m_document(parts.document)
    , m_wholeDb(parts.wholeDb)
    , m_layouts(parts.layouts)
    , m_recovery(parts.recovery)
{
}

bool MainFiles::load(const QString &path, const QString &encodingName, ConfigFile::FileOrigin origin,
                     const QString &ifNotLoaded)
{
    if (path.isEmpty() || FileKind::of(path) == FileKind::Missing) {
        DialogHooks::critical(
            m_window, Caption, frmMain::tr("Cannot find Monster Database File!"),
            ConfigFile::missingFileDetails(path, frmMain::tr("The configuration names no monster database."), origin)
                + ifNotLoaded);
        return false;
    }
    const DatabaseReader::LoadResult result = m_document.load(path, encodingName, m_layouts.choice(path));
    // A save of the file cut short was undone before it was read.
    if (!result.notices.isEmpty())
        DialogHooks::warning(m_window, Caption, result.notices.join(QStringLiteral("\n\n")));
    if (!result.ok) {
        DialogHooks::critical(m_window, Caption, result.error, ifNotLoaded.trimmed());
        return false;
    }
    Q_EMIT loaded();
    RecentFiles::add(path);
    return true;
}

void MainFiles::open()
{
    const QString path = MainQuestions::openFileName(m_window, m_document.mdbLoc());
    if (!path.isEmpty())
        openFile(path);
}

bool MainFiles::openFile(const QString &path, ConfigFile::FileOrigin origin)
{
    // A page chosen with Reopen is for its own file; Open Recent brings back the item
    // database and code page it kept for the file.
    const bool sameFile = QFileInfo(path).absoluteFilePath() == QFileInfo(m_document.mdbLoc()).absoluteFilePath();
    const bool recent = origin == ConfigFile::FileOrigin::RecentFiles;
    return confirmDiscard() && m_wholeDb.openWithChoices(path, recent, [&](const QString &kept) {
        const QString page = !kept.isEmpty() ? kept : sameFile ? m_document.encodingName() : m_startEncoding;
        return load(path, page, origin, QLatin1Char('\n') + frmMain::tr("The list open before stays as it was."));
    });
}

// The list in memory may be the only copy left: a file that is gone or cannot be read
// leaves it, and the program, as they were.
void MainFiles::reload()
{
    if (!confirmDiscard())
        return;
    load(m_document.mdbLoc(), m_document.encodingName(), ConfigFile::FileOrigin::OpenBefore,
         QLatin1Char('\n') + frmMain::tr("The list stays as it was; it can still be saved."));
}

void MainFiles::reopenWithCodePage()
{
    const QList<CodePage::Choice> choices = CodePage::choices();
    QStringList names;
    for (const CodePage::Choice &choice : choices)
        names.append(choice.label);
    const int current = int(qMax<qsizetype>(0, CodePage::indexOf(m_document.codec())));
    const QString chosen = DialogHooks::chooseItem(
        m_window, frmMain::tr("Reopen with Code Page"),
        frmMain::tr("Read %1 as:").arg(QFileInfo(m_document.mdbLoc()).fileName()), names, current);
    if (chosen.isEmpty() || !confirmDiscard())
        return;
    load(m_document.mdbLoc(), choices.at(names.indexOf(chosen)).name, ConfigFile::FileOrigin::OpenBefore,
         QLatin1Char('\n') + frmMain::tr("The list stays as it was."));
}

void MainFiles::reopenInLayout()
{
    m_layouts.reopen([this] { return confirmDiscard(); },
                     [this] {
                         return load(m_document.mdbLoc(), m_document.encodingName(), ConfigFile::FileOrigin::OpenBefore,
                                     QLatin1Char('\n') + frmMain::tr("The list stays as it was."));
                     });
}

bool MainFiles::save()
{
    if (m_document.mdbLoc().isEmpty())
        return saveAs();
    return saveTo(m_document.mdbLoc());
}

bool MainFiles::saveAs()
{
    const QString fileName = MainQuestions::saveFileName(m_window, m_document.mdbLoc());
    if (fileName.isEmpty() || !saveTo(fileName))
        return false;
    // The file saved is the one open from now on: Save writes it and Reload reads it.
    RecentFiles::add(fileName);
    return true;
}

// The list goes to a file of the user's choice, which does not become the open one (Save As
// is for that); the dialog offers the name chosen last.
void MainFiles::saveCopy()
{
    const QString fileName =
        MainQuestions::saveFileName(m_window, m_copyName.isEmpty() ? m_document.mdbLoc() : m_copyName);
    if (fileName.isEmpty())
        return;
    m_copyName = fileName;
    saveTo(fileName, SaveKind::Copy);
}

bool MainFiles::saveTo(const QString &fileName, SaveKind kind)
{
    // Another program may have changed the file since it was loaded or last saved here: its
    // change must not vanish without a word.
    if (m_document.changedOnDisk(fileName) && !MainQuestions::overwriteChangedFile(m_window, Caption, fileName))
        return false;
    const SafeSave::SaveResult result =
        kind == SaveKind::Open ? m_document.save(fileName) : m_document.saveCopy(fileName);
    if (!result.ok)
        DialogHooks::critical(m_window, Caption, result.error);
    return result.ok;
}

bool MainFiles::confirmDiscard()
{
    const bool editorHoldsEdits = m_editor && m_editor->hasUnwrittenEdits();
    const bool modified = m_document.isModified();
    if (!modified && !editorHoldsEdits)
        return true;
    const QMessageBox::StandardButton answer =
        MainQuestions::unsavedEdits(m_window, Caption, modified, editorHoldsEdits);
    const bool goOn = answer == QMessageBox::Discard || (answer == QMessageBox::Save && save());
    if (answer == QMessageBox::Discard)
        m_recovery.discard();
    // What the editor held is given up with the rest.
    if (goOn && editorHoldsEdits)
        m_editor->close();
    return goOn;
}

void MainFiles::dragEnter(QDragEnterEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainFiles::drop(QDropEvent *event)
{
    const QString file = droppedFile(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over: its questions and messages must not keep the program the
    // file came from waiting.
    QMetaObject::invokeMethod(
        this, [this, file] { openFile(file, ConfigFile::FileOrigin::Drop); }, Qt::QueuedConnection);
}
