/*
 * Tests FieldMeanings without the editor around it. init() builds a plain window with one line
 * edit for each field of the Athena layout and attaches the meanings to them. The tests then type
 * into boxes or open their choosers, and find the hint labels, marks, menus and mode panels by
 * object names that end in the field number. confirmWrite() is called directly, with a message
 * handler that answers in place of a dialog.
 */
#include "editor/boxhint.h"
#include "editor/fieldmeaning.h"
#include "editor/valuechooser.h"
#include "monster_db/recordlayout.h"
#include "widgets/dialoghooks.h"

#include "support/controls.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include <memory>

namespace {

// The Athena layout's boxes that the tests type in, named as the editor names them.
constexpr int LV = 3, HP = 4, Scale = 21, Race = 22, Element = 23, Mode = 24, Drop1id = 29, Drop1per = 30;

} // namespace

// The editor's boxes beside their meaning: names and percentages as the user types, the
// mark of text that does not fit, Okay's question, and the choosers writing back in form.
class tst_FieldMeaning : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void meaningBesideText_data();
    void meaningBesideText();
    void unfitTextIsMarked();
    void okayAsksOnceNamingTheFields();
    void chooserWritesInTheFieldsForm_data();
    void chooserWritesInTheFieldsForm();
    void modeBitsWriteInTheFieldsForm();
    void unnamedModeBitsStay();

private:
    QLineEdit *box(int k) { return propertyBox(m_window.get(), k); }
    void chooseValue(int k, const QString &entry);
    QString hint(int k) { return child<QLabel>(m_window.get(), QStringLiteral("lblMeaning%1").arg(k))->text(); }
    QAction *mark(int k) { return child<QAction>(m_window.get(), QStringLiteral("actUnfit%1").arg(k)); }

    std::unique_ptr<QWidget> m_window;
    // Handed out by attach() for the current window; the test does not delete it and uses it only
    // while m_window stands.
    FieldMeanings *m_meanings = nullptr;
};

void tst_FieldMeaning::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(1000, 400);
    const RecordLayout &layout = RecordLayout::athena();
    QList<QLineEdit *> boxes;
    for (int k = 0; k < layout.count(); ++k) {
        auto *edit = new QLineEdit(m_window.get());
        edit->setObjectName(QStringLiteral("txtProperty%1").arg(k));
        // Six boxes to a row, with gaps so that none overlap. Mode, number 24, gets column 0 of
        // row 4, that is x 10 and y 130; the sixth column ends at 995, inside the window's 1000.
        edit->setGeometry(10 + 165 * (k % 6), 10 + 30 * (k / 6), 160, 24);
        boxes.append(edit);
    }
    // The position of a box in the list is its field number, so the list has to be complete and in
    // layout order.
    m_meanings = FieldMeanings::attach(m_window.get(), boxes, layout);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_FieldMeaning::cleanup()
{
    // okayAsksOnceNamingTheFields() installs a handler that refers to its own local variables.
    // These are gone once it returns, so the handler must not outlive the test.
    DialogHooks::setMessageHandler({});
    m_window.reset();
}

void tst_FieldMeaning::meaningBesideText_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meaning");

    QTest::newRow("chance") << Drop1per << QStringLiteral("5500") << QStringLiteral("55.00%");
    QTest::newRow("size") << Scale << QStringLiteral("1") << QStringLiteral("Medium");
    QTest::newRow("race") << Race << QStringLiteral("7") << QStringLiteral("Demi-Human");
    QTest::newRow("element") << Element << QStringLiteral("23") << QStringLiteral("Fire 1");
    // 0x81 is bits 0 and 7, and so two names.
    QTest::newRow("mode") << Mode << QStringLiteral("0x81") << QStringLiteral("can move, can attack");
    QTest::newRow("empty") << Element << QString() << QString();
    // A number outside the element table is treated as unfit: the hint stays empty instead of
    // showing a wrong name.
    QTest::newRow("unfit shows no meaning") << Element << QStringLiteral("95") << QString();
}

void tst_FieldMeaning::meaningBesideText()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, meaning);
    box(field)->setFocus();
    // Typed key by key, as a user would. The empty row sends no keys and checks the box as it
    // starts out.
    QTest::keyClicks(box(field), text);
    // The raw text stays; the meaning stands beside it, and whole in the tooltip.
    QCOMPARE(box(field)->text(), text);
    const QString shown = hint(field);
    QCOMPARE(shown.isEmpty(), meaning.isEmpty());
    // Without a meaning the tooltip is not compared: for unfit text it holds the complaint
    // instead, which unfitTextIsMarked() checks.
    if (meaning.isEmpty())
        return;
    // Cut short with "…" where the box has no room for all of it.
    QVERIFY2(meaning.startsWith(shown.endsWith(QChar(0x2026)) ? shown.chopped(1) : shown), qPrintable(shown));
    QCOMPARE(box(field)->toolTip(), meaning);
}

