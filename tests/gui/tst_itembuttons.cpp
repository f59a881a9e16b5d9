/*
 * Drives the editor's item buttons and the modal item browser from outside: a test puts text in a
 * property box, clicks a button, and checks what the browser showed and what came back into the
 * box. The click does not return while the browser is open, so whenOpen must be called first; its
 * timer fires inside the browser's own loop, fills an Opening and closes the window. Before each
 * test, init writes a small item database and a config file naming it into a fresh temporary
 * folder. Further tests cover the item name shown beside a box and how it follows changes to the
 * database file.
 */
#include "editor/itembuttons.h"
#include "support/storeedits.h"

#include "config/configfile.h"
#include "document/monsterdocument.h"
#include "editor/frmeditor.h"
#include "item_db/frmitmbrowser.h"
#include "list_view/listview.h"
#include "monster_db/monsterfields.h"
#include "rows/liststore.h"
#include "support/controls.h"
#include "support/usersettings.h"
#include "widgets/dialoghooks.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <utility>

// The editor's thirteen "..." buttons and the item browser they open.
class tst_ItemButtons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void buttonServesItsBox_data();
    void buttonServesItsBox();
    void boxTextToItemID_data();
    void boxTextToItemID();
    void missingDatabase();
    void oneBrowserForTheProgram();
    void chosenItemReachesTheMonsterRow();
    void itemNamesBesideIds_data();
    void itemNamesBesideIds();
    void itemNamesFollowTheFile();
    void itemNamesFollowAFileMadeAgain();

private:
    void writeConfig(const QByteArray &itemPath);

    std::unique_ptr<QTemporaryDir> m_dir;
    int m_messages = 0;
};

namespace {

// Rows: 1 1201, 2 501, 3 502, 4 601, 5 32000.
const QByteArray Items = "//ID,Name,Jname\r\n"
                         "1201,Knife,a\r\n"
                         "501,Red_Potion,b\r\n"
                         "502,Orange_Potion,c\r\n"
                         "601,Fly_Wing,d\r\n"
                         "32000,Last_Item,e\r\n";
// The heading line is not a row and rows count from 1, so this is the fourth record, item 601.
constexpr int FlyWingRow = 4;

// Filled by the timer in whenOpen. If opened is still false after a click, no browser came up and
// the other members keep their defaults.
struct Opening {
    bool opened = false;
    QWidget *parent = nullptr;
    QString keyword;
    QString selectedID;
};

// Notes what the browser shows once its modal loop runs, then picks row `pick` and
// presses Okay, or presses Cancel when pick is 0.
void whenOpen(Opening &seen, int pick)
{
    // The timer is queued before the click and fires once the modal loop handles events. It holds
    // a reference to the caller's Opening, which must therefore live until the timer has fired.
    QTimer::singleShot(0, qApp, [&seen, pick] {
        auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!window || window->objectName() != QLatin1String("frmItmBrowser"))
            return;
        seen.opened = true;
        seen.parent = window->parentWidget();
        seen.keyword = window->findChild<QLineEdit *>(QStringLiteral("txtKeyword"))->text();
        auto *list = window->findChild<ListView *>(QStringLiteral("lstItem"));
        const qsizetype row = list->selectedRow();
        seen.selectedID = row > 0 ? list->store().cellText(row, 0) : QString();
        if (pick > 0) {
            list->selectRow(pick);
            window->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        } else {
            window->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
        }
        // If the button left the window open, its loop would go on and the click under test would
        // hang; reject ends it.
        if (window->isVisible())
            window->reject();
    });
}

} // namespace

void tst_ItemButtons::initTestCase()
{
    isolateUserSettings();
}

void tst_ItemButtons::init()
{
    clearUserSettings();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The program looks for its config file in this folder, so the new folder has to be set before
    // a test creates an editor.
    ConfigPlace::setProgramFolder(m_dir->path());
    const QString items = m_dir->filePath(QStringLiteral("item_db.txt"));
    QFile file(items);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(Items), Items.size());
    writeConfig(QFile::encodeName(items));
    m_messages = 0;
    // Answers a message box with Ok at once, as a real one would stop the test to wait for a user.
    // The handler captures this, so cleanup takes it away again.
    DialogHooks::setMessageHandler([this](const DialogHooks::Message &) {
        ++m_messages;
        return QMessageBox::Ok;
    });
}

void tst_ItemButtons::cleanup()
{
    DialogHooks::setMessageHandler({});
    ConfigPlace::setProgramFolder({});
    m_dir.reset();
}

