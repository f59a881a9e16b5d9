/*
 * Drives the item browser dialog through Qt Test and checks what it shows, what it hands back and
 * what it leaves behind. Before a run, init builds a temporary program folder with a configuration
 * and an item file, plus an editor widget with three line edits; cleanup takes them down again. A
 * test that expects the dialog to open gives whenOpen a callback first and then calls browse,
 * which holds the test until the dialog is done. The callback works on the open dialog and copies
 * what it sees into locals, and the checks follow once browse has returned. A chosen ID comes back
 * through the function made by aimAt, and the search state through the Memory object passed in.
 */
#include "item_db/frmitmbrowser.h"

#include "config/configfile.h"
#include "list_view/listview.h"
#include "rows/liststore.h"
#include "support/controls.h"
#include "support/itembrowser.h"
#include "support/usersettings.h"
#include "widgets/controls.h"
#include "widgets/dialoghooks.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

// The item browser: its window, the opening, Okay and Cancel, and what it keeps between
// openings.
class tst_frmItmBrowser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs initTestCase once, but init and cleanup around every single data row, so no row
    // sees the files, boxes or messages of another.
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a slot ending in _data with the slot of the same name without the ending and
    // runs the latter once per row. Both names must change together, or the test loses its table
    // and QFETCH finds nothing.
    void controls_data();
    void controls();
    void labelsAndFrame();
    void opening_data();
    void opening();
    void focusGoesToTheList();
    void saysWhenItemIsMissing_data();
    void saysWhenItemIsMissing();
    void failedOpening_data();
    void failedOpening();
    void okay_data();
    void okay();
    void closingWritesNothing_data();
    void closingWritesNothing();
    void keysAndDoubleClick_data();
    void keysAndDoubleClick();
    void searchByNameFindsAndSteps();
    void fileEditedBetweenOpenings();
    void realItemDatabase();

private:
    // Both writers replace the whole file, so a test may call them again to override what init
    // wrote. They need m_dir, and init creates that first.
    void writeItems(const QByteArray &content);
    void writeConfig(const QByteArray &lines);
    QString itemPath() const { return m_dir->filePath(QStringLiteral("item_db.txt")); }

    // Removes the folder and its files when it is destroyed, so it has to outlive every use of
    // itemPath.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QWidget> m_editor; // stands in for the window that owns the boxes
    // Plain pointers, keyed by the index that the browser reports with a chosen ID. The line edits
    // belong to m_editor as their parent, so the map must be emptied before the editor goes.
    std::map<int, QLineEdit *> m_boxes;
    // Every message raised through DialogHooks during the current run, in order; init empties it.
    QList<DialogHooks::Message> m_messages;
};

