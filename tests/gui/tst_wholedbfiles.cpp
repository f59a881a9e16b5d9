/*
 * Moves monsters between windows through the clipboard and reopens files to see which item
 * database and code page go with them. Every test starts its window through startOn, which writes
 * the file and a configuration naming it with the code page windows-31j. Server A has LF line ends
 * and a byte that does not decode, while server B has CR LF, so the bytes saved show what a paste
 * keeps and what it adapts. Handlers set through DialogHooks answer the choice and open-file
 * dialogs, and have to be in place before the action that asks.
 */
#include "app/frmmain.h"
#include "codepages/textcodec.h"
#include "document/monsterdocument.h"
#include "editor/frmeditor.h"
#include "list_view/listview.h"
#include "support/controls.h"
#include "support/files.h"
#include "support/mainwindowfixture.h"
#include "support/records.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

// Monsters between the files of servers: copied from one file and pasted into another,
// and the item database and code page that go with each file.
class tst_WholeDbFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fixture.setUp(); }
    void cleanup() { m_fixture.tearDown(); }

    void copyFromOneFilePasteIntoAnother();
    void pastedIdsThatClash_data();
    void pastedIdsThatClash();
    void pasteRefusesWhatIsNoRecord();
    void itemDatabaseBesideTheFile();
    void openRecentKeepsItemDatabaseAndCodePage();

private:
    std::unique_ptr<frmMain> startOn(const QString &name, const QByteArray &file);

    MainWindowFixture m_fixture;
};

namespace {

using TestRecords::line;

QAction *action(const QObject &window, const char *name)
{
    return child<QAction>(&window, name);
}

QByteArray sjis(const QString &text)
{
    // The result of encode is dereferenced as it comes, so the text must be one this code page can
    // hold.
    return *TextCodec::forName(u"windows-31j"_qs).encode(text);
}

// Shift-JIS JNames, one with a byte the page cannot decode, and LF line ends.
QByteArray serverA()
{
    // The comment line is 4 bytes long with its LF, which the copy test relies on to cut it off.
    return "//A\n" + line("1002", "PORING", {{2, sjis(u"ポリン"_qs)}, {4, "50"}}) + "\n"
        + line("1500", "GHOSTRING", {{2, sjis(u"ゴーストリング"_qs) + "\xFF"}, {4, "800"}}) + "\n";
}

QByteArray serverB()
{
    return "//B\r\n" + line("1031", "POPORING", {{2, sjis(u"ポポリン"_qs)}, {4, "300"}}) + "\r\n"
        + line("1113", "DROPS", {{2, sjis(u"ドロップス"_qs)}, {4, "55"}}) + "\r\n";
}

// The key goes to the list only when its window is active, which matters with two windows open.
// QVERIFY leaves a failed function with a bare return, so this helper returns nothing, and a
// failure here does not stop the test that called it.
void pressOnList(frmMain &window, Qt::Key key)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ListView &list = MainWindowFixture::monsterList(window);
    list.setFocus();
    QTest::keyClick(&list, key, Qt::ControlModifier);
}

QByteArray saved(frmMain &window)
{
    action(window, "actionSave")->trigger();
    return TestFiles::read(window.document().mdbLoc());
}

QString label(const QWidget &window, const char *name)
{
    return child<QLabel>(&window, name)->text();
}

} // namespace

// The folder has to exist before the file is written into it, and the configuration has to name
// the file before the window starts. For a/mob_db.txt the folder made is a; for a bare file name
// it is the fixture's own. Each call writes the configuration anew, so one window is started
// before the next call.
std::unique_ptr<frmMain> tst_WholeDbFiles::startOn(const QString &name, const QByteArray &file)
{
    QDir(m_fixture.dir().path()).mkpath(QFileInfo(name).path());
    m_fixture.writeConfig("MonsterDatabaseFile=" + m_fixture.writeDatabase(file, name).toUtf8()
                          + "\r\nEncoding=windows-31j\r\n");
    return m_fixture.start();
}

