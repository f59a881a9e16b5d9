/*
 * Sends keys to a real main window and checks what they set off: a click signal, a popup menu, a
 * change in the rows. Tests that press keys activate the window first, since keys go to the active
 * one; those about menus trigger the actions directly. All start from the same three monsters,
 * which stand in none of the sorted orders, so a sort or a move shows. Questions are answered
 * beforehand through the fixture or a dialog handler.
 */
#include "app/frmmain.h"
#include "document/monsterdocument.h"
#include "list_view/listview.h"
#include "support/controls.h"
#include "support/mainwindowfixture.h"
#include "support/usersettings.h"

#include <QAction>
#include <QLineEdit>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The main window by the keyboard alone, pressed on the real window: the buttons' access
// keys, the menus' own letters beside them, undo and redo, the list's menu, and sorting and
// choosing columns from the menus.
class tst_MainKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void buttonAccessKeys_data();
    void buttonAccessKeys();
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void menusTakeOtherLetters();
    void eachKeyOnce();
    void redoKeys_data();
    void redoKeys();
    void listMenuByKey_data();
    void listMenuByKey();
    void sortFromMenu_data();
    void sortFromMenu();
    void columnsFromMenu();
    void ctrlMovesTheSelectedRow_data();
    void ctrlMovesTheSelectedRow();

private:
    MainWindowFixture m_fixture;
};

namespace {

// record(1003, "LUNATIC", 3) gives "1003,LUNATIC,J,3,2,3" and CR LF. The level is a parameter so
// that sorting by it can be tested.
QByteArray record(int id, const QByteArray &name, int level)
{
    return QByteArray::number(id) + ',' + name + ",J," + QByteArray::number(level) + ",2,3\r\n";
}

// The expected values below rest on this order: 1002 is the first row, 1001 the middle one and
// 1003 the last.
const QByteArray Monsters = record(1002, "POPORING", 14) + record(1001, "SCORPION", 16) + record(1003, "LUNATIC", 3);

// Gives the IDs in the order of the document, which sorting the view must not change. Rows count
// from 1.
QByteArrayList ids(const ListStore &list)
{
    QByteArrayList result;
    for (qsizetype row = 1; row <= list.count(); ++row)
        result.append(list.text(row).toByteArray());
    return result;
}

// The letter after the single "&" of a caption, in capitals; none for a caption without.
QChar accessKey(const QString &caption)
{
    // Stops one short of the end, so a "&" that is the last character has no letter and is passed
    // over.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toUpper();
        // "&&" stands for a plain "&", so its second half must not be taken as the start of a key:
        // "A && &B" gives B.
        ++i;
    }
    return {};
}

// Keys go to the active window. An X server without a window manager activates only the
// windows that ask.
bool activate(QWidget &window)
{
    window.activateWindow();
    // The window system confirms the activation later, so this waits for it. It returns false when
    // the time runs out, and the caller then fails before any key is lost.
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

void tst_MainKeys::initTestCase()
{
    isolateUserSettings();
}

void tst_MainKeys::init()
{
    m_fixture.setUp();
    // A save dialog is cancelled.
    DialogHooks::setSaveFileHandler([](const QString &, const QString &, const QString &) { return QString(); });
}

void tst_MainKeys::cleanup()
{
    m_fixture.tearDown();
}

void tst_MainKeys::buttonAccessKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    // This button asks for a file name; the handler set in init() cancels that dialog, so the test
    // is not held up.
    QTest::newRow("Alt+S") << int(Qt::Key_S) << "btnSave";
    QTest::newRow("Alt+E") << int(Qt::Key_E) << "btnReload";
    QTest::newRow("Alt+O") << int(Qt::Key_O) << "btnModify";
    QTest::newRow("Alt+U") << int(Qt::Key_U) << "btnQuit";
}

// One press of the access key presses the button, whatever has the focus.
void tst_MainKeys::buttonAccessKeys()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    auto window = m_fixture.startOn(Monsters);
    QVERIFY(window);
    QVERIFY(activate(*window));
    QSignalSpy pressed(child<QPushButton>(window.get(), button), &QPushButton::clicked);
    // Sent to the widget that has the focus, as a real key would be, and not to the button itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
    // A button pressed by its key shows itself pressed for a moment first.
    QTRY_COMPARE(pressed.size(), 1);
    // Alt with a letter opens menus as well; an open popup would mean that a menu had taken the
    // key.
    QVERIFY(!QApplication::activePopupWidget());
}

void tst_MainKeys::enterPressesFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    // Qt has two codes for these keys, Key_Return for the main one and Key_Enter for the number
    // pad, and a button has to take both.
    QTest::newRow("Modify, Enter") << "btnModify" << int(Qt::Key_Return);
    QTest::newRow("Reload, Enter of the number pad") << "btnReload" << int(Qt::Key_Enter);
}