namespace {

// Rows: 1 1201, 2 501, 3 502, 4 " 0503 ", 5 502 again, 6 "abc", 7 empty, 8 601.
const QByteArray Items = "//ID,Name,Jname,Type\r\n"
                         "1201,Knife,Naifu,4,50\r\n"
                         "501,Red_Potion,Akai,0,50,,70,,,,,10477567,2,,,,,,{ itemheal rand(45,64),0; },{}\r\n"
                         "502,Orange_Potion,Orenji,0,200\r\n"
                         " 0503 ,Spaced Potion , Aki ,0\r\n"
                         "502,Orange_Potion_Twin,Futago\r\n"
                         "abc,Not_A_Number,Kazu\r\n"
                         "\r\n"
                         "601,Fly_Wing,Hane,2\r\n";

ListView *listOf(const QWidget *window)
{
    return childOrNull<ListView>(window, "lstItem");
}

// Rows count from 1 here, as in the tables below. The -1 for a window without a list can't match
// any expected row, so such a window fails the comparison.
qsizetype selectedRow(const QWidget *window)
{
    const ListView *list = listOf(window);
    return list ? list->selectedRow() : -1;
}

QRect twips(int left, int top, int width, int height)
{
    return Twips::rect(left, top, width, height);
}

// The row counts from 1 and the model from 0, so row 8 becomes model index 7. The row is scrolled
// into view first because visualRect gives viewport coordinates, and a row outside the visible
// part would put the click outside the viewport. For the same reason the click goes to the
// viewport and not to the list widget itself.
void clickRow(QDialog *window, int row)
{
    ListView *list = listOf(window);
    const QModelIndex index = list->model()->index(row - 1, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

// Okay writes into boxes[k], through what this gives.
frmItmBrowser::ItemChosen aimAt(frmItmBrowser::Memory &browser, std::map<int, QLineEdit *> &boxes, int k)
{
    // The returned function doesn't capture k. Box 46 changes only if the browser passes 46 back
    // as the index, so a test also proves that txtIndex makes the round trip.
    browser.txtIndex = k;
    // The map is held by reference and must outlive the returned function; the tests pass the
    // member m_boxes.
    return [&boxes](int index, const QString &id) {
        const auto found = boxes.find(index);
        // An index without a box is ignored, so the boxes then keep their text and the check on
        // the expected box fails instead of the test crashing.
        if (found != boxes.end())
            found->second->setText(id);
    };
}

// Browsers that exist anywhere, open or not.
int browsersLeft()
{
    // allWidgets also lists hidden widgets and those with a parent, so a dialog that was merely
    // hidden on closing would still be counted.
    int count = 0;
    for (QWidget *widget : QApplication::allWidgets())
        count += qobject_cast<frmItmBrowser *>(widget) != nullptr;
    return count;
}

int visibleBrowsers()
{
    // Unlike browsersLeft, this counts only windows that are on screen at the moment of the call.
    // failedOpening calls it from inside the message handler, to see whether a browser is showing
    // behind the message.
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("frmItmBrowser") && widget->isVisible())
            ++count;
    return count;
}

} // namespace

void tst_frmItmBrowser::initTestCase()
{
    // Comes before any test can touch the settings; init then clears them again for each run.
    isolateUserSettings();
}

void tst_frmItmBrowser::init()
{
    clearUserSettings();
    // The folder comes first: itemPath, writeConfig and the program folder setting all read m_dir.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    ConfigPlace::setProgramFolder(m_dir->path());
    writeConfig("ItemDatabaseFile=" + QFile::encodeName(itemPath()) + "\r\n");
    writeItems(Items);
    m_messages.clear();
    // Records each message and answers Ok at once, so a test can look at the messages afterwards.
    // The handler captures this, which is why cleanup replaces it with an empty one.
    DialogHooks::setMessageHandler([this](const DialogHooks::Message &message) {
        m_messages.append(message);
        return QMessageBox::Ok;
    });
    m_editor = std::make_unique<QWidget>();
    m_boxes.clear();
    // Three boxes, though a test aims at only one: okay aims at 46 and checks that 29 and 53 still
    // hold "keep". That starting text makes an unwanted write visible, even the write of an empty
    // ID.
    for (int k : {29, 46, 53}) {
        m_boxes[k] = new QLineEdit(QStringLiteral("keep"), m_editor.get());
        m_boxes[k]->setObjectName(QStringLiteral("txtProperty%1").arg(k));
    }
}

void tst_frmItmBrowser::cleanup()
{
    // The handler goes first, since failedOpening installs one that refers to its own local
    // variables, and those are gone by now.
    DialogHooks::setMessageHandler({});
    // Drops the pointers before the editor deletes the line edits they point to.
    m_boxes.clear();
    m_editor.reset();
    // The program folder setting is taken back before the folder it names is deleted.
    ConfigPlace::setProgramFolder({});
    m_dir.reset();
}

void tst_frmItmBrowser::writeItems(const QByteArray &content)
{
    QFile file(itemPath());
    // A failed check in a helper returns from the helper alone; the run is marked as failed, but
    // the calling test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

void tst_frmItmBrowser::writeConfig(const QByteArray &lines)
{
    QFile file(m_dir->filePath(ConfigFile::FileName));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Callers pass only the key lines; the comment line on top is the same for every
    // configuration.
    const QByteArray text = "//Option\r\n" + lines;
    QCOMPARE(file.write(text), text.size());
}

void tst_frmItmBrowser::controls_data()
{
    // Positions are given in twips and converted by the same Twips helper that the checks on the
    // window size use, so the table holds layout units and not pixels.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("onWindow"); // a child of the window itself, not of the frame

    QTest::newRow("Frame1") << "Frame1" << twips(240, 240, 4575, 975) << true;
    QTest::newRow("lstItem") << "lstItem" << twips(120, 1560, 4815, 3975) << true;
    QTest::newRow("txtItmID") << "txtItmID" << twips(240, 6000, 1095, 285) << true;
    QTest::newRow("txtItmName") << "txtItmName" << twips(1440, 6000, 1575, 285) << true;
    QTest::newRow("txtItmJName") << "txtItmJName" << twips(3120, 6000, 1695, 285) << true;
    QTest::newRow("btnOK") << "btnOK" << twips(3000, 6480, 855, 375) << true;
    QTest::newRow("btnCancel") << "btnCancel" << twips(3960, 6480, 855, 375) << true;
    QTest::newRow("btnPrev") << "btnPrev" << twips(4080, 720, 255, 255) << true;
    QTest::newRow("btnNext") << "btnNext" << twips(4440, 720, 255, 255) << true;
    // The method box grows to show the methods whole; the keyword box gives it the room.
    QTest::newRow("cmbMethod") << "cmbMethod" << twips(240, 480, 1335, 315) << false;
    QTest::newRow("txtKeyword") << "txtKeyword" << twips(1680, 480, 1215, 315) << false;
    QTest::newRow("btnSearch") << "btnSearch" << twips(3000, 480, 735, 255) << false;
}

void tst_frmItmBrowser::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, onWindow);