void tst_WholeDbFiles::copyFromOneFilePasteIntoAnother()
{
    auto a = startOn(u"a/mob_db.txt"_qs, serverA());
    auto b = startOn(u"b/mob_db.txt"_qs, serverB());
    QVERIFY(a && b);
    MainWindowFixture::monsterList(*a).selectAll();
    pressOnList(*a, Qt::Key_C);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->text().contains(u"ゴーストリング"_qs)); // as text for other programs
    // Only the two records are copied, not the comment above them. This format carries the lines
    // as bytes, which is how the 0xFF gets across; text could not hold it.
    QCOMPARE(data->data(u"application/x-zorvane-record-lines"_qs), serverA().mid(4));

    MainWindowFixture::monsterList(*b).selectRow(1);
    pressOnList(*b, Qt::Key_V);
    QCOMPARE(b->document().rows().count(), 4);
    // The records go in under the selected row 1, and the first of them is selected. No ID is in
    // both files, so no question comes up.
    QCOMPARE(MainWindowFixture::monsterList(*b).selectedRow(), 2);
    // The lines as they were, the undecodable byte too; new lines take the file's CR LF.
    const QByteArray expected = "//B\r\n" + serverB().split('\n').at(1) + '\n' + serverA().split('\n').at(1) + "\r\n"
        + serverA().split('\n').at(2) + "\r\n" + serverB().split('\n').at(2) + '\n';
    // Split at LF, server B's lines keep their CR and need only the LF back, while server A's
    // lines need both.
    QCOMPARE(saved(*b), expected);
    action(*b, "actionUndo")->trigger();
    QCOMPARE(saved(*b), serverB());
    QCOMPARE(saved(*a), serverA()); // the copy changed nothing
}

void tst_WholeDbFiles::pastedIdsThatClash_data()
{
    QTest::addColumn<int>("answer"); // in the order offered; -1 cancels
    QTest::addColumn<QByteArrayList>("ids");
    QTest::addColumn<QByteArray>("name1031");
    // The pasted monster gets the highest ID plus one, 1113 + 1 = 1114, and goes in under the
    // selected row.
    QTest::newRow("keep both") << 0 << QByteArrayList{"1031", "1114", "1113"} << QByteArray("POPORING");
    // The row with the same ID is overwritten where it stands, so the count stays at two and the
    // name becomes COPY.
    QTest::newRow("replace") << 1 << QByteArrayList{"1031", "1113"} << QByteArray("COPY");
    QTest::newRow("skip") << 2 << QByteArrayList{"1031", "1113"} << QByteArray("POPORING");
    QTest::newRow("cancel") << -1 << QByteArrayList{"1031", "1113"} << QByteArray("POPORING");
}

void tst_WholeDbFiles::pastedIdsThatClash()
{
    QFETCH(int, answer);
    QFETCH(QByteArrayList, ids);
    QFETCH(QByteArray, name1031);
    auto b = startOn(u"b/mob_db.txt"_qs, serverB());
    QVERIFY(b);
    QStringList offered;
    // The handler stands in for the dialog. It keeps the choices offered, so the check for three
    // of them also proves that the question was asked.
    DialogHooks::setChoiceHandler([&](const QString &, const QString &, const QStringList &items, int) {
        offered = items;
        return answer < 0 ? QString() : items.at(answer);
    });
    // setText replaces the whole clipboard with plain text, so this paste goes by the text and not
    // by copied bytes.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(line("1031", "COPY")));
    MainWindowFixture::monsterList(*b).selectRow(1);
    pressOnList(*b, Qt::Key_V);
    QCOMPARE(offered.size(), 3);
    QByteArrayList now;
    for (qsizetype row = 1; row <= b->document().rows().count(); ++row)
        now.append(b->document().rows().text(row).toByteArray());
    QCOMPARE(now, ids);
    QCOMPARE(b->document().rows().cell(1, 1), QByteArrayView(name1031));
    QCOMPARE(b->document().isModified(), answer == 0 || answer == 1);
}

void tst_WholeDbFiles::pasteRefusesWhatIsNoRecord()
{
    auto b = startOn(u"b/mob_db.txt"_qs, serverB());
    QVERIFY(b);
    QGuiApplication::clipboard()->setText(u"Hello, world"_qs);
    pressOnList(*b, Qt::Key_V);
    QCOMPARE(m_fixture.messages.size(), 1);
    // The text is split at its comma, which makes two fields.
    QCOMPARE(m_fixture.messages[0].informative,
             u"Line 1 of the pasted text is not a monster record: it has 2 fields."_qs);
    QVERIFY(!b->document().isModified());
    // A line from a file of another layout is no record of this one.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(line("1200", "X") + ",1,2"));
    pressOnList(*b, Qt::Key_V);
    QCOMPARE(m_fixture.messages.size(), 2);
    QCOMPARE(b->document().rows().count(), 2);
}