void tst_FieldMeaning::unfitTextIsMarked()
{
    // Taken before anything is typed, to prove later that the box returns to exactly this colour.
    const QColor normal = box(HP)->palette().color(QPalette::Text);
    QTest::keyClicks(box(HP), QStringLiteral("abc"));
    const QString said = QStringLiteral("HP holds \"abc\", which is not a whole number.");
    QVERIFY(mark(HP)->isVisible());
    QCOMPARE(mark(HP)->toolTip(), said);
    QCOMPARE(box(HP)->toolTip(), said);
    QCOMPARE(box(HP)->accessibleDescription(), said);
    QCOMPARE(box(HP)->palette().color(QPalette::Text), BoxHint::markColour(m_window->palette()));
    // If the two colours were the same, the colour checks here would pass without any mark.
    QVERIFY(normal != BoxHint::markColour(m_window->palette()));

    // Mended while typing, the mark goes.
    box(HP)->clear();
    QTest::keyClicks(box(HP), QStringLiteral("50"));
    QVERIFY(!mark(HP)->isVisible());
    QCOMPARE(box(HP)->palette().color(QPalette::Text), normal);
    // A fitting HP has no name or percentage to show, so the tooltip ends up empty.
    QCOMPARE(box(HP)->toolTip(), QString());

    // An item box takes the icon only: its item name says the rest.
    QTest::keyClicks(box(Drop1id), QStringLiteral("x1"));
    QVERIFY(mark(Drop1id)->isVisible());
    QCOMPARE(box(Drop1id)->toolTip(), QString());
}

void tst_FieldMeaning::okayAsksOnceNamingTheFields()
{
    QStringList asked;
    QMessageBox::StandardButton answer = QMessageBox::No;
    // Captures by reference, so a later change of answer takes effect without installing the
    // handler again.
    DialogHooks::setMessageHandler([&](const DialogHooks::Message &message) {
        asked.append(message.text);
        return answer;
    });
    // All boxes are still empty, and empty text raises no question.
    QVERIFY(m_meanings->confirmWrite(m_window.get(), QStringLiteral("Editor")));
    QVERIFY(asked.isEmpty());

    QTest::keyClicks(box(HP), QStringLiteral("abc"));
    QVERIFY(!m_meanings->confirmWrite(m_window.get(), QStringLiteral("Editor")));
    QCOMPARE(asked, QStringList{QStringLiteral("HP holds \"abc\", which is not a whole number. Write it anyway?")});

    asked.clear();
    QTest::keyClicks(box(LV), QStringLiteral("-5"));
    QTest::keyClicks(box(Drop1per), QStringLiteral("12000"));
    answer = QMessageBox::Yes;
    QVERIFY(m_meanings->confirmWrite(m_window.get(), QStringLiteral("Editor")));
    QCOMPARE(asked.size(), 1);
    // One question covers all three fields, listed in the order of the layout (3, 4, 30) and not
    // in the order typed, where HP came first. 12000 hundredths of a percent make 120.00%.
    QCOMPARE(asked.first(), QStringLiteral("LV holds \"-5\", which is below 1.\n"
                                           "HP holds \"abc\", which is not a whole number.\n"
                                           "Drop1per holds \"12000\", which is above 10,000, a chance of 120.00%.\n\n"
                                           "Write them anyway?"));

    // What the monster held when it was read is not asked about again, though marked.
    m_meanings->takeAsRead();
    asked.clear();
    QVERIFY(m_meanings->confirmWrite(m_window.get(), QStringLiteral("Editor")));
    QVERIFY(asked.isEmpty());
    QVERIFY(mark(HP)->isVisible());
    // Takes the c off "abc". The text now differs from what was taken as read, so HP is asked
    // about again, while LV and Drop1per, still unchanged, are not mentioned.
    QTest::keyClick(box(HP), Qt::Key_Backspace);
    answer = QMessageBox::No;
    QVERIFY(!m_meanings->confirmWrite(m_window.get(), QStringLiteral("Editor")));
    QCOMPARE(asked, QStringList{QStringLiteral("HP holds \"ab\", which is not a whole number. Write it anyway?")});
}