    // A fresh Memory has an ItemID of 0, so the browser opens on its default item.
    frmItmBrowser::Memory browser;
    bool found = false;
    QRect placed;
    bool parentIsWindow = false;
    QString windowTitle;
    QSize minimum, maximum;
    // The callback only records. A QVERIFY inside it would return from the callback, not from the
    // test, so the checks wait until browse is back.
    whenOpen([&](QDialog *window) {
        auto *widget = window ? window->findChild<QWidget *>(name) : nullptr;
        found = widget != nullptr;
        if (!found)
            return;
        placed = widget->geometry();
        parentIsWindow = widget->parentWidget() == window;
        windowTitle = window->windowTitle();
        minimum = window->minimumSize();
        maximum = window->maximumSize();
    });
    QVERIFY(frmItmBrowser::browse(m_editor.get(), browser));

    QVERIFY(found);
    // Two controls are allowed to differ from the table. The method box keeps its left edge and
    // may be wider; the keyword box keeps its right edge and gives up width on the left. Their
    // heights and the remaining controls must match exactly.
    if (name == QLatin1String("cmbMethod")) {
        QCOMPARE(placed.topLeft(), geometry.topLeft());
        QCOMPARE(placed.height(), geometry.height());
        QVERIFY(placed.width() >= geometry.width());
    } else if (name == QLatin1String("txtKeyword")) {
        QCOMPARE(placed.topRight(), geometry.topRight());
        QCOMPARE(placed.height(), geometry.height());
    } else {
        QCOMPARE(placed, geometry);
    }
    QCOMPARE(parentIsWindow, onWindow);
    QCOMPARE(windowTitle, QStringLiteral("Item Browser"));
    // The layout's size is also the smallest; the window may grow.
    QCOMPARE(minimum, QSize(Twips::toPixels(5055), Twips::toPixels(6975)));
    QVERIFY(maximum.width() > minimum.width() && maximum.height() > minimum.height());
}

void tst_frmItmBrowser::labelsAndFrame()
{
    frmItmBrowser::Memory browser;
    QStringList labels;
    QStringList headers;
    QList<QRect> rules;
    QStringList buttons;
    QStringList tips;
    // The starting values are the failing ones: if the callback gets no window, the frame counts
    // as not bold, its contents as bold and the boxes as not locked.
    bool frameBold = false;
    bool insideBold = true;
    bool boxesLocked = false;
    QString frameTitle;
    whenOpen([&](QDialog *window) {
        if (!window)
            return;
        // Text and position go into one string, so a single list comparison covers both, along
        // with the order of the labels.
        for (const char *name : {"Label2", "Label3", "Label4"}) {
            auto *label = child<QLabel>(window, name);
            if (label)
                labels << QStringLiteral("%1 %2,%3").arg(label->text()).arg(label->x()).arg(label->y());
        }
        const ListView *list = listOf(window);
        for (int column = 0; list && column < list->model()->columnCount(); ++column)
            headers << QStringLiteral("%1 %2")
                           .arg(list->model()->headerData(column, Qt::Horizontal).toString())
                           .arg(list->header()->sectionSize(column));
        // QLabel and the item views derive from QFrame too, so findChildren returns them as well.
        // Comparing the meta object keeps only plain frames, which are the separator lines.
        for (QFrame *frame : window->findChildren<QFrame *>(Qt::FindDirectChildrenOnly))
            if (frame->metaObject() == &QFrame::staticMetaObject)
                rules << frame->geometry();
        // Push buttons inside a QDialog are autoDefault unless told otherwise, and such a button
        // would take Enter from the keyword box. The list stays empty only if the window switches
        // this off for each button.
        for (QPushButton *button : window->findChildren<QPushButton *>())
            if (button->isDefault() || button->autoDefault())
                buttons << button->objectName();
        tips << child<QPushButton>(window, "btnPrev")->toolTip() << child<QPushButton>(window, "btnNext")->toolTip();
        auto *frame = child<QGroupBox>(window, "Frame1");
        frameTitle = frame->title();
        frameBold = frame->font().bold();
        insideBold = false;
        // A widget's font passes down to its children, so a bold frame makes its contents bold
        // unless they are set back. One bold child is enough to turn the flag.
        for (QWidget *inside : frame->findChildren<QWidget *>())
            insideBold = insideBold || inside->font().bold();
        boxesLocked = true;
        for (const char *name : {"txtItmID", "txtItmName", "txtItmJName"})
            boxesLocked = boxesLocked && child<QLineEdit>(window, name)->isReadOnly();
    });
    QVERIFY(frmItmBrowser::browse(m_editor.get(), browser));

    const auto at = [](int left, int top) {
        return QStringLiteral("%1,%2").arg(Twips::toPixels(left)).arg(Twips::toPixels(top));
    };
    QCOMPARE(labels,
             (QStringList{u"Item ID "_s + at(240, 5760), u"Name "_s + at(1440, 5760), u"JName "_s + at(3120, 5760)}));
    const QString width = QString::number(Twips::toPixels(1440));
    QCOMPARE(headers, (QStringList{u"ItemID "_s + width, u"Name "_s + width, u"JName "_s + width}));
    // findChildren follows the order of creation, which says nothing about the layout, so the
    // lines are sorted from top to bottom before comparing.
    std::sort(rules.begin(), rules.end(), [](const QRect &a, const QRect &b) { return a.y() < b.y(); });
    QList<QRect> expectedRules;
    // Two pairs of lines, 15 twips apart within a pair, one pair above the list and one below it.
    // Each runs from 120 to 4920 twips and is one pixel high.
    for (int y : {1440, 1455, 5640, 5655})
        expectedRules << QRect(Twips::toPixels(120), Twips::toPixels(y), Twips::toPixels(4920 - 120), 1);
    QCOMPARE(rules, expectedRules);
    QCOMPARE(buttons, QStringList());
    QCOMPARE(tips, (QStringList{u"Search Previous"_s, u"Search Next"_s}));
    QCOMPARE(frameTitle, QStringLiteral("Search bar"));
    QVERIFY(frameBold);
    QVERIFY(!insideBold);
    QVERIFY(boxesLocked);
}

