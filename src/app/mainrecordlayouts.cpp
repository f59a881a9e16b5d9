#include "app/frmmain.h"

#include "app/layoutmemory.h"
#include "app/statusline.h"
#include "document/monsterdocument.h"
#include "editor/frmeditor.h"
#include "list_view/listview.h"
#include "search/searchbar.h"
#include "widgets/controls.h"
#include "widgets/dialoghooks.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

// The main window's record layouts: which it knows, which a file is read in, and the list,
// its boxes and searches following the one in use.

namespace {

QString layoutNames(const QList<RecordLayout> &layouts)
{
    QStringList names;
    for (const RecordLayout &layout : layouts)
        names.append(layout.name);
    return names.join(QStringLiteral(", "));
}

} // namespace

void frmMain::readKnownLayouts()
{
    QStringList errors;
    m_knownLayouts = LayoutMemory::knownLayouts(&errors);
    if (!errors.isEmpty())
        DialogHooks::warning(this, Caption, errors.join(QLatin1Char('\n')));
}

// --layout NAME chooses the layout of the file opened at start, as the menu does.
void frmMain::takeStartLayout(const QString &path)
{
    const QString &name = m_startOptions.layoutName;
    if (name.isEmpty())
        return;
    if (const std::optional<RecordLayout> layout = RecordLayout::find(name, m_knownLayouts)) {
        LayoutMemory::remember(path, layout->name);
        return;
    }
    DialogHooks::warning(this, Caption,
                         tr("There is no record layout named %1; the file is read in the layout it is found to "
                            "be written in. The layouts are: %2.")
                             .arg(name, layoutNames(m_knownLayouts)));
}

General::LayoutChoice frmMain::layoutChoice(const QString &path) const
{
    return {m_knownLayouts, LayoutMemory::chosenFor(path)};
}

void frmMain::showLayout()
{
    const RecordLayout &layout = m_document.recordLayout();
    m_ui.lstMonster->setHeaders(layout.headers());
    // The ID and the name stay in place, with what stands between them.
    m_ui.lstMonster->freezeColumns(layout.nameField + 1);
    m_ui.searchBar->setColumns({layout.idField, layout.nameField, layout.secondNameField});
    Controls::recaption(findChild<QLabel *>(QStringLiteral("Label4")), m_ui.txtMonsterName,
                        layout.fields[layout.nameField].name);
    Controls::recaption(findChild<QLabel *>(QStringLiteral("Label5")), m_ui.txtMonsterJName,
                        layout.fields[layout.secondNameField].name);
    // An editor of another layout has other boxes: the next Modify makes one of this.
    if (m_editor && m_editor->recordLayout().headers() != layout.headers())
        delete m_editor;
    m_ui.status->showLayout(layout.name, layout.count());
}

void frmMain::reopenInLayout()
{
    QStringList names = {tr("As the file says")};
    for (const RecordLayout &layout : std::as_const(m_knownLayouts))
        names.append(layout.name);
    const QString &path = m_document.mdbLoc();
    const QString previous = LayoutMemory::chosenFor(path);
    const int current = int(qMax<qsizetype>(0, names.indexOf(previous)));
    const QString chosen = DialogHooks::chooseItem(this, tr("Reopen in Record Layout"),
                                                   tr("Read %1 as:").arg(QFileInfo(path).fileName()), names, current);
    if (chosen.isEmpty() || !confirmDiscard())
        return;
    LayoutMemory::remember(path, chosen == names.first() ? QString() : chosen);
    if (!loadDatabase(path, m_document.encodingName(), ConfigFile::FileOrigin::OpenBefore,
                      QLatin1Char('\n') + tr("The list stays as it was.")))
        LayoutMemory::remember(path, previous);
}
