/*
 * Opens the record editor on fixture files in several record layouts, drives its boxes, pickers
 * and Okay, and compares the result with the document's rows and the saved bytes. Before each test
 * or data row, init writes a small item database and a config file naming it into a temporary
 * folder, and routes messages to a counter; cleanup undoes this. Item browsers are modal, so the
 * steps taken inside one are queued on a zero timer before the click that opens it, and the checks
 * follow once that click returns.
 */
#include "config/configfile.h"
#include "document/monsterdocument.h"
#include "editor/frmeditor.h"
#include "editor/itembuttons.h"
#include "editor/itemnamehints.h"
#include "item_db/frmitmbrowser.h"
#include "list_view/listview.h"
#include "monster_db/monsterloader.h"
#include "monster_db/monsterwriter.h"
#include "rows/liststore.h"
#include "support/controls.h"
#include "support/files.h"
#include "support/listfiles.h"
#include "support/usersettings.h"
#include "widgets/dialoghooks.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

// The editor of each built-in record layout over a file written in it: each box shows its
// own field, a picker writes its own, and Okay changes that field alone.
class tst_LayoutEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void boxesPickersAndOkayFollowTheLayout_data();
    void boxesPickersAndOkayFollowTheLayout();
    void groupsHoldEveryField();
    void itemNamesFollowTheItemDatabasesLayout();

private:
    // Holds the item database and the config file. A pointer, so that init can give each run a new
    // folder and cleanup can delete it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Messages shown since init. A test that expects none compares it with 0.
    int m_messages = 0;
};

namespace {

// The ID order is reversed on purpose: 601 stands in the second record. Rows count from 1 and the
// comment line is no row, which makes it row 2.
const QByteArray Items = "//ID,Name,Jname\r\n"
                         "607,Yggdrasilberry,a\r\n"
                         "601,Fly_Wing,b\r\n";
constexpr int FlyWingRow = 2;

QString fixture(const QString &name)
{
    // The macro has to expand to a string literal, because it is joined to "/layouts/" at compile
    // time.
    return QStringLiteral(ZORVANE_TEST_DATA "/layouts/") + name;
}

// Finds a picker by its accessible name, which carries the caption of its field, so the search
// doesn't depend on the layout's field numbers. Gives nullptr when no button matches.
QPushButton *pickerFor(const QWidget *editor, const QString &caption)
{
    for (QPushButton *button : editor->findChildren<QPushButton *>())
        if (button->accessibleName() == QStringLiteral("Pick item for %1").arg(caption))
            return button;
    return nullptr;
}

// Picks the row in the item browser once it is open, and presses its Okay.
void pickInBrowser(int row, bool *opened)
{
    // The timer can't fire until an event loop runs, and the next one is the browser's own,
    // started by the caller's click. The flag is written then, so it must outlive the dialog.
    QTimer::singleShot(0, qApp, [row, opened] {
        auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // Leaving here keeps the flag false, and the caller's check of it fails.
        if (!window || window->objectName() != QLatin1String("frmItmBrowser"))
            return;
        *opened = true;
        auto *list = window->findChild<ListView *>(QStringLiteral("lstItem"));
        list->selectRow(row);
        window->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        // If Okay left the browser open, its modal loop would go on and the caller's click would
        // never return; rejecting it ends the loop.
        if (window->isVisible())
            window->reject();
    });
}

} // namespace

void tst_LayoutEditor::initTestCase()
{
    isolateUserSettings();
}

void tst_LayoutEditor::init()
{
    clearUserSettings();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The config file written below goes into this same folder, where the program is now told to
    // look for it.
    ConfigPlace::setProgramFolder(m_dir->path());
    const QString items = m_dir->filePath(QStringLiteral("item_db.txt"));
    QVERIFY(TestFiles::write(items, Items));
    QVERIFY(TestFiles::write(m_dir->filePath(ConfigFile::FileName),
                             "ItemDatabaseFile=" + QFile::encodeName(items) + "\r\n"));
    m_messages = 0;
    // Answers each message with Ok at once, so no message box waits for a user. The handler holds
    // this object, and cleanup replaces it with an empty one.
    DialogHooks::setMessageHandler([this](const DialogHooks::Message &) {
        ++m_messages;
        return QMessageBox::Ok;
    });
}

void tst_LayoutEditor::cleanup()
{
    // The handler and the program folder are reset before the folder they were set up with is
    // deleted.
    DialogHooks::setMessageHandler({});
    ConfigPlace::setProgramFolder({});
    m_dir.reset();
}

