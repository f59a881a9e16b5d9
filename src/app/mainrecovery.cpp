#include "app/endrequests.h"
#include "app/frmmain.h"
#include "app/recoverykeeper.h"
#include "document/monsterdocument.h"
#include "files/filename.h"
#include "files/savejournal.h"
#include "monster_db/monsterwriter.h"
#include "widgets/dialoghooks.h"

#include <QLocale>

// The main window's part in surviving a crash: saves cut short put right at start, a copy
// of unsaved edits kept a moment after each edit and when the program is told to end, and
// the copy a program that ended left offered at the next start.

void frmMain::keepRecoveryCopies()
{
    RecoveryKeeper::Source source{
        [this] { return m_document.isModified(); }, [this] { return m_document.mdbLoc(); },
        [this] { return m_document.codec().name(); },
        [this](QIODevice &device) { return MonsterWriter::write(device, m_document.rows()); }};
    m_recovery = std::make_unique<RecoveryKeeper>(std::move(source));
    connect(&m_document.history(), &EditHistory::changed, this, [this] {
        if (m_document.isModified())
            m_recovery->noteEdit();
    });
    connect(&m_document, &MonsterDocument::modifiedChanged, this, [this](bool modified) {
        if (!modified)
            m_recovery->discard();
    });
    auto *requests = new EndRequests(this);
    connect(requests, &EndRequests::endRequested, this, &frmMain::endFromOutside);
}

// Told to end from outside (SIGTERM, logging out): nothing is asked, the unsaved edits are
// kept for the next start.
void frmMain::endFromOutside()
{
    if (m_ended)
        return;
    if (const SafeSave::SaveResult written = m_recovery->writeNow(); !written.ok)
        qWarning("%s", qUtf8Printable(written.error));
    m_recovery->keepForNextStart();
    endProgram();
}

void frmMain::putRightSavesCutShort()
{
    QStringList messages;
    for (const SaveJournal::Recovery &recovery : SaveJournal::recoverAll())
        messages.append(recovery.message);
    if (!messages.isEmpty())
        DialogHooks::warning(this, Caption, messages.join(QStringLiteral("\n\n")));
}

void frmMain::offerRecoveredEdits()
{
    for (const RecoveryCopy::Found &found : RecoveryCopy::leftBehind()) {
        const QString file =
            found.originalPath.isEmpty() ? tr("a list never saved") : FileName::shown(found.originalPath);
        const QString text =
            tr("Zorvane ended on %1 without saving edits of %2. They were kept in \"%3\".\nRestore them?")
                .arg(QLocale().toString(found.written.toLocalTime(), QLocale::ShortFormat), file,
                     FileName::shown(found.copyPath));
        const QMessageBox::StandardButton answer = DialogHooks::showMessage(
            this, {QMessageBox::Question, Caption, text, QMessageBox::Yes | QMessageBox::Discard | QMessageBox::No},
            QMessageBox::Yes);
        if (answer == QMessageBox::Discard) {
            RecoveryCopy::remove(found);
            continue;
        }
        if (answer != QMessageBox::Yes)
            continue; // kept for another start
        const RecoveryCopy::Content content = RecoveryCopy::read(found);
        const DatabaseReader::LoadResult result = content.ok
            ? m_document.restoreUnsaved(content.bytes, found.originalPath, found.codePage,
                                        layoutChoice(found.originalPath))
            : failed<DatabaseReader::LoadResult>(content);
        if (!result.ok) {
            DialogHooks::critical(this, Caption, result.error);
            continue;
        }
        RecoveryCopy::remove(found);
        showLayout();
        showCounters();
        m_recovery->noteEdit();
        return; // the list holds one file's edits
    }
}
