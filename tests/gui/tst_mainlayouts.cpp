/*
 * Starts the main window on small database files written to a fixture folder and checks that the
 * record layout in force reaches the parts that depend on it. startOnFixture writes a database, an
 * item database and a configuration naming both, then starts the window; the tests go on by
 * working widgets and actions found by object name. Tests of a remembered choice destroy the first
 * window and start another on the same configuration, without repeating the choice. Dialogs are
 * answered by code put in place beforehand, because the call that opens one does not return until
 * it is answered.
 */
#include "app/frmmain.h"
#include "document/monsterdocument.h"
#include "editor/frmeditor.h"
#include "item_db/frmitmbrowser.h"
#include "list_view/listview.h"
#include "support/controls.h"
#include "support/files.h"
#include "support/mainwindowfixture.h"
#include "widgets/dialoghooks.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QtTest>

// The main window over files of each record layout: the list, its boxes and searches, the
// editor, the item pickers, New and Save follow the layout the file is found in or the
// one the user chose, which is remembered for that file.
class tst_MainLayouts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { isolateUserSettings(); }
    // Qt Test calls init and cleanup around each data row as well as each test function, so the
    // four layouts of everythingFollowsTheLayout do not share a set-up.
    void init() { m_fixture.setUp(); }
    void cleanup() { m_fixture.tearDown(); }

    void everythingFollowsTheLayout_data();
    void everythingFollowsTheLayout();
    void layoutChosenOnTheCommandLine();
    void layoutChosenFromTheMenu();
    void usersOwnLayout();

private:
    // Starts the window on a copy of the fixture, with an item database of two items.
    std::unique_ptr<frmMain> startOnFixture(const QString &name, const frmMain::StartOptions &options = {});
    // Set before the window starts, and read again after Save to compare the bytes on disk with
    // the fixture's.
    QString m_path;
    MainWindowFixture m_fixture;
};

namespace {

QByteArray fixtureBytes(const QString &name)
{
    // ZORVANE_TEST_DATA has to be a string literal, because it is joined to the folder name by
    // literal concatenation.
    return TestFiles::read(QStringLiteral(ZORVANE_TEST_DATA "/layouts/") + name);
}

QString shownLayout(const frmMain &window)
{
    return child<QLabel>(&window, "lblLayout")->text();
}

QAction *action(const frmMain &window, const char *name)
{
    return child<QAction>(&window, name);
}

} // namespace

std::unique_ptr<frmMain> tst_MainLayouts::startOnFixture(const QString &name, const frmMain::StartOptions &options)
{
    m_path = m_fixture.writeDatabase(fixtureBytes(name));
    // The // line does not count as a row: row 1 is item 607 and row 2 is item 601.
    // everythingFollowsTheLayout relies on this order when it picks row 2 and expects 601.
    const QString items = m_fixture.writeDatabase("//ID,Name,JName\n607,Yggdrasilberry,a\n601,Fly_Wing,b\n",
                                                  QStringLiteral("item_db.txt"));
    // Written last, since it needs the two paths that writeDatabase returned.
    m_fixture.writeConfig("MonsterDatabaseFile=" + m_path.toUtf8() + "\r\nItemDatabaseFile=" + items.toUtf8() + "\r\n");
    return m_fixture.start(true, options);
}

void tst_MainLayouts::everythingFollowsTheLayout_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("layout");
    // The column of MVP1id counted from 0, as the list model counts its sections. The same number
    // finds the field in the saved line.
    QTest::addColumn<int>("mvp1id");
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<QString>("secondNameValue");

    QTest::newRow("Athena") << "athena.txt"
                            << "Athena" << 49 << "JName"
                            << "Baphomet";
    QTest::newRow("Auriga") << "auriga_header.txt"
                            << "Auriga" << 51 << "JName"
                            << "Baphomet";
    QTest::newRow("eAthena") << "eathena.txt"
                             << "eAthena" << 32 << "kROName"
                             << "Baphomet";
    QTest::newRow("rAthena") << "rathena_header.txt"
                             << "rAthena" << 31 << "kROName"
                             << "Baphomet";
}