void tst_frmItmBrowser::opening_data()
{
    // The item ID leads to the keyword, the selected row and the search state. For 502 the rows 3
    // and 5 match, so the count is 2, yet first, current and last row are all 3. For 7777 nothing
    // matches: count and rows are 0, while the list still selects row 1 and the ID box shows 1201.
    QTest::addColumn<int>("itemID");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("resultCount");
    QTest::addColumn<int>("firstRow"); // also CurrentRow and LastRow: a search by index
    QTest::addColumn<QString>("shownID");

    QTest::newRow("0 stands for 501") << 0 << "501" << 2 << 1 << 2 << "501";
    QTest::newRow("an ID on one row") << 1201 << "1201" << 1 << 1 << 1 << "1201";
    QTest::newRow("two rows with the ID: the upper one") << 502 << "502" << 3 << 2 << 3 << "502";
    QTest::newRow("an ID cell with spaces reads as its number") << 503 << "503" << 4 << 1 << 4 << " 0503 ";
    QTest::newRow("rows without a number are passed over") << 601 << "601" << 8 << 1 << 8 << "601";
    QTest::newRow("an absent ID leaves the first row") << 7777 << "7777" << 1 << 0 << 0 << "1201";
    QTest::newRow("a negative ID is absent") << -1 << "-1" << 1 << 0 << 0 << "1201";
}

void tst_frmItmBrowser::opening()
{
    QFETCH(int, itemID);
    QFETCH(QString, keyword);
    QFETCH(int, selected);
    QFETCH(int, resultCount);
    QFETCH(int, firstRow);
    QFETCH(QString, shownID);

    frmItmBrowser::Memory browser;
    // ItemID is 16 bits wide, so IDs in the table must stay within -32768 to 32767.
    browser.ItemID = qint16(itemID);
    // What an earlier opening may have left: the opening must set all of it again.
    browser.searchState = {99, 99, 99, 99, 2};

    bool opened = false;
    QString shownKeyword, method, count, boxID;
    qsizetype row = -1;
    bool isBrowserWindow = false;
    whenOpen([&](QDialog *window) {
        opened = window != nullptr;
        if (!opened)
            return;
        isBrowserWindow = qobject_cast<frmItmBrowser *>(window) != nullptr && window->isModal();
        shownKeyword = child<QLineEdit>(window, "txtKeyword")->text();
        method = child<QComboBox>(window, "cmbMethod")->currentText();
        count = child<QLabel>(window, "lblCount")->text();
        boxID = child<QLineEdit>(window, "txtItmID")->text();
        row = selectedRow(window);
    });
    QVERIFY(frmItmBrowser::browse(m_editor.get(), browser));

    QVERIFY(opened);
    QVERIFY(isBrowserWindow);
    QCOMPARE(shownKeyword, keyword);
    QCOMPARE(row, selected);
    QCOMPARE(boxID, shownID);
    QCOMPARE(method, QStringLiteral("By item index"));
    // The opening runs a search, as the result count below shows, but the count label stays empty
    // until the user searches.
    QCOMPARE(count, QString());
    // The default is written back into the Memory: 0 becomes 501, any other ID stays, even one
    // that the list lacks.
    QCOMPARE(browser.ItemID, qint16(itemID == 0 ? 501 : itemID));
    QCOMPARE(browser.searchState.ResultCount, resultCount);
    QCOMPARE(browser.searchState.FirstRow, firstRow);
    QCOMPARE(browser.searchState.CurrentRow, firstRow);
    QCOMPARE(browser.searchState.LastRow, firstRow);
    QCOMPARE(browser.searchState.SearchMethod, 0);
    // The window and its list are gone with the close.
    QCOMPARE(browsersLeft(), 0);
    // The editor is the dialog's parent, so a dialog that was not deleted would pile up here with
    // each opening.
    QVERIFY(m_editor->findChildren<QDialog *>().isEmpty());
    QCOMPARE(m_messages.size(), 0);
}

