/*
 * Bridges the document and the RecoveryKeeper: edits lead to a copy being kept, and a document no
 * longer modified has its copy discarded. At start, offerRecoveredEdits goes through the copies
 * left behind and puts an accepted one back into the document as unsaved edits. Saves cut short
 * are handled apart from that, through the save journal.
 */
#include "app/mainrecovery.h"

#include "app/endrequests.h"
#include "app/frmmain.h"
#include "app/recoverykeeper.h"
#include "app/startload.h"
#include "document/monsterdocument.h"
#include "files/filename.h"
#include "files/savejournal.h"
#include "monster_db/monsterwriter.h"
#include "widgets/dialoghooks.h"

#include <QLocale>

MainRecovery::MainRecovery(QWidget *window, MonsterDocument &document)
    : QObject(window)
    , m_window(window)
    , m_document(document)
{
    // The keeper calls these when it needs them, so they read the document as it is then, not as
    // it was here. The document must outlive this object.
    RecoveryKeeper::Source source{
        [this] { return m_document.isModified(); }, [this] { return m_document.mdbLoc(); },
        [this] { return m_document.codec().name(); },
        [this](QIODevice &device) { return MonsterWriter::write(device, m_document.rows()); }};
    m_keeper = std::make_unique<RecoveryKeeper>(std::move(source));
    // The history can also change by a step that leaves the document unmodified; such a change is
    // not noted.
    connect(&m_document.history(), &EditHistory::changed, this, [this] {
        if (m_document.isModified())
            m_keeper->noteEdit();
    });
    connect(&m_document, &MonsterDocument::modifiedChanged, this, [this](bool modified) {
        if (!modified)
            m_keeper->discard();
    });
    auto *requests = new EndRequests(this);
    connect(requests, &EndRequests::endRequested, this, &MainRecovery::endRequested);
}

// Defined here because the header only declares RecoveryKeeper, and the unique_ptr needs the whole
// type to delete it.
MainRecovery::~MainRecovery() = default;

void MainRecovery::discard()
{
    m_keeper->discard();
}

void MainRecovery::keepForNextStart()
{
    // A failed write is logged without a dialog, as nobody may be there to answer one, and the
    // keeping goes on.
    if (const SafeSave::SaveResult written = m_keeper->writeNow(); !written.ok)
        qWarning("%s", qUtf8Printable(written.error));
    m_keeper->keepForNextStart();
}

void MainRecovery::putRightSavesCutShort()
{
    // Those put right before the window was made, and any since.
    QStringList messages = StartLoad::takeRecoveryMessages();
    for (const SaveJournal::Recovery &recovery : SaveJournal::recoverAll())
        messages.append(recovery.message);
    if (!messages.isEmpty())
        DialogHooks::warning(m_window, frmMain::Caption, messages.join(QStringLiteral("\n\n")));
}

bool MainRecovery::offerRecoveredEdits(const LayoutChoice &layoutChoice)
{
    for (const RecoveryCopy::Found &found : RecoveryCopy::leftBehind()) {
        const QString file =
            found.originalPath.isEmpty() ? frmMain::tr("a list never saved") : FileName::shown(found.originalPath);
        const QString text =
            frmMain::tr("Zorvane ended on %1 without saving edits of %2. They were kept in \"%3\".\nRestore them?")
                .arg(QLocale().toString(found.written.toLocalTime(), QLocale::ShortFormat), file,
                     FileName::shown(found.copyPath));
        const QMessageBox::StandardButton answer = DialogHooks::showMessage(
            m_window,
            {QMessageBox::Question, frmMain::Caption, text, QMessageBox::Yes | QMessageBox::Discard | QMessageBox::No},
            QMessageBox::Yes);
        // Discard deletes the copy; No, or a closed question, leaves it on disk and goes on to the
        // next one.
        if (answer == QMessageBox::Discard) {
            RecoveryCopy::remove(found);
            continue;
        }
        if (answer != QMessageBox::Yes)
            continue; // kept for another start
        const RecoveryCopy::Content content = RecoveryCopy::read(found);
        // A copy that cannot be read becomes a failed load, so both failures end in the one
        // message below, and the copy stays.
        const DatabaseReader::LoadResult result = content.ok
            ? m_document.restoreUnsaved(content.bytes, found.originalPath, found.codePage,
                                        layoutChoice(found.originalPath))
            : failed<DatabaseReader::LoadResult>(content);
        if (!result.ok) {
            DialogHooks::critical(m_window, frmMain::Caption, result.error);
            continue;
        }
        RecoveryCopy::remove(found);
        // The restored edits are still unsaved, and their old copy is gone: the keeper is told, so
        // that it keeps one of its own.
        m_keeper->noteEdit();
        return true; // the list holds one file's edits
    }
    return false;
}
