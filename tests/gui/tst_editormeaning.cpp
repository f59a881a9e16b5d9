/*
 * Drives a real frmEditor over a MonsterDocument loaded from a file of one record. A test calls
 * modify() to load the record and open the editor, changes boxes with simulated keys or a chooser,
 * presses Okay, and mostly compares the saved list with the bytes it expects. Message boxes never
 * appear: the handler set in init() notes their text in m_asked and replies with m_answer, so the
 * answer has to be set before okay().
 */
#include "editor/frmeditor.h"

#include "document/monsterdocument.h"

#include "monster_db/recordlayout.h"
#include "rows/liststore.h"
#include "widgets/dialoghooks.h"

#include "support/controls.h"
#include "support/files.h"
#include "support/listfiles.h"
#include "support/problemfixture.h"
#include "support/usersettings.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QtTest>

namespace {

// Field numbers of the Athena layout, counted from 0. In the eAthena record below, Element and
// Mode stand one field later, so its test looks fields up by name instead.
constexpr int HP = 4, Element = 23, Mode = 24, Drop1per = 30;

// An eAthena record: its mode in hex, its Element at field 24, Mode at 25.
const QByteArray eAthenaRecord = "1002,PORING,Poring,Poring,1,50,0,2,1,1,7,10,0,5,1,1,1,0,6,30,10,12,1,3,21,0x0083,400,"
                                 "1872,672,480,0,0,0,0,0,0,0,0,909,7000,1202,100,938,400,512,1000,713,1500,741,5,619,"
                                 "20,0,0,0,0,4001,20\n";

} // namespace

// The real editor with its meanings: what a box shows beside its number, Okay's question
// on what does not fit, and the choosers' values reaching the row through Okay.
class tst_EditorMeaning : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void meaningsOfTheMonster();
    void okayAsksBeforeWritingUnfitText_data();
    void okayAsksBeforeWritingUnfitText();
    void chosenElementReachesTheRow();
    void hexModeOfAnotherLayoutKeepsItsForm();

private:
    void modify(const QByteArray &file, const RecordLayout &layout = RecordLayout::athena());
    QLineEdit *box(int k) const { return propertyBox(m_editor.get(), k); }
    // Selects the old text first, so that the keys replace it rather than add to it.
    void typeInto(int k, const QString &text)
    {
        box(k)->setFocus();
        box(k)->selectAll();
        QTest::keyClicks(box(k), text);
    }
    void okay() { QTest::mouseClick(child<QPushButton>(m_editor.get(), "btnOkay"), Qt::LeftButton); }

    QTemporaryDir m_folder;
    std::unique_ptr<MonsterDocument> m_document;
    // Points into m_document, so it holds only as long as that document; modify() sets it anew.
    ListStore *m_list = nullptr;
    // Declared after m_document, on which it is built, so that it is also destroyed first.
    std::unique_ptr<frmEditor> m_editor;
    QStringList m_asked;
    // Not reset by init(): a test that expects a question sets it before okay().
    QMessageBox::StandardButton m_answer = QMessageBox::No;
};

void tst_EditorMeaning::init()
{
    clearUserSettings();
    m_asked.clear();
    DialogHooks::setMessageHandler([this](const DialogHooks::Message &message) {
        m_asked.append(message.text);
        return m_answer;
    });
}

void tst_EditorMeaning::cleanup()
{
    // The editor works on the document and has to go before it.
    m_editor.reset();
    m_document.reset();
    DialogHooks::setMessageHandler({});
}

void tst_EditorMeaning::modify(const QByteArray &file, const RecordLayout &layout)
{
    m_document = std::make_unique<MonsterDocument>();
    m_list = &m_document->rows();
    const QString path = m_folder.filePath(QStringLiteral("mob_db.txt"));
    QVERIFY(TestFiles::write(path, file));
    QVERIFY(m_document->load(path, {}, General::LayoutChoice{RecordLayout::builtIn(), layout.name}).ok);
    // The tests address boxes by field number, so a file read under another layout would have them
    // type into the wrong ones.
    QCOMPARE(m_document->recordLayout().name, layout.name);
    m_editor = std::make_unique<frmEditor>(*m_document);
    m_editor->Modify(1);
    // Focus and key events need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void tst_EditorMeaning::meaningsOfTheMonster()
{
    // Only the drop chance is given here; Element and Mode keep the fixture's own values. 5500 is
    // in hundredths of a percent, hence 55.00%.
    modify(ProblemFixture::record(1001, {{Drop1per, "5500"}}) + "\n");
    QCOMPARE(box(Drop1per)->text(), QStringLiteral("5500"));
    QCOMPARE(box(Drop1per)->toolTip(), QStringLiteral("55.00%"));
    QCOMPARE(box(Element)->toolTip(), QStringLiteral("Water 1"));
    QCOMPARE(box(Mode)->toolTip(), QStringLiteral("can move, looter, can attack"));
    const QLabel *elementHint = child<QLabel>(m_editor.get(), QStringLiteral("lblMeaning%1").arg(Element));
    // Needed for the next check, since any string starts with an empty one.
    QVERIFY(!elementHint->text().isEmpty());
    // The label may be cut short with an ellipsis (U+2026); what is left without it must begin the
    // full meaning.
    QVERIFY(QStringLiteral("Water 1").startsWith(elementHint->text().remove(QChar(0x2026))));
}

void tst_EditorMeaning::okayAsksBeforeWritingUnfitText_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("no: nothing written") << int(QMessageBox::No) << false;
    QTest::newRow("yes: written as typed") << int(QMessageBox::Yes) << true;
}