// One window is carried from load to save, so the order matters: the item picked in the editor is
// what Save writes, and New and Duplicate come after the file comparison because they add records.
void tst_MainLayouts::everythingFollowsTheLayout()
{
    QFETCH(QString, file);
    QFETCH(int, mvp1id);
    QFETCH(QString, secondName);
    const auto window = startOnFixture(file);
    QVERIFY(window);
    // QTEST compares with the data column of that name, which is why layout and secondNameValue
    // are not fetched above.
    QTEST(shownLayout(*window), "layout");
    // Taken from the layout the document settled on; the rows, the list model and the added
    // records are all measured against it.
    const int fields = window->document().recordLayout().count();
    QCOMPARE(window->document().rows().columnCount(), fields);

    auto *list = child<ListView>(window.get(), "lstMonster");
    QCOMPARE(list->model()->columnCount(), fields);
    QCOMPARE(list->model()->headerData(mvp1id, Qt::Horizontal).toString(), QStringLiteral("MVP1id"));
    QCOMPARE(child<QLabel>(window.get(), "Label5")->text(), secondName);
    // Row 2 holds BAPHOMET in the four fixtures. Events are processed before the boxes are read,
    // so that a queued update has arrived.
    MainWindowFixture::monsterList(*window).selectRow(2);
    QCoreApplication::processEvents();
    QTEST(child<QLineEdit>(window.get(), "txtMonsterJName")->text(), "secondNameValue");
    QCOMPARE(child<QLineEdit>(window.get(), "txtMonsterName")->text(), QStringLiteral("BAPHOMET"));

    // "By monster Jname" searches the layout's second name.
    child<QLineEdit>(window.get(), "txtKeyword")->setText(QStringLiteral("Baphomet"));
    child<QComboBox>(window.get(), "cmbMethod")->setCurrentIndex(2);
    child<QPushButton>(window.get(), "btnSearch")->click();
    QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), qsizetype(2));

    window->btnModify_Click();
    frmEditor *editor = window->editor();
    QVERIFY(editor && editor->isVisible());
    QLineEdit *box = boxCaptioned(editor, QStringLiteral("MVP1id"));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("607"));
    // The answer is queued before the picker is clicked, because the click does not return while
    // the item dialog is open. The timer fires inside the dialog's own event loop, where the
    // dialog is the active modal widget.
    QTimer::singleShot(0, qApp, [] {
        auto *browser = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // If no dialog came up, the box keeps 607 and the comparison with 601 fails, instead of a
        // null pointer being followed.
        if (!browser)
            return;
        browser->findChild<ListView *>(QStringLiteral("lstItem"))->selectRow(2);
        browser->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    });
    for (QPushButton *picker : editor->findChildren<QPushButton *>())
        if (picker->accessibleName() == QLatin1String("Pick item for MVP1id"))
            picker->click();
    QCOMPARE(box->text(), QStringLiteral("601"));
    child<QPushButton>(editor, "btnOkay")->click();
    QVERIFY(!editor->isVisible());
    action(*window, "actionSave")->trigger();
    // The rest of the file must come through byte for byte. In the Athena row, only column 49 of
    // the last line changes, from 607 to 601.
    QCOMPARE(TestFiles::read(m_path), TestFiles::withFieldOfLastLine(fixtureBytes(file), mvp1id, "601"));

    action(*window, "actionNew")->trigger();
    const qsizetype added = window->document().rows().count();
    // A record of n fields has n - 1 commas, so one of eAthena's 58 fields has 57.
    QCOMPARE(window->document().rows().line(added).count(','), fields - 1);
    window->editor()->close();
    action(*window, "actionDuplicate")->trigger();
    QCOMPARE(window->document().rows().line(MainWindowFixture::monsterList(*window).selectedRow()).count(','),
             fields - 1);
    QVERIFY(m_fixture.messages.isEmpty());
}

