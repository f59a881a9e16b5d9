/*
 * Keeps the list of known record layouts, notes in LayoutMemory which one was chosen for a file,
 * and fits the window to the layout of the loaded document. readKnown has to come first, since the
 * start layout, choice and reopen all use the list it fills. MainFiles::load passes choice(path)
 * to the document; show asks the document for its layout, not LayoutMemory, so it belongs after a
 * load.
 */
#include "app/mainrecordlayouts.h"

#include "app/frmmain.h"
#include "app/layoutmemory.h"
#include "app/statusline.h"
#include "document/monsterdocument.h"
#include "list_view/listview.h"
#include "search/searchbar.h"
#include "widgets/controls.h"
#include "widgets/dialoghooks.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

QString layoutNames(const QList<RecordLayout> &layouts)
{
    QStringList names;
    for (const RecordLayout &layout : layouts)
        names.append(layout.name);
    return names.join(QStringLiteral(", "));
}

} // namespace

MainRecordLayouts::MainRecordLayouts(QWidget *window, const MainLayout &ui, MonsterDocument &document)
    : QObject(window)
    , m_window(window)
    , m_ui(ui)
    , m_document(document)
{
}

void MainRecordLayouts::readKnown()
{
    QStringList errors;
    // Errors do not stop the start: the layouts returned are kept, and all errors go into one
    // message.
    m_knownLayouts = LayoutMemory::knownLayouts(&errors);
    if (!errors.isEmpty())
        DialogHooks::warning(m_window, frmMain::Caption, errors.join(QLatin1Char('\n')));
}

void MainRecordLayouts::takeStartLayout(const QString &path, const QString &name)
{
    if (name.isEmpty())
        return;
    if (const std::optional<RecordLayout> layout = RecordLayout::find(name, m_knownLayouts)) {
        // The layout's own name is stored, not the text given, because reopen later looks for it
        // by exact comparison. An unknown name stores nothing and leaves an earlier choice in
        // force.
        LayoutMemory::remember(path, layout->name);
        return;
    }
    DialogHooks::warning(
        m_window, frmMain::Caption,
        frmMain::tr("There is no record layout named %1; the file is read in the layout it is found to "
                    "be written in. The layouts are: %2.")
            .arg(name, layoutNames(m_knownLayouts)));
}

General::LayoutChoice MainRecordLayouts::choice(const QString &path) const
{
    return {m_knownLayouts, LayoutMemory::chosenFor(path)};
}

void MainRecordLayouts::show()
{
    // Field positions count from 0, so a name in field 1 freezes two columns and one in field 3
    // freezes four.
    const RecordLayout &layout = m_document.recordLayout();
    m_ui.lstMonster->setHeaders(layout.headers());
    // The ID and the name stay in place, with what stands between them.
    m_ui.lstMonster->freezeColumns(layout.nameField + 1);
    // The order must match the boxes MainLayout::build gave the search bar: ID, name, second name.
    m_ui.searchBar->setColumns({layout.idField, layout.nameField, layout.secondNameField});
    // MainLayout keeps no pointers to these two captions, so they are found by the object names
    // set in buildList; the names must agree.
    Controls::recaption(m_window->findChild<QLabel *>(QStringLiteral("Label4")), m_ui.txtMonsterName,
                        layout.fields[layout.nameField].name);
    Controls::recaption(m_window->findChild<QLabel *>(QStringLiteral("Label5")), m_ui.txtMonsterJName,
                        layout.fields[layout.secondNameField].name);
    m_ui.status->showLayout(layout.name, layout.count());
}

void MainRecordLayouts::reopen(const std::function<bool()> &confirm, const std::function<bool()> &reload)
{
    QStringList names = {frmMain::tr("As the file says")};
    for (const RecordLayout &layout : std::as_const(m_knownLayouts))
        names.append(layout.name);
    const QString &path = m_document.mdbLoc();
    const QString previous = LayoutMemory::chosenFor(path);
    // No earlier choice, or one no longer known, gives -1 and so selects entry 0, "As the file
    // says".
    const int current = int(qMax<qsizetype>(0, names.indexOf(previous)));
    const QString chosen =
        DialogHooks::chooseItem(m_window, frmMain::tr("Reopen in Record Layout"),
                                frmMain::tr("Read %1 as:").arg(QFileInfo(path).fileName()), names, current);
    // The question about unsaved edits comes only after a layout is picked, so cancelling the
    // dialog never raises it.
    if (chosen.isEmpty() || !confirm())
        return;
    // The choice must be stored before the reload, which reads it back through choice(path). An
    // empty name stands for no choice. If the reload fails, the previous choice returns, so that
    // the next load does not use the layout that failed.
    LayoutMemory::remember(path, chosen == names.first() ? QString() : chosen);
    if (!reload())
        LayoutMemory::remember(path, previous);
}