// Field numbers count from 0: with 55 boxes the Athena fields run from 0 to 54, and its MVP1id is
// 49.
void tst_LayoutEditor::boxesPickersAndOkayFollowTheLayout_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("mvp1id"); // the field, as the layout's header names it
    QTest::addColumn<int>("boxes");

    QTest::newRow("Athena") << "athena_header.txt"
                            << "Athena" << 49 << 55;
    QTest::newRow("Auriga") << "auriga_header.txt"
                            << "Auriga" << 51 << 57;
    QTest::newRow("eAthena") << "eathena_header.txt"
                             << "eAthena" << 32 << 58;
    QTest::newRow("rAthena") << "rathena_header.txt"
                             << "rAthena" << 31 << 57;
}

void tst_LayoutEditor::boxesPickersAndOkayFollowTheLayout()
{
    QFETCH(QString, file);
    QFETCH(int, mvp1id);
    QFETCH(int, boxes);
    MonsterDocument document;
    QVERIFY(document.load(fixture(file), {}).ok);
    // A reference to the document's own rows: it still gives the old values while the editor is
    // open, and the new one after Okay.
    const ListStore &monsters = document.rows();
    // QTEST reads the expected value from the "layout" column itself, which is why that column is
    // not fetched above.
    QTEST(document.recordLayout().name, "layout");
    frmEditor editor(document);
    ItemButtons::attach(editor);
    // Row 2 must be the last record of the fixture, since the final comparison replaces a field of
    // the last line.
    editor.Modify(2);
    QVERIFY(editor.isVisible());

    // The pattern is anchored at both ends so that only the numbered field boxes count, not other
    // line edits of the window.
    QCOMPARE(editor.findChildren<QLineEdit *>(QRegularExpression(QStringLiteral("^txtProperty\\d+$"))).size(), boxes);
    QLineEdit *box = boxCaptioned(&editor, QStringLiteral("MVP1id"));
    QVERIFY(box);
    QCOMPARE(box->objectName(), QStringLiteral("txtProperty%1").arg(mvp1id));
    QCOMPARE(box->text(), QStringLiteral("607"));
    QCOMPARE(boxCaptioned(&editor, QStringLiteral("MVP1per"))->text(), QStringLiteral("5000"));
    QCOMPARE(boxCaptioned(&editor, QStringLiteral("MEXP"))->text(), QStringLiteral("53625"));

    QPushButton *picker = pickerFor(&editor, QStringLiteral("MVP1id"));
    QVERIFY(picker);
    bool opened = false;
    pickInBrowser(FlyWingRow, &opened);
    picker->click();
    QVERIFY(opened);
    QCOMPARE(box->text(), QStringLiteral("601"));
    // The picker may write only its own box. Nothing is stored yet, so each other box must still
    // equal its cell in row 2.
    for (int k = 0; k < boxes; ++k)
        if (k != mvp1id)
            QCOMPARE(editor.fieldText(k), monsters.cellText(2, k));

    editor.btnOkay_Click();
    QVERIFY(!editor.isVisible());
    QCOMPARE(m_messages, 0);
    QCOMPARE(monsters.cell(2, mvp1id), QByteArrayView("601"));
    // Compares the whole saved file with the fixture's bytes, 607 replaced by 601 in one field, so
    // a change to any other field, line end or comment would show as well.
    QCOMPARE(ListFiles::save(document.rows()),
             TestFiles::withFieldOfLastLine(TestFiles::read(fixture(file)), mvp1id, "601"));
}