// --layout reads the file in that layout and remembers it for the file; a name no layout
// has is said, and the file is read as it is found.
void tst_MainLayouts::layoutChosenOnTheCommandLine()
{
    frmMain::StartOptions options;
    // Given in lower case while the label shows "Auriga": the name is matched without regard to
    // case.
    options.layoutName = QStringLiteral("auriga");
    auto window = startOnFixture(QStringLiteral("rathena.txt"), options);
    QVERIFY(window);
    QCOMPARE(shownLayout(*window), QStringLiteral("Auriga"));
    window.reset();
    // This start gets no layout option. The file by itself reads as rAthena, as
    // layoutChosenFromTheMenu shows, so Auriga here comes from the remembered choice.
    window = m_fixture.start();
    QCOMPARE(shownLayout(*window), QStringLiteral("Auriga"));
    window.reset();

    options.layoutName = QStringLiteral("Hercules");
    window = m_fixture.start(true, options);
    QCOMPARE(m_fixture.messages.size(), 1);
    QVERIFY(m_fixture.messages[0].text.contains(QStringLiteral("Hercules")));
    // The unknown name does not disturb what was remembered, so the file is still read as Auriga.
    QCOMPARE(shownLayout(*window), QStringLiteral("Auriga"));
}

void tst_MainLayouts::layoutChosenFromTheMenu()
{
    auto window = startOnFixture(QStringLiteral("rathena.txt"));
    QVERIFY(window);
    QCOMPARE(shownLayout(*window), QStringLiteral("rAthena"));
    QStringList offered;
    QString chosen = QStringLiteral("eAthena");
    // Answers the choice dialog. Both variables are captured by reference: offered brings the
    // entries out, and assigning to chosen later changes the answer to the second trigger.
    DialogHooks::setChoiceHandler([&](const QString &, const QString &, const QStringList &items, int) {
        offered = items;
        return chosen;
    });
    action(*window, "actionReopenInLayout")->trigger();
    QCOMPARE(offered,
             (QStringList{QStringLiteral("As the file says"), QStringLiteral("Athena"), QStringLiteral("Auriga"),
                          QStringLiteral("eAthena"), QStringLiteral("rAthena")}));
    QCOMPARE(shownLayout(*window), QStringLiteral("eAthena"));
    // The rows themselves must have been split by the new layout, not just the label changed.
    QCOMPARE(window->document().rows().columnCount(), 58);
    window.reset();
    window = m_fixture.start();
    QCOMPARE(shownLayout(*window), QStringLiteral("eAthena"));

    // This entry takes the remembered eAthena back, so both this window and the next start find
    // rAthena from the content again.
    chosen = QStringLiteral("As the file says");
    action(*window, "actionReopenInLayout")->trigger();
    QCOMPARE(shownLayout(*window), QStringLiteral("rAthena"));
    window.reset();
    window = m_fixture.start();
    QCOMPARE(shownLayout(*window), QStringLiteral("rAthena"));
}

// A layout file in the folder "layouts" beside the configuration: a header naming it gives
// it; a layout file with a fault is said, and the others still serve.
void tst_MainLayouts::usersOwnLayout()
{
    QVERIFY(QDir(m_fixture.dir().path()).mkpath(QStringLiteral("layouts")));
    // Fields gives the columns in file order, and Name says which of them is the monster's name.
    // With Name=Shown the window must show "Poring" from the third column, not "PORING" from the
    // second.
    QVERIFY(TestFiles::write(m_fixture.dir().filePath(QStringLiteral("layouts/small.txt")),
                             "Layout=Small\nFields=ID,Aegis,Shown,Level,Drop1id,Drop1per\nName=Shown\n"));
    // Has neither Fields nor Name, which is the fault the single message must report by file name.
    QVERIFY(TestFiles::write(m_fixture.dir().filePath(QStringLiteral("layouts/broken.txt")), "Layout=Broken\n"));
    // The header lists the same six fields as small.txt, and that is what ties this file to the
    // layout Small.
    m_path = m_fixture.writeDatabase("// ID,Aegis,Shown,Level,Drop1id,Drop1per\n1,PORING,Poring,1,909,7000\n");
    m_fixture.writeConfig("MonsterDatabaseFile=" + m_path.toUtf8() + "\r\n");
    const auto window = m_fixture.start();
    QVERIFY(window);
    QCOMPARE(m_fixture.messages.size(), 1);
    QVERIFY(m_fixture.messages[0].text.contains(QStringLiteral("broken.txt")));
    QCOMPARE(shownLayout(*window), QStringLiteral("Small"));
    QCOMPARE(child<QLabel>(window.get(), "Label4")->text(), QStringLiteral("Shown"));
    QCOMPARE(child<QLineEdit>(window.get(), "txtMonsterName")->text(), QStringLiteral("Poring"));
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(tst_MainLayouts)
#include "tst_mainlayouts.moc"