void tst_MainKeys::enterPressesFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    auto window = m_fixture.startOn(Monsters);
    QVERIFY(window);
    QVERIFY(activate(*window));
    auto *focused = child<QPushButton>(window.get(), button);
    // Space presses a focused button by itself, but Qt lets Enter do so only for a default or
    // auto-default button, so this has to be checked on its own.
    focused->setFocus(Qt::TabFocusReason);
    QSignalSpy pressed(focused, &QPushButton::clicked);
    // A real press of Enter on the number pad carries the keypad modifier, so the test sends it
    // too.
    QTest::keyClick(focused, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QTRY_COMPARE(pressed.size(), 1);
}

// Each menu of the menu bar has a letter of its own, which no button of the window uses.
void tst_MainKeys::menusTakeOtherLetters()
{
    auto window = m_fixture.startOn(Monsters);
    QVERIFY(window);
    QStringList buttonKeys;
    for (const QPushButton *button : window->findChildren<QPushButton *>())
        if (!accessKey(button->text()).isNull())
            buttonKeys << accessKey(button->text());
    QStringList menuKeys;
    QStringList clashes;
    for (const QAction *menu : child<QMenuBar>(window.get(), "menuBar")->actions()) {
        const QChar key = accessKey(menu->text());
        // A menu without any key counts as a clash too, since it could not be opened with Alt and
        // a letter.
        if (key.isNull() || buttonKeys.contains(key) || menuKeys.contains(key))
            clashes << menu->text();
        menuKeys << key;
    }
    // The same four keys as in buttonAccessKeys_data(). Without this check, finding no buttons at
    // all would let the comparison pass on an empty list.
    QCOMPARE(buttonKeys.size(), 4);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral(", "))));
}

// A key that two actions of the window answer to, or one action twice, is ambiguous: Qt
// then runs neither.
void tst_MainKeys::eachKeyOnce()
{
    auto window = m_fixture.startOn(Monsters);
    QVERIFY(window);
    QStringList seen;
    QStringList twice;
    for (const QAction *action : window->findChildren<QAction *>()) {
        // shortcuts() gives all the keys of an action, not just the first, so a key listed twice
        // on one action is found as well.
        for (const QKeySequence &key : action->shortcuts()) {
            // The context is part of the entry: the same key in two different contexts is not
            // reported, only the same key in the same one.
            const QString spelled = key.toString() + QLatin1Char(' ') + QString::number(action->shortcutContext());
            (seen.contains(spelled) ? twice : seen) << spelled;
        }
    }
    QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QStringLiteral(", "))));
}

void tst_MainKeys::redoKeys_data()
{
    QTest::addColumn<QKeySequence>("redo");
    QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y);
    // May be the same as one of the rows above, depending on the platform.
    QTest::newRow("the platform's Redo") << QKeySequence(QKeySequence::Redo);
}

void tst_MainKeys::redoKeys()
{
    QFETCH(QKeySequence, redo);
    auto window = m_fixture.startOn(Monsters);
    QVERIFY(window);
    QVERIFY(activate(*window));
    ListView *list = child<ListView>(window.get(), "lstMonster");
    list->setFocus();
    // Delete asks before it removes the row, so the answer has to be set first. The count then
    // goes from 3 to 2, back to 3 with undo, and to 2 again with redo.
    m_fixture.answer = QMessageBox::Yes;
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(window->document().rows().count(), 2);
    QTest::keySequence(list, QKeySequence::Undo);
    QCOMPARE(window->document().rows().count(), 3);
    QTest::keySequence(list, redo);
    QCOMPARE(window->document().rows().count(), 2);
}

void tst_MainKeys::listMenuByKey_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("Shift+F10") << QKeySequence(Qt::SHIFT | Qt::Key_F10);
    QTest::newRow("the menu key") << QKeySequence(Qt::Key_Menu);
}

// The list's menu opens by key, beside the current row, as a right click there opens it.
void tst_MainKeys::listMenuByKey()
{
    QFETCH(QKeySequence, key);
    auto window = m_fixture.startOn(Monsters);
    QVERIFY(window);
    QVERIFY(activate(*window));
    ListView *list = child<ListView>(window.get(), "lstMonster");
    list->setFocus();
    // Makes a row the current one, so there is a row for the menu to open beside.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keySequence(list, key);
    // Null when no popup is open or when it is not a menu. The menu has to be open after the key
    // press has returned, so it must not block until it is closed.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("listMenu"));
    const QRect row = list->visualRect(list->currentIndex());
    // visualRect() counts from the viewport while the menu's position is on the screen, so one of
    // them has to be converted.
    const int y = list->viewport()->mapFromGlobal(menu->pos()).y();
    // QRect::bottom() is the last line inside the row: a row from 20 with a height of 18 ends at
    // 37. The extra 1 admits a menu placed right beneath it, at 38.
    QVERIFY2(y >= row.top() && y <= row.bottom() + 1, qPrintable(QString::number(y)));
    // An open popup would take the keys of the next row of data.
    menu->close();
}