void tst_frmItmBrowser::focusGoesToTheList()
{
    frmItmBrowser::Memory browser;
    QString focused;
    whenOpen([&](QDialog *window) {
        // focusWidget is null until a window of the application is active, so reading it any
        // earlier would give an empty name.
        if (!window || !QTest::qWaitForWindowActive(window))
            return;
        focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    });
    QVERIFY(frmItmBrowser::browse(m_editor.get(), browser));
    QCOMPARE(focused, QStringLiteral("lstItem"));
}

void tst_frmItmBrowser::failedOpening_data()
{
    // In the configuration, ITEMS stands for the item database's path.
    QTest::addColumn<QByteArray>("config"); // "folder": the configuration file is a folder
    QTest::addColumn<bool>("itemsAsFolder");
    QTest::addColumn<QString>("message"); // the whole text, or "ITEMS" or "CONFIG" for the file it must name
    QTest::addColumn<int>("itemIDAfter");

    const QString missing = QStringLiteral("Cannot find Item Database File!");
    QTest::newRow("file missing") << QByteArray("ItemDatabaseFile=ITEMS.gone\r\n") << false << missing << 0;
    QTest::newRow("empty path") << QByteArray("ItemDatabaseFile=\r\n") << false << missing << 0;
    QTest::newRow("no item key") << QByteArray("MonsterDatabaseFile=x\r\n") << false << missing << 0;
    QTest::newRow("path is a folder") << QByteArray("ItemDatabaseFile=ITEMS\r\n") << true << "ITEMS" << 501;
    QTest::newRow("unknown code page") << QByteArray("ItemDatabaseFile=ITEMS\r\nEncoding=NoSuchCodePage\r\n") << false
                                       << "ITEMS" << 501;
    QTest::newRow("configuration unreadable") << QByteArray("folder") << false << "CONFIG" << 0;
}

void tst_frmItmBrowser::failedOpening()
{
    QFETCH(QByteArray, config);
    QFETCH(bool, itemsAsFolder);
    QFETCH(QString, message);
    QFETCH(int, itemIDAfter);

    const QString configPath = m_dir->filePath(ConfigFile::FileName);
    // A folder under the file's name can't be opened as a file, which gives a read error without
    // relying on file permissions.
    if (config == "folder") {
        QVERIFY(QFile::remove(configPath));
        QVERIFY(QDir(m_dir->path()).mkdir(ConfigFile::FileName));
    } else {
        // "ITEMS.gone" becomes the item path with ".gone" added, a name that nothing in the
        // temporary folder has.
        writeConfig(config.replace("ITEMS", QFile::encodeName(itemPath())));
    }
    if (itemsAsFolder) {
        QVERIFY(QFile::remove(itemPath()));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("item_db.txt")));
    }
    // Has to be worked out before the next lines replace the placeholder in message with a real
    // path, or every row would count as whole text.
    const bool wholeText = message != QLatin1String("ITEMS") && message != QLatin1String("CONFIG");
    if (message == QLatin1String("ITEMS"))
        message = QDir::toNativeSeparators(itemPath());
    else if (message == QLatin1String("CONFIG"))
        message = QDir::toNativeSeparators(configPath);
    int shownDuringMessage = 0;
    // Takes the place of the handler from init. It records the message in the same way and also
    // adds up the browsers on screen at that moment; the sum must stay 0.
    DialogHooks::setMessageHandler([&](const DialogHooks::Message &m) {
        m_messages.append(m);
        shownDuringMessage += visibleBrowsers();
        return QMessageBox::Ok;
    });

    frmItmBrowser::Memory browser;
    const frmItmBrowser::ItemChosen chosen = aimAt(browser, m_boxes, 29);
    // Each click shows the message once.
    for (int opening = 1; opening <= 2; ++opening) {
        bool modalSeen = false;
        // The timer fires as soon as an event loop runs. If browse opened a dialog, its loop would
        // run the timer while the dialog is modal and set the flag. Otherwise processEvents below
        // runs it, with nothing modal left. That call must stay inside the loop body, because the
        // timer refers to modalSeen.
        QTimer::singleShot(0, qApp, [&modalSeen] { modalSeen = QApplication::activeModalWidget() != nullptr; });
        QVERIFY(!frmItmBrowser::browse(m_editor.get(), browser, {}, chosen));
        QCoreApplication::processEvents();
        QVERIFY(!modalSeen);
        // The messages add up over both openings: one after the first, two after the second. A
        // message shown twice, or only the first time, breaks the count.
        QCOMPARE(m_messages.size(), opening);
    }

    for (const DialogHooks::Message &m : m_messages) {
        QCOMPARE(m.icon, QMessageBox::Critical);
        QCOMPARE(m.title, QStringLiteral("Zorvane"));
        QCOMPARE(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Fixed texts are compared whole. Of the others only the file path is required, in native
        // separators, so the rest of the wording is free to change.
        if (wholeText)
            QCOMPARE(m.text, message);
        else
            QVERIFY2(m.text.contains(message), qPrintable(m.text));
    }
    QCOMPARE(shownDuringMessage, 0);
    QCOMPARE(m_boxes[29]->text(), QStringLiteral("keep"));
    QCOMPARE(browser.ItemID, qint16(itemIDAfter));
    QCOMPARE(browsersLeft(), 0);
    QVERIFY(m_editor->findChildren<QDialog *>().isEmpty());
}