// Every field has its box, in one of the five groups, with its caption; each item field
// its picker; locked fields cannot be typed in.
void tst_LayoutEditor::groupsHoldEveryField()
{
    for (const RecordLayout &layout : RecordLayout::builtIn()) {
        if (layout.name == QLatin1String("Athena"))
            continue;
        MonsterDocument document;
        // One fixture serves each layout in the loop, so the layout must come from the name passed
        // here; the next check confirms that it did.
        QVERIFY(document.load(fixture(QStringLiteral("athena.txt")), {}, {RecordLayout::builtIn(), layout.name}).ok);
        QCOMPARE(document.recordLayout().name, layout.name);
        frmEditor editor(document);
        for (int k = 0; k < layout.count(); ++k) {
            QLineEdit *box = editor.findChild<QLineEdit *>(QStringLiteral("txtProperty%1").arg(k));
            QVERIFY2(box, qPrintable(layout.fields[k].name));
            QCOMPARE(box->accessibleName(), layout.fields[k].name);
            // The cast gives null unless the box is a direct child of a group box.
            QVERIFY(qobject_cast<QGroupBox *>(box->parentWidget()));
            QCOMPARE(box->isReadOnly(), layout.isLocked(k));
            auto *caption = editor.findChild<QLabel *>(QStringLiteral("lblProperty%1").arg(k));
            QCOMPARE(caption->buddy(), box);
            QCOMPARE(caption->toolTip(), layout.fields[k].tooltip);
        }
        // Here i counts the item fields, not all fields: btnItmBrowser0 belongs to itemFields[0],
        // whose id is the number of its field, and itemFieldBox must lead back to that number.
        for (int i = 0; i < int(layout.itemFields.size()); ++i) {
            const QString name = layout.fields[layout.itemFields[i].id].name;
            QCOMPARE(pickerFor(&editor, name),
                     editor.findChild<QPushButton *>(QStringLiteral("btnItmBrowser%1").arg(i)));
            QCOMPARE(editor.itemFieldBox(i), layout.itemFields[i].id);
        }
        QCOMPARE(editor.findChildren<QGroupBox *>().size(), 5);
    }
}

// An eAthena item database names its items in its third field: the names beside the IDs,
// the unknown-item mark, the browser's columns, boxes and name search follow it.
void tst_LayoutEditor::itemNamesFollowTheItemDatabasesLayout()
{
    const QString items = m_dir->filePath(QStringLiteral("item_db.txt"));
    // Init's config file already names this path, so overwriting the file is enough to change the
    // database. Second and third fields differ in each record, which shows which of them is used.
    QVERIFY(TestFiles::write(items,
                             "// Items Database\n// ID,AegisName,Name,Type,Buy\n"
                             "601,Wing_Of_Fly,Fly Wing,2,60\n607,Yggdrasilberry,Yggdrasil Berry,0,5000\n"));
    MonsterDocument document;
    QVERIFY(document.load(fixture(QStringLiteral("eathena_header.txt")), {}).ok);
    frmEditor editor(document);
    ItemButtons::attach(editor);
    editor.Modify(2);
    QCOMPARE(boxCaptioned(&editor, QStringLiteral("MVP1id"))->toolTip(), QStringLiteral("Yggdrasil Berry"));
    // 608 is not in this database, so its box must carry the text for a missing item.
    QCOMPARE(boxCaptioned(&editor, QStringLiteral("MVP2id"))->toolTip(),
             ItemNameHints::missingText(QStringLiteral("608")));

    QString header;
    QString caption;
    // Starts at 0, which is no row, so the check for row 1 fails if the timer finds no dialog.
    qsizetype byName = 0;
    // Capturing the locals by reference works because the click below returns only after the
    // dialog has closed.
    QTimer::singleShot(0, qApp, [&] {
        auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!window)
            return;
        auto *list = window->findChild<ListView *>(QStringLiteral("lstItem"));
        // Header sections count from 0, so 2 is the third field.
        header = list->model()->headerData(2, Qt::Horizontal).toString();
        caption = window->findChild<QLabel *>(QStringLiteral("Label4"))->text();
        // "Fly Wing" is the third field of 601, while its second is Wing_Of_Fly; a search in the
        // second field would not find this text.
        window->findChild<QLineEdit *>(QStringLiteral("txtKeyword"))->setText(QStringLiteral("Fly Wing"));
        auto *method = window->findChild<QComboBox *>(QStringLiteral("cmbMethod"));
        method->setCurrentIndex(1);
        window->findChild<QPushButton *>(QStringLiteral("btnSearch"))->click();
        byName = list->selectedRow();
        window->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    });
    pickerFor(&editor, QStringLiteral("MVP1id"))->click();
    QCOMPARE(header, QStringLiteral("Name"));
    QCOMPARE(caption, QStringLiteral("AegisName"));
    QCOMPARE(byName, qsizetype(1));
    QCOMPARE(boxCaptioned(&editor, QStringLiteral("MVP1id"))->text(), QStringLiteral("601"));
    QCOMPARE(boxCaptioned(&editor, QStringLiteral("MVP1id"))->toolTip(), QStringLiteral("Fly Wing"));
    editor.close();
}

QTEST_MAIN(tst_LayoutEditor)
#include "tst_layouteditor.moc"
