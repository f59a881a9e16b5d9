#include "app/frmmain.h"

#include "app/mainquestions.h"
#include "app/mainwholedb.h"
#include "app/recentfiles.h"
#include "app/recoverykeeper.h"
#include "app/statusline.h"
#include "codepages/codepage.h"
#include "config/configfile.h"
#include "document/monsterdocument.h"
#include "editor/frmeditor.h"
#include "monster_db/monsterfields.h"
#include "files/filekind.h"
#include "files/filename.h"
#include "widgets/dialoghooks.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

// The main window's files: loading, opening, reopening in another code page, saving, and
// the questions asked first.

namespace {

// The local file a drop brings, if it brings exactly one.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return {};
    return FileName::fromUrl(data->urls().constFirst());
}

} // namespace

bool frmMain::loadDatabase(const QString &path, const QString &encodingName, ConfigFile::FileOrigin origin,
                           const QString &ifNotLoaded)
{
    if (path.isEmpty() || FileKind::of(path) == FileKind::Missing) {
        DialogHooks::critical(this, Caption, QStringLiteral("Cannot find Monster Database File!"),
                              missingFileDetails(path, origin) + ifNotLoaded);
        return false;
    }
    const DatabaseReader::LoadResult result = m_document.load(path, encodingName, layoutChoice(path));
    // A save of the file cut short was undone before it was read.
    if (!result.notices.isEmpty())
        DialogHooks::warning(this, Caption, result.notices.join(QStringLiteral("\n\n")));
    if (!result.ok) {
        DialogHooks::critical(this, Caption, result.error, ifNotLoaded.trimmed());
        return false;
    }
    showLayout();
    showCounters();
    RecentFiles::add(path);
    return true;
}

QString frmMain::missingFileDetails(const QString &path, ConfigFile::FileOrigin origin) const
{
    return ConfigFile::missingFileDetails(path, tr("The configuration names no monster database."), origin);
}

void frmMain::open()
{
    const QString path = MainQuestions::openFileName(this, m_document.mdbLoc());
    if (!path.isEmpty())
        openFile(path);
}

bool frmMain::openFile(const QString &path, ConfigFile::FileOrigin origin)
{
    // A page chosen with Reopen is for its own file; Open Recent brings back the item
    // database and code page it kept for the file.
    const bool sameFile = QFileInfo(path).absoluteFilePath() == QFileInfo(m_document.mdbLoc()).absoluteFilePath();
    const bool recent = origin == ConfigFile::FileOrigin::RecentFiles;
    return confirmDiscard() && m_wholeDb->openWithChoices(path, recent, [&](const QString &kept) {
        const QString page = !kept.isEmpty() ? kept : sameFile ? m_document.encodingName() : m_startEncoding;
        return loadDatabase(path, page, origin, QLatin1Char('\n') + tr("The list open before stays as it was."));
    });
}

void frmMain::reopenWithCodePage()
{
    const QList<CodePage::Choice> choices = CodePage::choices();
    QStringList names;
    for (const CodePage::Choice &choice : choices)
        names.append(choice.label);
    const int current = int(qMax<qsizetype>(0, CodePage::indexOf(m_document.codec())));
    const QString chosen =
        DialogHooks::chooseItem(this, tr("Reopen with Code Page"),
                                tr("Read %1 as:").arg(QFileInfo(m_document.mdbLoc()).fileName()), names, current);
    if (chosen.isEmpty() || !confirmDiscard())
        return;
    loadDatabase(m_document.mdbLoc(), choices.at(names.indexOf(chosen)).name, ConfigFile::FileOrigin::OpenBefore,
                 QLatin1Char('\n') + tr("The list stays as it was."));
}

bool frmMain::save()
{
    if (m_document.mdbLoc().isEmpty())
        return saveAs();
    return saveTo(m_document.mdbLoc());
}

bool frmMain::saveAs()
{
    const QString fileName = MainQuestions::saveFileName(this, m_document.mdbLoc());
    if (fileName.isEmpty() || !saveTo(fileName))
        return false;
    // The file saved is the one open from now on: Save writes it and Reload reads it.
    RecentFiles::add(fileName);
    return true;
}

bool frmMain::saveTo(const QString &fileName, SaveKind kind)
{
    // Another program may have changed the file since it was loaded or last saved here: its
    // change must not vanish without a word.
    if (m_document.changedOnDisk(fileName) && !MainQuestions::overwriteChangedFile(this, Caption, fileName))
        return false;
    const SafeSave::SaveResult result =
        kind == SaveKind::Open ? m_document.save(fileName) : m_document.saveCopy(fileName);
    if (!result.ok)
        DialogHooks::critical(this, Caption, result.error);
    return result.ok;
}

bool frmMain::confirmDiscard()
{
    const bool editorHoldsEdits = m_editor && m_editor->hasUnwrittenEdits();
    const bool modified = m_document.isModified();
    if (!modified && !editorHoldsEdits)
        return true;
    const QMessageBox::StandardButton answer = MainQuestions::unsavedEdits(this, Caption, modified, editorHoldsEdits);
    const bool goOn = answer == QMessageBox::Discard || (answer == QMessageBox::Save && save());
    if (answer == QMessageBox::Discard)
        m_recovery->discard();
    // What the editor held is given up with the rest.
    if (goOn && editorHoldsEdits)
        m_editor->close();
    return goOn;
}

void frmMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent *event)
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
