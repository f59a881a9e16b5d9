/*
 * Carries monsters to and from the clipboard. RowClipboard turns rows into clipboard data, reads
 * such data back, counts the IDs already taken and builds the edit; the code here supplies the
 * selection, asks about the taken IDs and reports in the status line. A paste reaches the list
 * only as one push to the history, so each return before that push leaves the rows as they were.
 */
#include "app/mainwholedb.h"

#include "app/statusline.h"
#include "document/monsterdocument.h"
#include "list_view/listview.h"
#include "whole_db/rowclipboard.h"
#include "widgets/dialoghooks.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// The main window's copy and paste of rows, as the lines of their file.

void MainWholeDb::copyRows()
{
    const QList<qsizetype> rows = m_ui.lstMonster->selectedRows();
    if (rows.isEmpty())
        return;
    QGuiApplication::clipboard()->setMimeData(
        RowClipboard::mimeDataOf(m_document.rows(), std::vector<qsizetype>(rows.begin(), rows.end())));
    m_ui.status->showMessage(tr("%n monsters copied.", nullptr, int(rows.size())));
}

namespace {

// What to do with pasted records whose IDs are taken; nothing when the user cancels.
std::optional<RowClipboard::Clash> askClash(QWidget *window, qsizetype clashes)
{
    const QStringList answers{QObject::tr("Keep both: the pasted monsters get new IDs"),
                              QObject::tr("Replace the monsters of those IDs"),
                              QObject::tr("Skip the pasted monsters of those IDs")};
    const QString chosen = DialogHooks::chooseItem(
        window, QObject::tr("Paste Monsters"),
        QObject::tr("%n of the pasted monsters have an ID the list has already:", nullptr, int(clashes)), answers, 0);
    if (chosen.isEmpty())
        return std::nullopt;
    // The position of the answer is cast to the Clash value, so the answers must stand in the
    // order of the enum's values: the third has index 2 and gives Clash(2).
    return RowClipboard::Clash(answers.indexOf(chosen));
}

} // namespace

void MainWholeDb::pasteRows()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    ListStore &rows = m_document.rows();
    const RowClipboard::Records records = RowClipboard::recordsFrom(*data, rows.codec(), rows.columnCount());
    // A read error is told to the user; data that merely holds no records ends the paste silently.
    if (!records.error.isEmpty()) {
        DialogHooks::critical(m_window, m_window->windowTitle(), tr("Nothing was pasted."), records.error);
        return;
    }
    if (records.lines.empty())
        return;
    RowClipboard::Clash clash = RowClipboard::Clash::KeepBoth;
    // The user is asked only when an ID is taken; otherwise KeepBoth goes on to pasteEdit.
    if (const qsizetype clashes = RowClipboard::clashCount(rows, records); clashes > 0) {
        const std::optional<RowClipboard::Clash> chosen = askClash(m_window, clashes);
        if (!chosen)
            return;
        clash = *chosen;
    }
    const QList<qsizetype> selected = m_ui.lstMonster->selectedRows();
    const qsizetype after = selected.isEmpty() ? rows.count() : selected.last();
    RowClipboard::Paste paste = RowClipboard::pasteEdit(rows, after, records, clash);
    if (paste.edit.isEmpty())
        return;
    // The history entry counts what changed, not what was skipped: 2 added, 1 replaced and 4
    // skipped make 3 monsters.
    m_document.history().push(std::move(paste.edit),
                              tr("Paste %n Monsters", nullptr, int(paste.added + paste.replaced)));
    // A paste that only replaced monsters brings no new row to select.
    if (paste.added > 0)
        m_ui.lstMonster->selectRow(after + 1);
    m_ui.status->showMessage(
        tr("%1 monsters pasted, %2 replaced, %3 skipped.").arg(paste.added).arg(paste.replaced).arg(paste.skipped));
}