void tst_frmItmBrowser::okay_data()
{
    // The ID is written as it stands in the cell: " 0503 " keeps its spaces, "abc" passes through
    // and row 7 writes an empty text. With only a comment line the list has no rows; Okay still
    // closes the window, but the box keeps "keep".
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<int>("clicked"); // 0: Okay on the preselected row
    QTest::addColumn<bool>("byKey");  // Alt+O instead of a click
    QTest::addColumn<QString>("written");

    QTest::newRow("the preselected row") << Items << 0 << false << "501";
    QTest::newRow("another row") << Items << 8 << false << "601";
    QTest::newRow("another row, Alt+O") << Items << 8 << true << "601";
    QTest::newRow("spaces kept") << Items << 4 << false << " 0503 ";
    QTest::newRow("an ID that is no number") << Items << 6 << false << "abc";
    QTest::newRow("an empty line's row") << Items << 7 << false << "";
    QTest::newRow("no row at all") << QByteArray("//only a comment\r\n") << 0 << false << "keep";
}

void tst_frmItmBrowser::okay()
{
    QFETCH(QByteArray, items);
    QFETCH(int, clicked);
    QFETCH(bool, byKey);
    QFETCH(QString, written);

    writeItems(items);
    frmItmBrowser::Memory browser;
    const frmItmBrowser::ItemChosen chosen = aimAt(browser, m_boxes, 46);
    // Starts as true, so a callback that never gets a window fails the test.
    bool openAfterOkay = true;
    whenOpen([&](QDialog *window) {
        if (!window)
            return;
        if (clicked > 0)
            clickRow(window, clicked);
        // A key shortcut reaches its button only in an active window. If the window doesn't become
        // active in time, nothing is pressed, the wait below runs out and the test fails instead
        // of falling back to a click.
        if (byKey && QTest::qWaitForWindowActive(window))
            QTest::keyClick(window, Qt::Key_O, Qt::AltModifier);
        else if (!byKey)
            QTest::mouseClick(child<QPushButton>(window, "btnOK"), Qt::LeftButton);
        // qWaitFor returns true as soon as the window is hidden, so the negation means "still open
        // when the time ran out". The wait is needed because an access key presses its button with
        // a delay.
        openAfterOkay = !QTest::qWaitFor([window] { return !window->isVisible(); });
    });
    QVERIFY(frmItmBrowser::browse(m_editor.get(), browser, {}, chosen));

    QVERIFY(!openAfterOkay);
    QCOMPARE(m_boxes[46]->text(), written);
    QCOMPARE(m_boxes[29]->text(), QStringLiteral("keep"));
    QCOMPARE(m_boxes[53]->text(), QStringLiteral("keep"));
}

void tst_frmItmBrowser::closingWritesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Alt+A") << "alt-a";
    QTest::newRow("close box") << "close";
}

void tst_frmItmBrowser::closingWritesNothing()
{
    QFETCH(QString, how);

    frmItmBrowser::Memory browser;
    const frmItmBrowser::ItemChosen chosen = aimAt(browser, m_boxes, 29);
    bool openAfter = true;
    whenOpen([&](QDialog *window) {
        if (!window || !QTest::qWaitForWindowActive(window))
            return;
        // Moves the selection off the preselected row first, so the closing happens after the user
        // has picked something; a wrong write would show up as 601 in the box.
        clickRow(window, 8);
        if (how == QLatin1String("cancel"))
            QTest::mouseClick(child<QPushButton>(window, "btnCancel"), Qt::LeftButton);
        else if (how == QLatin1String("alt-a"))
            QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
        else
            window->close();
        // An access key presses its button the way a click does, after a short delay.
        openAfter = !QTest::qWaitFor([window] { return !window->isVisible(); });
    });
    QVERIFY(frmItmBrowser::browse(m_editor.get(), browser, {}, chosen));

    QVERIFY(!openAfter);
    QCOMPARE(m_boxes[29]->text(), QStringLiteral("keep"));
}

void tst_frmItmBrowser::keysAndDoubleClick_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("open");     // the browser still open after it
    QTest::addColumn<QString>("box");   // what the editor's box then holds
    QTest::addColumn<QString>("count"); // what the count label shows
    // The box holds no number, so the browser opens on 501, row 2.
    QTest::newRow("Escape in the list is Cancel") << "escape" << false << "keep"
                                                  << "";
    QTest::newRow("Enter in the list is Okay") << "enter-list" << false << "501"
                                               << "";
    QTest::newRow("Enter in the keyword box is Search!") << "enter-keyword" << true << "keep"
                                                         << "Total 1 result";
    QTest::newRow("a double-click on a row is Okay on it") << "double-click" << false << "601"
                                                           << "";
}