// Opens the chooser of box k with Alt+Down and picks the entry with exactly this text; fails the
// test if there is none.
void tst_FieldMeaning::chooseValue(int k, const QString &entry)
{
    box(k)->setFocus();
    QTest::keyClick(box(k), Qt::Key_Down, Qt::AltModifier);
    QMenu *menu = child<QMenu>(m_window.get(), QStringLiteral("mnuChoose%1").arg(k));
    QVERIFY(menu->isVisible());
    for (QAction *action : menu->actions())
        if (action->text() == entry) {
            action->trigger();
            // trigger() does not close the menu as a click would.
            menu->close();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no entry %1").arg(entry)));
}

void tst_FieldMeaning::chooserWritesInTheFieldsForm_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("entries");

    QTest::newRow("size") << Scale << QStringLiteral("1") << QStringLiteral("2 Large") << QStringLiteral("2") << 3;
    QTest::newRow("race empty") << Race << QString() << QStringLiteral("9 Dragon") << QStringLiteral("9") << 10;
    // The new number takes over the form of the old text: here the blanks around it, in the next
    // row the width of three digits, so 89 becomes 089. Text that is no number has no form to
    // keep, and the plain number replaces it.
    QTest::newRow("element with blanks") << Element << QStringLiteral(" 23 ") << QStringLiteral("21 Water 1")
                                         << QStringLiteral(" 21 ") << 40;
    QTest::newRow("element zero-padded") << Element << QStringLiteral("023") << QStringLiteral("89 Undead 4")
                                         << QStringLiteral("089") << 40;
    QTest::newRow("not a number") << Race << QStringLiteral("x") << QStringLiteral("0 Formless") << QStringLiteral("0")
                                  << 10;
}

void tst_FieldMeaning::chooserWritesInTheFieldsForm()
{
    QFETCH(int, field);
    QFETCH(QString, before);
    QFETCH(QString, entry);
    QFETCH(QString, after);
    QFETCH(int, entries);
    // setText() also clears the box's undo history, so the undo below can take back nothing but
    // the choice.
    box(field)->setText(before);
    chooseValue(field, entry);
    QCOMPARE(box(field)->text(), after);
    QCOMPARE(child<QMenu>(m_window.get(), QStringLiteral("mnuChoose%1").arg(field))->actions().size(), entries);
    // The choice is an edit of the box: its undo takes it back.
    box(field)->undo();
    QCOMPARE(box(field)->text(), before);
}

void tst_FieldMeaning::modeBitsWriteInTheFieldsForm()
{
    struct Case {
        const char *before;
        int bit;
        const char *after;
    };
    // Toggling adds or takes away the value of the bit: 0x0081 + 2 = 0x0083, 0X00C1 - 0x80 =
    // 0X0041, 129 + 32 = 161. Hex keeps its digits and the case of its X, decimal stays decimal,
    // and an empty box counts as 0 and gets a decimal number.
    for (const Case &c : {Case{"0x0081", 1, "0x0083"}, Case{"0X00C1", 7, "0X0041"}, Case{"129", 5, "161"},
                          Case{"", 0, "1"}}) {
        box(Mode)->setText(QString::fromLatin1(c.before));
        box(Mode)->setFocus();
        QTest::keyClick(box(Mode), Qt::Key_F4);
        QWidget *bits = child<QWidget>(m_window.get(), QStringLiteral("frmChoose%1").arg(Mode));
        QVERIFY(bits->isVisible());
        child<QCheckBox>(bits, QStringLiteral("chkModeBit%1").arg(c.bit))->toggle();
        QCOMPARE(box(Mode)->text(), QString::fromLatin1(c.after));
        // Closed so that the next case opens the panel afresh on its own text.
        bits->close();
    }
}

// A bit no server of the layout names shows as "bit N" and stays set.
void tst_FieldMeaning::unnamedModeBitsStay()
{
    // Bits 25, 7 and 0.
    box(Mode)->setText(QStringLiteral("0x2000081"));
    QTest::keyClick(box(Mode), Qt::Key_F4);
    QWidget *bits = child<QWidget>(m_window.get(), QStringLiteral("frmChoose%1").arg(Mode));
    QCheckBox *bit25 = child<QCheckBox>(bits, "chkModeBit25");
    QVERIFY(bit25->isChecked());
    QVERIFY(bit25->text().endsWith(QLatin1String("bit 25")));
    // Bit 26 is not set in this text, so it gets no check box.
    QVERIFY(!childOrNull<QCheckBox>(bits, "chkModeBit26"));
    child<QCheckBox>(bits, "chkModeBit0")->toggle();
    // Only bit 0 goes. Were the number rebuilt from the named bits alone, bit 25 would be lost and
    // 0x80 left.
    QCOMPARE(box(Mode)->text(), QStringLiteral("0x2000080"));
    bits->close();
}

QTEST_MAIN(tst_FieldMeaning)
#include "tst_fieldmeaning.moc"