// Replaces the config file with one whose single option names the item database. Truncating
// matters for missingDatabase, which calls this a second time after init.
void tst_ItemButtons::writeConfig(const QByteArray &itemPath)
{
    QFile file(m_dir->filePath(ConfigFile::FileName));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray text = "//Option\r\nItemDatabaseFile=" + itemPath + "\r\n";
    QCOMPARE(file.write(text), text.size());
}

void tst_ItemButtons::buttonServesItsBox_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("box");

    // The boxes run 29 + 2 * button, such as 31 for button 1 and 53 for button 12, except that
    // button 9 serves 46 where the rule would give 47. A formula in place of the table would miss
    // that.
    const std::pair<int, int> table[] = {{0, 29}, {1, 31}, {2, 33}, {3, 35},  {4, 37},  {5, 39}, {6, 41},
                                         {7, 43}, {8, 45}, {9, 46}, {10, 49}, {11, 51}, {12, 53}};
    for (const auto &[button, box] : table)
        QTest::addRow("button %d serves box %d", button, box) << button << box;
}

void tst_ItemButtons::buttonServesItsBox()
{
    QFETCH(int, button);
    QFETCH(int, box);

    MonsterDocument document;
    frmEditor editor(document);
    ItemButtons::attach(editor);
    // Every other box holds another item, so a wrong box shows at once.
    for (int k = 0; k < MonsterFields::Count; ++k)
        propertyBox(&editor, k)->setText(QStringLiteral("1201"));
    propertyBox(&editor, box)->setText(QStringLiteral("502"));

    Opening seen;
    whenOpen(seen, FlyWingRow);
    itemButton(&editor, button)->click();

    QVERIFY(seen.opened);
    QCOMPARE(seen.parent, &editor);
    QCOMPARE(seen.keyword, QStringLiteral("502"));
    QCOMPARE(seen.selectedID, QStringLiteral("502"));
    for (int k = 0; k < MonsterFields::Count; ++k)
        QCOMPARE(propertyBox(&editor, k)->text(), QLatin1String(k == box ? "601" : "1201"));
    // The shared browser records the number of the box it serves, not that of the button.
    QCOMPARE(ItemButtons::itemBrowser().txtIndex, box);
    QCOMPARE(m_messages, 0);
}

void tst_ItemButtons::boxTextToItemID_data()
{
    QTest::addColumn<QString>("earlier"); // the box at an earlier opening; null: none
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("itemID");       // the browser's ItemID once it has opened
    QTest::addColumn<QString>("selected"); // the preselected row's ID

    QTest::newRow("a plain ID") << QString() << "601" << 601 << "601";
    QTest::newRow("0 stands for 501") << QString() << "0" << 501 << "501";
    QTest::newRow("blanks around the number") << QString() << " 1201 " << 1201 << "1201";
    // Both half rows are needed to pin the rule down: rounding halves upwards would pass this one
    // but turn 502.5 into 503.
    QTest::newRow("a half rounds up to even") << QString() << "501.5" << 502 << "502";
    QTest::newRow("a half rounds down to even") << QString() << "502.5" << 502 << "502";
    QTest::newRow("just under a half") << QString() << "501.49" << 501 << "501";
    // 32767 is a valid number that no record has: the keyword shows it, and the preselection falls
    // back to row 1, which is 1201 and not 501.
    QTest::newRow("the largest 16-bit number") << QString() << "32767" << 32767 << "1201";
    QTest::newRow("empty at the first opening") << QString() << "" << 501 << "501";
    QTest::newRow("letters at the first opening") << QString() << "abc" << 501 << "501";
    // With text that yields no ID, the browser keeps the one from its last opening; without an
    // earlier opening that is 501, as in the two rows above.
    QTest::newRow("empty keeps the earlier ID") << "1201"
                                                << "" << 1201 << "1201";
    QTest::newRow("letters keep the earlier ID") << "1201"
                                                 << "abc" << 1201 << "1201";
    // 40000 and -40000 lie outside the signed 16-bit range of -32768 to 32767. They count as no ID
    // and are not wrapped, which would turn 40000 into -25536.
    QTest::newRow("40000 keeps the earlier ID") << "1201"
                                                << "40000" << 1201 << "1201";
    QTest::newRow("-40000 keeps the earlier ID") << "1201"
                                                 << "-40000" << 1201 << "1201";
    QTest::newRow("a number followed by letters keeps it") << "601"
                                                           << "502x" << 601 << "601";
    QTest::newRow("a good number replaces the earlier ID") << "1201"
                                                           << "32000" << 32000 << "32000";
}