void tst_frmItmBrowser::keysAndDoubleClick()
{
    QFETCH(QString, action);
    QFETCH(bool, open);
    QFETCH(QString, box);
    QFETCH(QString, count);

    frmItmBrowser::Memory browser;
    const frmItmBrowser::ItemChosen chosen = aimAt(browser, m_boxes, 29);
    bool openAfter = false;
    QString counted;
    whenOpen([&](QDialog *window) {
        if (!window || !QTest::qWaitForWindowActive(window))
            return;
        ListView *list = listOf(window);
        const QModelIndex row8 = list->model()->index(7, 0);
        // Fetched before the action, so that count and visibility can be read the same way for
        // each case afterwards.
        QLabel *label = child<QLabel>(window, "lblCount");
        if (action == QLatin1String("escape")) {
            QTest::keyClick(list, Qt::Key_Escape);
        } else if (action == QLatin1String("enter-list")) {
            QTest::keyClick(list, Qt::Key_Return);
        } else if (action == QLatin1String("enter-keyword")) {
            // The opening has already put 501 in the keyword box with the method set to index, so
            // Enter repeats that search and finds one row. This is the one action after which the
            // window must still be open.
            QTest::keyClick(child<QLineEdit>(window, "txtKeyword"), Qt::Key_Return);
        } else {
            // As a mouse sends it: press and release, then press and the double-click.
            list->scrollTo(row8);
            const QPoint at = list->visualRect(row8).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        }
        // Lets events queued by the key or click run before the window's state is read.
        QCoreApplication::processEvents();
        openAfter = window->isVisible();
        counted = label->text();
    });
    QVERIFY(frmItmBrowser::browse(m_editor.get(), browser, {}, chosen));

    QCOMPARE(openAfter, open);
    QCOMPARE(counted, count);
    QCOMPARE(m_boxes[29]->text(), box);
}

void tst_frmItmBrowser::saysWhenItemIsMissing_data()
{
    QTest::addColumn<int>("itemID");
    QTest::addColumn<QString>("said");
    QTest::newRow("an item of the list") << 601 << QString();
    QTest::newRow("an item it lacks") << 9999 << QStringLiteral("Item 9999 is not in the item database.");
}

// Under its search bar the browser says when the item it opened on is not in its list.
void tst_frmItmBrowser::saysWhenItemIsMissing()
{
    QFETCH(int, itemID);
    QFETCH(QString, said);
    frmItmBrowser::Memory browser;
    browser.ItemID = qint16(itemID);
    QString shown;
    // No row has the number -1, so a run without a window fails even in the case that expects an
    // empty text.
    qsizetype selected = -1;
    whenOpen([&](QDialog *window) {
        if (!window)
            return;
        shown = child<QLabel>(window, "lblItemMissing")->text();
        selected = selectedRow(window);
    });
    QVERIFY(frmItmBrowser::browse(m_editor.get(), browser));
    QCOMPARE(shown, said);
    // The selection behaves as before: the row of the item, or the first row.
    QCOMPARE(selected, said.isEmpty() ? 8 : 1);
}

