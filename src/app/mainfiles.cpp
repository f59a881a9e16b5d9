#include "app/frmmain.h"

#include "app/monsterpreload.h"
#include "app/recentfiles.h"
#include "app/statusline.h"
#include "config/configfile.h"
#include "editor/frmeditor.h"
#include "codepages/codepage.h"
#include "files/filestamp.h"
#include "monster_db/monsterloader.h"
#include "monster_db/monsterwriter.h"
#include "widgets/dialoghooks.h"
#include "widgets/longwork.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUndoStack>

// The main window's files: loading, opening, reopening in another code page, saving, and
// the questions asked first.

namespace {

const QString &Caption = frmMain::Caption;
const QString SaveFilter = QStringLiteral("Monster Database(*.txt)");

// The local file a drop brings, if it brings exactly one.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return {};
    return data->urls().constFirst().toLocalFile();
}

} // namespace

bool frmMain::loadDatabase(const QString &ifNotLoaded)
{
    if (mdbLoc.isEmpty() || !QFileInfo::exists(mdbLoc)) {
        DialogHooks::critical(this, Caption, QStringLiteral("Cannot find Monster Database File!"),
                              missingFileDetails(mdbLoc) + ifNotLoaded);
        return false;
    }
    // Loaded apart, so that a file that cannot be read leaves the list as it was.
    ListStore loaded(MonsterFields::Count);
    std::optional<General::LoadResult> preloaded = MonsterPreload::take(mdbLoc, m_encodingName, loaded);
    const General::LoadResult result =
        preloaded ? *std::move(preloaded) : m_work->run(tr("Loading"), false, [&](Progress &) {
            return General::LoadMonsterDatabase(mdbLoc, loaded, m_encodingName);
        });
    if (!result.ok) {
        DialogHooks::critical(this, Caption, result.error, ifNotLoaded.trimmed());
        return false;
    }
    m_loading = true;
    m_history->clear();
    m_monsters.take(loaded);
    m_loading = false;
    m_modifiedOutsideHistory = false;
    m_fileSize = result.size;
    m_onDisk = {mdbLoc, result.stamp};
    showCounters();
    showFileState();
    RecentFiles::add(mdbLoc);
    return true;
}

QString frmMain::missingFileDetails(const QString &path) const
{
    return General::MissingFileDetails(path, tr("The configuration names no monster database."),
                                       !m_startOptions.databaseFile.isEmpty() && path == m_startOptions.databaseFile);
}

void frmMain::open()
{
    const QString path = DialogHooks::getOpenFileName(this, tr("Open Monster Database"), mdbLoc, SaveFilter);
    if (!path.isEmpty())
        openFile(path);
}

bool frmMain::openFile(const QString &path)
{
    if (!confirmDiscard())
        return false;
    const QString previous = mdbLoc;
    mdbLoc = path;
    if (loadDatabase(QLatin1Char('\n') + tr("The list open before stays as it was.")))
        return true;
    mdbLoc = previous;
    return false;
}

void frmMain::reopenWithCodePage()
{
    const QList<CodePage::Choice> choices = CodePage::choices();
    QStringList names;
    for (const CodePage::Choice &choice : choices)
        names.append(choice.label);
    const int current = int(qMax<qsizetype>(0, CodePage::indexOf(m_monsters.codec())));
    const QString chosen = DialogHooks::chooseItem(this, tr("Reopen with Code Page"),
                                                   tr("Read %1 as:").arg(QFileInfo(mdbLoc).fileName()), names, current);
    if (chosen.isEmpty() || !confirmDiscard())
        return;
    const QString previous = m_encodingName;
    m_encodingName = choices.at(names.indexOf(chosen)).name;
    if (!loadDatabase(QLatin1Char('\n') + tr("The list stays as it was.")))
        m_encodingName = previous;
}

bool frmMain::save()
{
    if (mdbLoc.isEmpty())
        return saveAs();
    return saveTo(mdbLoc);
}

bool frmMain::saveAs()
{
    const QString fileName = askSaveFileName();
    if (fileName.isEmpty() || !saveTo(fileName))
        return false;
    // The file saved is the one open from now on: Save writes it and Reload reads it.
    mdbLoc = fileName;
    RecentFiles::add(mdbLoc);
    showFileState();
    return true;
}

QString frmMain::askSaveFileName()
{
    QString fileName =
        DialogHooks::getSaveFileName(this, QStringLiteral("Save Monster Database"),
                                     QFileInfo(mdbLoc).absoluteFilePath(), SaveFilter, QStringLiteral("txt"));
    // "out1" is meant as out1.txt, as the filter says.
    if (!fileName.isEmpty() && QFileInfo(fileName).suffix().isEmpty() && !QFileInfo(fileName).isDir())
        fileName += QStringLiteral(".txt");
    return fileName;
}

bool frmMain::saveTo(const QString &fileName)
{
    if (!confirmOverwriteOfChangedFile(fileName))
        return false;
    const General::SaveResult result = m_work->run(
        tr("Saving"), false, [&](Progress &) { return General::SaveMonsterDatabase(fileName, m_monsters); });
    if (!result.ok) {
        DialogHooks::critical(this, Caption, result.error);
        return false;
    }
    m_onDisk = {fileName, result.stamp};
    m_history->setClean();
    m_modifiedOutsideHistory = false;
    showFileState();
    return true;
}

// Another program may have changed the file since it was loaded or last saved here: its
// change must not vanish without a word.
bool frmMain::confirmOverwriteOfChangedFile(const QString &fileName)
{
    if (m_onDisk.path.isEmpty() || QFileInfo(fileName).absoluteFilePath() != QFileInfo(m_onDisk.path).absoluteFilePath()
        || m_work->run(tr("Checking"), false,
                       [&](Progress &) { return FileStamps::matches(fileName, m_onDisk.stamp); }))
        return true;
    const QString text = tr("%1 has been changed or removed by another program since it was loaded or last "
                            "saved here.\nOverwrite it with the list?")
                             .arg(QDir::toNativeSeparators(fileName));
    const QMessageBox::StandardButton answer = DialogHooks::showMessage(
        this, {QMessageBox::Warning, Caption, text, QMessageBox::Save | QMessageBox::Cancel}, QMessageBox::Cancel);
    return answer == QMessageBox::Save;
}

bool frmMain::confirmDiscard()
{
    const bool editorHoldsEdits = m_editor && m_editor->hasUnwrittenEdits();
    const bool modified = isModified();
    if (!modified && !editorHoldsEdits)
        return true;
    QString text;
    if (modified && editorHoldsEdits)
        text = tr("The monster list has changes that have not been saved, and the editor holds changes that "
                  "Okay has not written.\nSave the list?");
    else if (modified)
        text = tr("The monster list has changes that have not been saved.\nSave them?");
    else
        text = tr("The editor holds changes that Okay has not written.\nDiscard them?");
    // Only the list can be saved from here; the editor's text is written by its Okay.
    const QMessageBox::StandardButtons buttons = modified
        ? QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel
        : QMessageBox::Discard | QMessageBox::Cancel;
    const QMessageBox::StandardButton answer = DialogHooks::showMessage(
        this, {QMessageBox::Warning, Caption, text, buttons}, modified ? QMessageBox::Save : QMessageBox::Cancel);
    const bool goOn = answer == QMessageBox::Discard || (answer == QMessageBox::Save && save());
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
        this, [this, file] { openFile(file); }, Qt::QueuedConnection);
}