// Opens the browser through btnItmBrowser_Click with a Memory of its own instead of the shared
// one, so that each data row starts with no remembered ID. A non-null earlier text causes a first,
// cancelled opening, whose ID the second may have to keep.
void tst_ItemButtons::boxTextToItemID()
{
    QFETCH(QString, earlier);
    QFETCH(QString, text);
    QFETCH(int, itemID);
    QFETCH(QString, selected);

    MonsterDocument document;
    frmEditor editor(document);
    frmItmBrowser::Memory browser;
    QLineEdit *box = propertyBox(&editor, MonsterFields::itemFieldBoxes[4]);
    if (!earlier.isNull()) {
        box->setText(earlier);
        Opening first;
        whenOpen(first, 0);
        ItemButtons::btnItmBrowser_Click(editor, browser, 4);
        QVERIFY(first.opened);
    }

    box->setText(text);
    Opening seen;
    whenOpen(seen, 0);
    ItemButtons::btnItmBrowser_Click(editor, browser, 4);

    QVERIFY(seen.opened);
    QCOMPARE(seen.keyword, QString::number(itemID));
    QCOMPARE(seen.selectedID, selected);
    QCOMPARE(browser.ItemID, qint16(itemID));
    QCOMPARE(box->text(), text); // Cancel writes nothing
}

void tst_ItemButtons::missingDatabase()
{
    writeConfig(QFile::encodeName(m_dir->filePath(QStringLiteral("gone.txt"))));
    QString text;
    DialogHooks::setMessageHandler([&](const DialogHooks::Message &message) {
        ++m_messages;
        text = message.text;
        return QMessageBox::Ok;
    });
    MonsterDocument document;
    frmEditor editor(document);
    ItemButtons::attach(editor);
    propertyBox(&editor, 29)->setText(QStringLiteral("501"));

    // Two clicks, as the failed first one must leave nothing behind that would silence the second:
    // the message count has to rise to 1 and then to 2.
    for (int click = 1; click <= 2; ++click) {
        bool modalSeen = false;
        // Without a modal loop this timer stays queued until processEvents below runs it, while
        // modalSeen still exists.
        QTimer::singleShot(0, qApp, [&modalSeen] { modalSeen = QApplication::activeModalWidget() != nullptr; });
        itemButton(&editor, 0)->click();
        QCoreApplication::processEvents();
        QVERIFY(!modalSeen);
        QCOMPARE(m_messages, click);
    }
    QCOMPARE(text, QStringLiteral("Cannot find Item Database File!"));
    QCOMPARE(propertyBox(&editor, 29)->text(), QStringLiteral("501"));
    QVERIFY(editor.findChildren<QDialog *>().isEmpty());
}

void tst_ItemButtons::oneBrowserForTheProgram()
{
    MonsterDocument document;
    Opening first;
    {
        // This editor is the browser's parent and is destroyed at the end of the block; the
        // remembered 601 has to outlive it.
        frmEditor editor(document);
        ItemButtons::attach(editor);
        propertyBox(&editor, 53)->setText(QStringLiteral("601"));
        whenOpen(first, 0);
        itemButton(&editor, 12)->click();
    }
    QVERIFY(first.opened);
    QCOMPARE(ItemButtons::itemBrowser().ItemID, qint16(601));

    // Another editor window reaches the same browser, which remembers the ID.
    frmEditor editor(document);
    ItemButtons::attach(editor);
    // An empty box gives no ID of its own, so the keyword 601 must come from the opening in the
    // first editor.
    propertyBox(&editor, 29)->clear();
    Opening second;
    // Row 2 is 501, which differs from the remembered 601, so the box shows that the pick was
    // written and not the memory.
    whenOpen(second, 2);
    itemButton(&editor, 0)->click();
    QVERIFY(second.opened);
    QCOMPARE(second.keyword, QStringLiteral("601"));
    QCOMPARE(second.parent, &editor);
    QCOMPARE(propertyBox(&editor, 29)->text(), QStringLiteral("501"));
    QCOMPARE(&ItemButtons::itemBrowser(), &ItemButtons::itemBrowser());
}

void tst_ItemButtons::chosenItemReachesTheMonsterRow()
{
    MonsterDocument document;
    ListStore &monsters = document.rows();
    QList<QByteArray> fields;
    for (int k = 0; k < MonsterFields::Count; ++k)
        fields.append(QByteArray::number(k == 0 ? 1002 : 0));
    StoreEdits::add(monsters, QByteArrayView("1002"));
    StoreEdits::setFields(monsters, 1, fields);

    frmEditor editor(document);
    ItemButtons::attach(editor);
    editor.Modify(1);
    QCOMPARE(propertyBox(&editor, 29)->text(), QStringLiteral("0"));

    Opening seen;
    whenOpen(seen, FlyWingRow);
    itemButton(&editor, 0)->click();
    QVERIFY(seen.opened);
    QCOMPARE(seen.selectedID, QStringLiteral("501"));
    QCOMPARE(propertyBox(&editor, 29)->text(), QStringLiteral("601"));

    editor.btnOkay_Click();
    QCOMPARE(monsters.cellText(1, 29), QStringLiteral("601"));
    QCOMPARE(monsters.cellText(1, 30), QStringLiteral("0"));
}