void tst_frmItmBrowser::searchByNameFindsAndSteps()
{
    frmItmBrowser::Memory browser;
    QStringList trace;
    whenOpen([&](QDialog *window) {
        if (!window)
            return;
        auto *method = child<QComboBox>(window, "cmbMethod");
        auto *keyword = child<QLineEdit>(window, "txtKeyword");
        auto *search = child<QPushButton>(window, "btnSearch");
        auto *previous = child<QPushButton>(window, "btnPrev");
        auto *next = child<QPushButton>(window, "btnNext");
        // Puts the state after a step into one line: selected row, name, a plus or minus for the
        // Previous and then the Next button, and the count. "2 Red_Potion -+ Total 3 results"
        // means row 2 with only Next enabled.
        const auto note = [&] {
            trace << QStringLiteral("%1 %2 %3%4 %5")
                         .arg(selectedRow(window))
                         .arg(child<QLineEdit>(window, "txtItmName")->text(),
                              previous->isEnabled() ? QStringLiteral("+") : QStringLiteral("-"),
                              next->isEnabled() ? QStringLiteral("+") : QStringLiteral("-"),
                              child<QLabel>(window, "lblCount")->text());
        };
        method->setCurrentIndex(1);
        // The opening has filled in 501, and typed keys would be added to it.
        keyword->clear();
        // Matches rows 2, 3 and 5. Row 4, "Spaced Potion", has a space in place of the underscore
        // and is passed over, so Next must jump from row 3 to row 5.
        QTest::keyClicks(keyword, QStringLiteral("_Potion"));
        QTest::mouseClick(search, Qt::LeftButton);
        note();
        QTest::mouseClick(next, Qt::LeftButton);
        note();
        QTest::mouseClick(next, Qt::LeftButton);
        note();
        QTest::mouseClick(previous, Qt::LeftButton);
        note();
    });
    QVERIFY(frmItmBrowser::browse(m_editor.get(), browser));

    QCOMPARE(trace,
             (QStringList{
                 u"2 Red_Potion -+ Total 3 results"_s,
                 u"3 Orange_Potion ++ Total 3 results"_s,
                 u"5 Orange_Potion_Twin +- Total 3 results"_s,
                 u"3 Orange_Potion ++ Total 3 results"_s,
             }));
    // The state outlives the window...
    QCOMPARE(browser.searchState.SearchMethod, 1);
    QCOMPARE(browser.searchState.ResultCount, 3);
    QCOMPARE(browser.searchState.FirstRow, 2);
    QCOMPARE(browser.searchState.LastRow, 5);
    // The last step was Previous, from row 5 back to row 3, while first and last row still mark
    // the ends of the results.
    QCOMPARE(browser.searchState.CurrentRow, 3);

    // ...and the next opening sets it afresh.
    browser.ItemID = 601;
    QString method;
    whenOpen([&](QDialog *window) {
        if (window)
            method = child<QComboBox>(window, "cmbMethod")->currentText();
    });
    QVERIFY(frmItmBrowser::browse(m_editor.get(), browser));
    QCOMPARE(method, QStringLiteral("By item index"));
    QCOMPARE(browser.searchState.SearchMethod, 0);
    QCOMPARE(browser.searchState.ResultCount, 1);
    QCOMPARE(browser.searchState.CurrentRow, 8);
}

void tst_frmItmBrowser::fileEditedBetweenOpenings()
{
    frmItmBrowser::Memory browser;
    // Opens the browser once and returns ID and name of each row. A failed opening adds "not
    // shown" to the result, so it appears in the comparison of the caller.
    const auto openAndRead = [&] {
        QStringList rows;
        whenOpen([&rows](QDialog *window) {
            const ListView *list = listOf(window);
            for (qsizetype row = 1; list && row <= list->store().count(); ++row)
                rows << list->store().cellText(row, 0) + QLatin1Char('|') + list->store().cellText(row, 1);
        });
        if (!frmItmBrowser::browse(m_editor.get(), browser))
            rows << QStringLiteral("not shown");
        return rows;
    };

    writeItems("501,Red_Potion,a\n502,Orange_Potion,b\n");
    QCOMPARE(openAndRead(), (QStringList{u"501|Red_Potion"_s, u"502|Orange_Potion"_s}));
    // Same path and same Memory, only new content: rows kept from the first opening would show up
    // here. The new file also lacks the default 501, which must not stop the window from opening.
    writeItems("909,Jellopy,c\n");
    QCOMPARE(openAndRead(), (QStringList{u"909|Jellopy"_s}));
}

void tst_frmItmBrowser::realItemDatabase()
{
    // The macro has to expand to a string literal, since it is joined with the file name at
    // compile time.
    const QString path = QStringLiteral(ZORVANE_SHARED_DATA "/item_db.txt");
    if (!QFile::exists(path))
        QSKIP("the shared data folder is not here");
    // Points the configuration at the shared file in place of the one from init. No Encoding line
    // is given, so the Japanese name below also checks how the file is decoded by default.
    writeConfig("ItemDatabaseFile=" + QFile::encodeName(path) + "\r\n");

    frmItmBrowser::Memory browser;
    const frmItmBrowser::ItemChosen chosen = aimAt(browser, m_boxes, 29);
    QStringList shown;
    whenOpen([&shown](QDialog *window) {
        if (!window)
            return;
        for (const char *name : {"txtKeyword", "txtItmID", "txtItmName", "txtItmJName"})
            shown << child<QLineEdit>(window, name)->text();
        shown << QString::number(listOf(window)->store().count());
        QTest::mouseClick(child<QPushButton>(window, "btnOK"), Qt::LeftButton);
    });
    QVERIFY(frmItmBrowser::browse(m_editor.get(), browser, {}, chosen));

    // Keyword, the three boxes and the number of rows, in the order in which the callback
    // collected them. The 1559 belongs to the shared file and has to follow when rows are added to
    // it or removed.
    QCOMPARE(shown, (QStringList{u"501"_s, u"501"_s, u"Red_Potion"_s, u"赤ポーション"_s, u"1559"_s}));
    QCOMPARE(m_boxes[29]->text(), QStringLiteral("501"));
}

// Supplies main with a QApplication, which the widgets need. The moc file is included because a
// Q_OBJECT class defined in a .cpp file needs its generated code in the same translation unit,
// after the class.
QTEST_MAIN(tst_frmItmBrowser)
#include "tst_frmitmbrowser.moc"