void tst_MainKeys::sortFromMenu_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QByteArrayList>("sorted");
    QTest::newRow("by ID, ascending") << "actionSortByAscending"
                                      << "ID" << QByteArrayList{"1001", "1002", "1003"};
    // The levels 16, 14 and 3 belong to 1001, 1002 and 1003, so going down by level gives the same
    // IDs as going up by ID.
    QTest::newRow("by LV, descending") << "actionSortByDescending"
                                       << "LV" << QByteArrayList{"1001", "1002", "1003"};
    QTest::newRow("by Name, ascending") << "actionSortByAscending"
                                        << "Name" << QByteArrayList{"1003", "1002", "1001"};
    // An empty column is how the handler cancels the choice; the rows then stay in the file's
    // order.
    QTest::newRow("cancelled") << "actionSortByAscending"
                               << "" << QByteArrayList{"1002", "1001", "1003"};
}

void tst_MainKeys::sortFromMenu()
{
    QFETCH(QString, action);
    QFETCH(QString, column);
    QFETCH(QByteArrayList, sorted);
    auto window = m_fixture.startOn(Monsters);
    QVERIFY(window);
    QStringList offered;
    DialogHooks::setChoiceHandler([&](const QString &, const QString &, const QStringList &items, int) {
        offered = items;
        return column;
    });
    child<QAction>(window.get(), qPrintable(action))->trigger();
    // value() gives an empty string if the list is too short, so the test fails here instead of
    // reading past its end.
    QCOMPARE(offered.value(3), QStringLiteral("LV"));
    // The view is sorted, for looking; the file's rows keep their order.
    const QAbstractItemModel *shown = child<ListView>(window.get(), "lstMonster")->model();
    QByteArrayList shownIds;
    for (int row = 0; row < shown->rowCount(); ++row)
        shownIds.append(shown->index(row, 0).data().toString().toUtf8());
    QCOMPARE(shownIds, sorted);
    // The outer parentheses keep the macro from splitting its arguments at the commas in the
    // braces.
    QCOMPARE(ids(window->document().rows()), (QByteArrayList{"1002", "1001", "1003"}));
    QVERIFY(!window->document().isModified());
}

void tst_MainKeys::columnsFromMenu()
{
    auto window = m_fixture.startOn(Monsters);
    QVERIFY(window);
    ListView *list = child<ListView>(window.get(), "lstMonster");
    auto *columns = child<QMenu>(window.get(), "menuViewColumns");
    Q_EMIT columns->aboutToShow();
    QCOMPARE(columns->actions().size(), list->model()->columnCount());
    QAction *hp = columns->actions().at(4);
    QCOMPARE(hp->text(), QStringLiteral("HP"));
    QVERIFY(hp->isChecked());
    hp->trigger();
    QVERIFY(list->isColumnHidden(4));
    // Fills the menu again, as each opening does. The actions are then taken anew from the menu,
    // and "hp" is not used any more, because refilling may replace them.
    Q_EMIT columns->aboutToShow();
    QVERIFY(!columns->actions().at(4)->isChecked());
    columns->actions().at(4)->trigger();
    QVERIFY(!list->isColumnHidden(4));
}

void tst_MainKeys::ctrlMovesTheSelectedRow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("shown");
    // The first and the last row of the file. The starting row lies away from the target, so the
    // key has to move it.
    QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << QByteArray("1002");
    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << QByteArray("1003");
}

// The boxes under the list and Delete agree on the row after Ctrl+Home or Ctrl+End: the
// row moved to is the selected one.
void tst_MainKeys::ctrlMovesTheSelectedRow()
{
    QFETCH(int, key);
    QFETCH(QByteArray, shown);
    auto window = m_fixture.startOn(Monsters);
    QVERIFY(window);
    QVERIFY(activate(*window));
    ListView *list = child<ListView>(window.get(), "lstMonster");
    list->setFocus();
    list->selectRow(2);
    // In Qt's extended selection a key with Ctrl moves the current row but leaves the selection
    // behind. The boxes could then show one monster while Delete removes another.
    QTest::keyClick(list, Qt::Key(key), Qt::ControlModifier);
    QTRY_COMPARE(child<QLineEdit>(window.get(), "txtMonsterID")->text(), QString::fromLatin1(shown));
    m_fixture.answer = QMessageBox::Yes;
    QTest::keyClick(list, Qt::Key_Delete);
    // The row that is gone has to be the one the boxes showed, and the count below makes sure that
    // it alone was removed.
    QVERIFY(!ids(window->document().rows()).contains(shown));
    QCOMPARE(window->document().rows().count(), 2);
}

QTEST_MAIN(tst_MainKeys)
#include "tst_mainkeys.moc"