void tst_WholeDbFiles::itemDatabaseBesideTheFile()
{
    const QDir dir(m_fixture.dir().path());
    // The monster file goes into re, one folder below the item database, so the search has to look
    // in the folder above as well.
    QVERIFY(dir.mkpath(u"server/db/re"_qs));
    QVERIFY(TestFiles::write(dir.filePath(u"server/db/item_db.txt"_qs), "909,Jellopy,Jellopy\n"));
    auto window = startOn(u"server/db/re/mob_db.txt"_qs, serverA());
    QVERIFY(window);
    const QString found =
        QDir::toNativeSeparators(QFileInfo(dir.filePath(u"server/db/item_db.txt"_qs)).absoluteFilePath());
    QCOMPARE(label(*window, "lblItemDatabase"), u"item_db.txt"_qs);
    QCOMPARE(child<QLabel>(window.get(), "lblItemDatabase")->toolTip(), u"Item database: "_qs + found);
    // The editor names items from it.
    MainWindowFixture::monsterList(*window).selectRow(1);
    window->btnModify_Click();
    propertyBox(window->editor(), 29)->setText(u"909"_qs);
    // The name is waited for, as it need not appear at once after the ID is set.
    QTRY_VERIFY(child<QLabel>(window->editor(), "lblItemName29")->text().startsWith(u"Jel"_qs));
    QTest::mouseClick(child<QPushButton>(window->editor(), "btnCancel"), Qt::LeftButton);

    // A file with none beside it: the configuration's.
    QVERIFY(window->openFile(m_fixture.writeDatabase(serverB(), u"other.txt"_qs)));
    QVERIFY(child<QLabel>(window.get(), "lblItemDatabase")
                ->toolTip()
                .startsWith(u"Item database from the configuration: "_qs));
}

void tst_WholeDbFiles::openRecentKeepsItemDatabaseAndCodePage()
{
    auto window = startOn(u"first/mob_db.txt"_qs, serverA());
    QVERIFY(window);
    const QString first = window->document().mdbLoc();
    const QString chosen = m_fixture.writeDatabase("909,Jellopy,Jellopy\n", u"chosen_items.txt"_qs);
    // Stands in for the file dialog and always gives the item file written above.
    DialogHooks::setOpenFileHandler([&](const QString &, const QString &, const QString &) { return chosen; });
    action(*window, "actionOpenItemDatabase")->trigger();
    QCOMPARE(label(*window, "lblItemDatabase"), u"chosen_items.txt"_qs);
    // Picks the code page by part of its name, whatever its place in the list. If none matched,
    // the empty answer would show up in the encoding check below.
    DialogHooks::setChoiceHandler([](const QString &, const QString &, const QStringList &items, int) {
        for (const QString &item : items)
            if (item.contains(u"1252"_qs))
                return item;
        return QString();
    });
    action(*window, "actionReopenWithCodePage")->trigger();
    QCOMPARE(window->document().encodingName(), u"windows-1252"_qs);

    // The item database chosen belongs to the first file, so the second goes back to the
    // configuration's.
    QVERIFY(window->openFile(m_fixture.writeDatabase(serverB(), u"second.txt"_qs)));
    QVERIFY(child<QLabel>(window.get(), "lblItemDatabase")
                ->toolTip()
                .startsWith(u"Item database from the configuration: "_qs));

    QMenu *recent = child<QMenu>(window.get(), "menuRecent");
    // The entries are read only after aboutToShow, the signal a menu sends before it opens.
    QMetaObject::invokeMethod(recent, "aboutToShow");
    QAction *again = nullptr;
    // Only the end of the entry's text is compared, so anything in front of the path does not
    // matter.
    for (QAction *entry : recent->actions())
        if (entry->text().endsWith(QDir::toNativeSeparators(QFileInfo(first).absoluteFilePath())))
            again = entry;
    QVERIFY(again);
    again->trigger();
    QCOMPARE(window->document().mdbLoc(), first);
    // Neither dialog action runs again here, so both choices come back with the entry itself.
    QCOMPARE(window->document().encodingName(), u"windows-1252"_qs);
    QCOMPARE(label(*window, "lblItemDatabase"), u"chosen_items.txt"_qs);
}

QTEST_MAIN(tst_WholeDbFiles)
#include "tst_wholedbfiles.moc"