void tst_EditorMeaning::okayAsksBeforeWritingUnfitText()
{
    QFETCH(int, answer);
    QFETCH(bool, written);
    const QByteArray file = ProblemFixture::record(1001) + "\n";
    modify(file);
    typeInto(HP, QStringLiteral("abc"));
    QVERIFY(child<QAction>(m_editor.get(), QStringLiteral("actUnfit%1").arg(HP))->isVisible());
    m_answer = QMessageBox::StandardButton(answer);
    okay();
    // Comparing the whole list also proves that the question came exactly once.
    QCOMPARE(m_asked, QStringList{QStringLiteral("HP holds \"abc\", which is not a whole number. Write it anyway?")});
    // After No the editor stays open for mending the text; after Yes it closes.
    QCOMPARE(m_editor->isVisible(), !written);
    QCOMPARE(ListFiles::save(*m_list), written ? ProblemFixture::record(1001, {{HP, "abc"}}) + "\n" : file);
}

void tst_EditorMeaning::chosenElementReachesTheRow()
{
    modify(ProblemFixture::record(1001) + "\n");
    box(Element)->setFocus();
    QTest::keyClick(box(Element), Qt::Key_F4);
    QMenu *menu = child<QMenu>(m_editor.get(), QStringLiteral("mnuChoose%1").arg(Element));
    for (QAction *action : menu->actions())
        if (action->text() == QLatin1String("23 Fire 1"))
            action->trigger();
    // Triggering an action from code leaves the popup open, so it is closed by hand before Okay is
    // clicked.
    menu->close();
    QCOMPARE(box(Element)->text(), QStringLiteral("23"));
    okay();
    // 23 fits the field, so Okay writes it without a question.
    QVERIFY(m_asked.isEmpty());
    QCOMPARE(ListFiles::save(*m_list), ProblemFixture::record(1001, {{Element, "23"}}) + "\n");
}

// eAthena writes its mode in hex: a flag chosen keeps it so, at its own field.
void tst_EditorMeaning::hexModeOfAnotherLayoutKeepsItsForm()
{
    const std::optional<RecordLayout> eathena = RecordLayout::find(u"eAthena", RecordLayout::builtIn());
    QVERIFY(eathena);
    const int mode = eathena->fieldNamed(u"Mode");
    QCOMPARE(mode, 25);
    modify(eAthenaRecord, *eathena);
    QCOMPARE(box(mode)->text(), QStringLiteral("0x0083"));
    box(mode)->setFocus();
    QTest::keyClick(box(mode), Qt::Key_Down, Qt::AltModifier);
    QWidget *bits = child<QWidget>(m_editor.get(), QStringLiteral("frmChoose%1").arg(mode));
    // Bit 2 is worth 4: 0x0083 + 4 = 0x0087, with the prefix and the four digits kept.
    child<QCheckBox>(bits, "chkModeBit2")->toggle(); // aggressive
    bits->close();
    QCOMPARE(box(mode)->text(), QStringLiteral("0x0087"));
    // A second edit, in a plain decimal field, shows that both land in their own columns of this
    // layout.
    typeInto(eathena->fieldNamed(u"LV"), QStringLiteral("5"));
    okay();
    QVERIFY(m_asked.isEmpty());
    QByteArray expected = eAthenaRecord;
    expected.replace("0x0083", "0x0087");
    // The neighbouring fields are part of the pattern so that only the level changes, not some
    // other 1 in the record.
    expected.replace("Poring,1,50", "Poring,5,50");
    QCOMPARE(ListFiles::save(*m_list), expected);
}

QTEST_MAIN(tst_EditorMeaning)
#include "tst_editormeaning.moc"