void tst_ItemButtons::itemNamesBesideIds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name"); // in the box's hint and tooltip
    QTest::addColumn<bool>("marked");  // as an ID the item database lacks
    QTest::newRow("an item") << "501"
                             << "Red_Potion" << false;
    QTest::newRow("blanks and a fraction, as IDs are read") << " 600.6 "
                                                            << "Fly_Wing" << false;
    QTest::newRow("an ID the database lacks") << "9999"
                                              << "" << true;
    QTest::newRow("not a number") << "abc"
                                  << "" << true;
    // 0 and empty text mean that there is no item, so neither is marked, although the database has
    // no such ID.
    QTest::newRow("0, no item") << "0"
                                << "" << false;
    QTest::newRow("empty") << ""
                           << "" << false;
}

// Each item box shows its item's name as the user types, and marks an unknown ID.
void tst_ItemButtons::itemNamesBesideIds()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(bool, marked);
    MonsterDocument document;
    ListStore &monsters = document.rows();
    StoreEdits::add(monsters, QByteArrayView("1002"));
    frmEditor editor(document);
    ItemButtons::attach(editor);
    editor.Modify(1);
    QLineEdit *box = propertyBox(&editor, 31);
    auto *hint = child<QLabel>(&editor, "lblItemName31");
    // Taken before typing, since the check below asks whether the colour changed and not which
    // colour it is.
    const QColor plain = box->palette().color(QPalette::Text);
    box->setText(typed);
    // The name shows whole under its box; the box's tooltip holds it too. An unknown ID is
    // marked by more than colour: a question mark in the name's place.
    if (marked)
        QCOMPARE(hint->text(), QStringLiteral("?"));
    else
        QCOMPARE(hint->text(), name);
    QCOMPARE(box->toolTip(),
             marked ? QStringLiteral("Item %1 is not in the item database").arg(typed.trimmed()) : name);
    QCOMPARE(hint->toolTip(), box->toolTip());
    QCOMPARE(box->palette().color(QPalette::Text) != plain, marked);
    // The name stands under the ID, from the box's left edge, not over it.
    QCOMPARE(hint->x(), box->x());
    QVERIFY(hint->y() > box->geometry().bottom());
}

// Read at each opening of the editor, and again when the file changes.
void tst_ItemButtons::itemNamesFollowTheFile()
{
    MonsterDocument document;
    ListStore &monsters = document.rows();
    StoreEdits::add(monsters, QByteArrayView("1002"));
    StoreEdits::setCell(monsters, 1, 29, "777");
    frmEditor editor(document);
    ItemButtons::attach(editor);
    editor.Modify(1);
    QLineEdit *box = propertyBox(&editor, 29);
    QVERIFY(box->toolTip().contains(QLatin1String("not in the item database")));
    QFile file(m_dir->filePath(QStringLiteral("item_db.txt")));
    QVERIFY(file.open(QIODevice::Append));
    file.write("777,Lucky_Clover,f\r\n");
    file.close();
    // The change arrives through the event loop at no fixed moment, so the tooltip is polled until
    // it matches or the wait runs out.
    QTRY_COMPARE(box->toolTip(), QStringLiteral("Lucky_Clover"));
}

// The file removed and, a moment later, written again (a checkout, a copy over it): the
// names follow the new file.
void tst_ItemButtons::itemNamesFollowAFileMadeAgain()
{
    MonsterDocument document;
    ListStore &monsters = document.rows();
    StoreEdits::add(monsters, QByteArrayView("1002"));
    StoreEdits::setCell(monsters, 1, 29, "778");
    frmEditor editor(document);
    ItemButtons::attach(editor);
    editor.Modify(1);
    QLineEdit *box = propertyBox(&editor, 29);
    QVERIFY(box->toolTip().contains(QLatin1String("not in the item database")));
    const QString path = m_dir->filePath(QStringLiteral("item_db.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray items = file.readAll();
    file.close();
    QVERIFY(QFile::remove(path));
    QTRY_VERIFY(box->toolTip().contains(QLatin1String("not in the item database")));
    QTest::qWait(200); // the removal seen before the file comes back
    // The path is the same but the file is new: a watch tied to the removed file would tell
    // nothing of this one.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(items + "778,Four_Leaf_Clover,f\r\n");
    file.close();
    QTRY_COMPARE(box->toolTip(), QStringLiteral("Four_Leaf_Clover"));
}

QTEST_MAIN(tst_ItemButtons)
#include "tst_itembuttons.moc"
