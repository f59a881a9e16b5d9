/*
 * Drives the editor window through its boxes and buttons against an in-memory monster list and
 * then checks the bytes stored there. A typical test fills the document's row store, opens a row
 * with Modify, types, presses Okay or Cancel, and compares rows, box texts and change signals. A
 * handler installed before each test collects the messages, so no test waits for a user and the
 * messages can be counted. Rows count from 1, while fields, boxes and item buttons count from 0. A
 * full record has 55 fields: the ID and 54 sub-items.
 */
#include "document/monsterdocument.h"
#include "editor/frmeditor.h"
#include "list_view/listview.h"
#include "support/listfiles.h"
#include "support/storeedits.h"

#include "editor/okayrule.h"
#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "rows/liststore.h"
#include "support/controls.h"
#include "support/usersettings.h"
#include "widgets/controls.h"
#include "widgets/dialoghooks.h"

#include <QBuffer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

// The editor window: its layout, and Modify, Okay and Cancel against a real monster list.
class tst_frmEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void okayRule_data();
    void okayRule();
    void okayRefusesSeparators_data();
    void editKeepsUntouchedBytes();
    void okayRefusesSeparators();

    void window();
    void boxesAndLabels();
    void boxPixels_data();
    void boxPixels();
    void itemButtons_data();
    void itemButtons();
    void itemButtonCallsHook();
    void okayAndCancelButtons();
    void focusOrder();

    void modifyFillsBoxes();
    void modifyDecodesTheListCodePage();
    void modifyWithEmptyList();
    void okayWritesThatRowOnly();
    void okayWithoutChangesLeavesListUntouched();
    void readOnlyBoxes();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void keysPressNothing_data();
    void keysPressNothing();
    void closedWindowReopensEmpty();
    void secondModifyRefills();
    void otherRowSelectedAfterModify();
    void reloadAfterModify_data();
    void reloadAfterModify();
    void encoding_data();
    void encoding();
    void untouchedBoxKeepsItsBytes();

private:
    // Messages caught since the last init(), which empties the list, so a count covers one test or
    // one data row.
    QList<DialogHooks::Message> m_messages;
};

namespace {

using Typing = QMap<int, QString>; // box -> the text the user leaves in it

// Builds a full record whose numbers tell row and column apart: field k holds id * 100 + k, so
// field 3 of row 2 is 203 and field 31 of row 1 is 131. A value written to the wrong place
// therefore shows up in a comparison.
QByteArrayList completeRow(int id)
{
    QByteArrayList fields = {QByteArray::number(id), "NAME_" + QByteArray::number(id),
                             "JName " + QByteArray::number(id)};
    for (int k = 3; k < MonsterFields::Count; ++k)
        fields.append(QByteArray::number(id * 100 + k));
    return fields;
}

// A row of `subItems` sub-items whose last field is `last`.
QByteArrayList shortRow(int id, int subItems, const QByteArray &last)
{
    // The ID is not a sub-item, so 30 sub-items make 31 fields and `last` lands in field 30.
    QByteArrayList fields = completeRow(id).mid(0, subItems + 1);
    fields.last() = last;
    return fields;
}

// Gives the shape a short row has after Okay has grown it. The list is taken by value, so the
// caller's row stays as it was; a row that is already full comes back unchanged.
QByteArrayList withEmptyFieldsUpTo55(QByteArrayList fields)
{
    while (fields.size() < MonsterFields::Count)
        fields.append(QByteArray());
    return fields;
}

// The row needs at least one field, since the first creates the row and the others become its
// sub-items 1 and up. Empty fields are set too: a row ending in an empty field 30 still counts 30
// sub-items.
void addRow(ListStore &list, const QByteArrayList &fields)
{
    const qsizetype row = StoreEdits::add(list, fields.first());
    for (int j = 1; j < fields.size(); ++j)
        StoreEdits::setCell(list, row, j, fields[j]);
}

using ListFiles::rowFields;

// A snapshot of all rows for comparing before and after. Comparing whole lines also catches a row
// that gained or lost empty fields, not just changed values.
QByteArrayList allLines(const ListStore &list)
{
    QByteArrayList lines;
    for (qsizetype row = 1; row <= list.count(); ++row)
        lines.append(list.line(row).toByteArray());
    return lines;
}

// Returns 55 texts whatever the length of the open row, so an index into the result is a box
// number.
QStringList boxTexts(const frmEditor &editor)
{
    QStringList texts;
    for (int k = 0; k < MonsterFields::Count; ++k)
        texts.append(propertyBox(&editor, k)->text());
    return texts;
}

// Replaces a box's text the way a user does: select all, delete, type. Characters with
// no key of their own arrive as an input method would send them.
void typeInto(QLineEdit *box, const QString &text)
{
    // With an empty `text` the Delete key is the only edit, which is how a test empties a box.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void load(ListStore &list, const QByteArray &bytes, const QString &encoding = {})
{
    const DatabaseReader::LoadResult result = ListFiles::load(list, bytes, encoding);
    QVERIFY2(result.ok, qPrintable(result.error));
}

// Every file starts with a comment line that does not become a row, so the first entry of `rows`
// is row 1. With no rows the file holds just that line and loads as an empty list.
QByteArray fileOf(const QList<QByteArrayList> &rows)
{
    QByteArray file = "// ID,Name,JName,...\r\n";
    for (const QByteArrayList &row : rows)
        file += row.join(',') + "\r\n";
    return file;
}

} // namespace

void tst_frmEditor::initTestCase()
{
    // Runs once, ahead of the first init().
    isolateUserSettings();
}

void tst_frmEditor::init()
{
    clearUserSettings();
    m_messages.clear();
    // Answers Ok at once and keeps the message for the test to inspect. A real message box would
    // wait in its own event loop for somebody to press a button.
    DialogHooks::setMessageHandler([this](const DialogHooks::Message &message) {
        m_messages.append(message);
        return QMessageBox::Ok;
    });
}

void tst_frmEditor::cleanup()
{
    // The handler captures this object, so it is taken out again after each test.
    DialogHooks::setMessageHandler({});
}

// The rows pin down when Okay lengthens a record. If box pCount or a box above it holds text, the
// row ends up with 54 sub-items, the new ones empty; otherwise it keeps its length. pCount is the
// number of sub-items the row had when it was opened.
void tst_frmEditor::okayRule_data()
{
    QTest::addColumn<QByteArrayList>("row");
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<QByteArrayList>("expected");

    QByteArrayList edited = completeRow(7);
    edited[3] = "99";
    QTest::newRow("complete row, one box changed") << completeRow(7) << Typing{{3, u"99"_s}} << edited;
    QTest::newRow("complete row, nothing changed") << completeRow(7) << Typing{} << completeRow(7);

    // Nothing is typed here. Box 30 already holds "10" and pCount is 30, so Okay alone adds the 24
    // empty fields 31 to 54.
    QTest::newRow("30 sub-items, field 30 set: grows to 54")
        << shortRow(7, 30, "10") << Typing{} << withEmptyFieldsUpTo55(shortRow(7, 30, "10"));
    QTest::newRow("30 sub-items, field 30 and the rest empty: stays 30")
        << shortRow(7, 30, "") << Typing{} << shortRow(7, 30, "");
    // Box 29 lies below pCount, so a change there is written without lengthening the row.
    QByteArrayList box29 = shortRow(7, 30, "");
    box29[29] = "512";
    QTest::newRow("30 sub-items, field 30 empty, box 29 changed: stays 30")
        << shortRow(7, 30, "") << Typing{{29, u"512"_s}} << box29;
    // The decision looks at what the boxes hold when Okay is pressed, not at the stored row: field
    // 30 was "10", but its box is empty by then.
    QTest::newRow("30 sub-items, the user empties field 30: stays 30")
        << shortRow(7, 30, "10") << Typing{{30, u""_s}} << shortRow(7, 30, "");

    QByteArrayList typed40 = withEmptyFieldsUpTo55(shortRow(7, 30, ""));
    typed40[40] = "2500";
    QTest::newRow("30 sub-items, the user types into box 40: grows to 54")
        << shortRow(7, 30, "") << Typing{{40, u"2500"_s}} << typed40;

    // With an ID alone pCount is 0, so the ID box itself takes part in the decision. "1002" makes
    // the row grow, and an empty ID does not.
    QTest::newRow("only an ID: grows to 54") << QByteArrayList{"1002"} << Typing{} << withEmptyFieldsUpTo55({"1002"});
    QTest::newRow("only an empty ID: stays as it is") << QByteArrayList{""} << Typing{} << QByteArrayList{""};
    QByteArrayList emptyId = withEmptyFieldsUpTo55({""});
    emptyId[5] = "3";
    QTest::newRow("only an empty ID, box 5 typed: grows to 54") << QByteArrayList{""} << Typing{{5, u"3"_s}} << emptyId;
}

void tst_frmEditor::okayRefusesSeparators_data()
{
    QTest::addColumn<QByteArrayList>("row");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("field");
    QTest::newRow("a comma") << completeRow(7) << 29 << QStringLiteral("501,502") << QStringLiteral("Drop1id");
    // Box 31 lies just past this row's last field, 30, so the check has to reach boxes the stored
    // row has no field for.
    QTest::newRow("a lone comma in a short row")
        << shortRow(7, 30, "") << 31 << QStringLiteral(",") << QStringLiteral("Drop2id");
    // Written as it stands, this would end the record after an HP of 5 and start another one with
    // the ID 1002.
    QTest::newRow("a line break that would forge a record")
        << completeRow(7) << 4 << QStringLiteral("5\r\n1002,EVIL") << QStringLiteral("HP");
    QTest::newRow("a CR alone") << completeRow(7) << 2 << QStringLiteral("a\rb") << QStringLiteral("JName");
    // Box 54 is the last one, so this also shows that the check runs to the end of the record.
    QTest::newRow("an LF alone") << completeRow(7) << 54 << QStringLiteral("\n") << QStringLiteral("MVP3per");
}

// A comma or a line end would split the record when the file is read again: Okay says so,
// names the field, writes nothing and stays open with the boxes as they are.
void tst_frmEditor::okayRefusesSeparators()
{
    QFETCH(QByteArrayList, row);
    QFETCH(int, box);
    QFETCH(QString, pasted);
    QFETCH(QString, field);
    MonsterDocument document;
    ListStore &monsters = document.rows();
    addRow(monsters, row);
    const QByteArrayList before = allLines(monsters);
    frmEditor editor(document);
    editor.Modify(1);
    QLineEdit *target = propertyBox(&editor, box);
    target->selectAll();
    // Inserts the text in one piece, line breaks included. The comparison after it shows that the
    // box itself kept every character, so it is Okay that has to refuse them.
    target->insert(pasted); // as a paste arrives
    QCOMPARE(target->text(), pasted);
    // Created after Modify and the paste, so it counts only what Okay does to the list.
    QSignalSpy changed(&monsters, &ListStore::rowsChanged);
    QTest::mouseClick(child<QPushButton>(&editor, "btnOkay"), Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].text.contains(field), qPrintable(m_messages[0].text));
    QVERIFY(editor.isVisible());
    QCOMPARE(target->text(), pasted);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(allLines(monsters), before);
}

// The box shows the byte its code page cannot decode as a mark; typing after it keeps the
// byte, and every other byte of the row, as it was.
void tst_frmEditor::editKeepsUntouchedBytes()
{
    MonsterDocument document;
    ListStore &monsters = document.rows();
    QByteArrayList row = completeRow(7);
    // The first two bytes decode to one kana and the last one cannot be decoded, so the box shows
    // two characters for three bytes.
    row[2] = "\x83\x93\xff";
    // This character has a second code in the same code page, so decoding it and encoding it again
    // need not give these two bytes back. Its box is never edited, and the bytes must survive.
    row[5] = "\xed\x40";
    load(monsters, row.join(',') + "\n", QStringLiteral("windows-31j"));
    frmEditor editor(document);
    editor.Modify(1);
    QLineEdit *jname = propertyBox(&editor, 2);
    QCOMPARE(jname->text(), QStringLiteral("ン\uFFFD"));
    QCOMPARE(propertyBox(&editor, 5)->text(), QStringLiteral("纊"));
    jname->setFocus();
    QTest::keyClick(jname, Qt::Key_End);
    QTest::keyClick(jname, 'X');
    QTest::mouseClick(child<QPushButton>(&editor, "btnOkay"), Qt::LeftButton);
    QVERIFY(m_messages.isEmpty());
    // The expected field is the three old bytes plus the typed letter. Encoding the whole box text
    // would have to turn the replacement mark into something else.
    row[2] += 'X';
    QCOMPARE(rowFields(monsters, 1), row);
}

// Checks each case twice: first the rule's two functions on plain data, then the same typing
// through a real window. If only the second half fails, the window's handling is to blame and not
// the rule.
void tst_frmEditor::okayRule()
{
    QFETCH(QByteArrayList, row);
    QFETCH(Typing, typing);
    QFETCH(QByteArrayList, expected);

    // The rule alone, over what the boxes would hold.
    QStringList texts;
    // Boxes past the end of the row start out empty, as they do in a newly opened window.
    for (int k = 0; k < MonsterFields::Count; ++k)
        texts.append(k < row.size() ? QString::fromUtf8(row[k]) : QString());
    for (auto it = typing.cbegin(); it != typing.cend(); ++it)
        texts[it.key()] = it.value();
    QByteArrayList bytes;
    for (const QString &text : texts)
        bytes.append(text.toUtf8());
    // A row of 31 fields gives 30.
    const int pCount = int(row.size()) - 1;
    // The length is decided from the texts and the new row is built from the encoded bytes, so
    // both lists must have one entry per box.
    QCOMPARE(OkayRule::rowAfterOkay(row, bytes, OkayRule::writtenFieldCount(texts, pCount)), expected);

    // The same through the window, on the middle row of three.
    MonsterDocument document;
    ListStore &monsters = document.rows();
    // The neighbours have 54 and 12 sub-items, unlike most of the tested rows. Their lines are
    // compared afterwards, so a write that lands one row off is noticed.
    addRow(monsters, completeRow(1));
    addRow(monsters, row);
    addRow(monsters, shortRow(3, 12, "x"));
    const QByteArrayList before = allLines(monsters);
    frmEditor editor(document);
    editor.Modify(2);
    QCOMPARE(editor.pCount, pCount);
    for (auto it = typing.cbegin(); it != typing.cend(); ++it)
        typeInto(propertyBox(&editor, it.key()), it.value());
    QTest::mouseClick(child<QPushButton>(&editor, "btnOkay"), Qt::LeftButton);

    QVERIFY(m_messages.isEmpty());
    QVERIFY(!editor.isVisible());
    QCOMPARE(rowFields(monsters, 2), expected);
    QCOMPARE(monsters.subItemCount(2), expected.size() - 1);
    QCOMPARE(monsters.line(1).toByteArray(), before[0]);
    QCOMPARE(monsters.line(3).toByteArray(), before[2]);
}

void tst_frmEditor::window()
{
    MonsterDocument document;
    frmEditor editor(document);
    QCOMPARE(editor.objectName(), QStringLiteral("frmEditor"));
    QCOMPARE(editor.windowTitle(), QStringLiteral("Modify"));
    QVERIFY(editor.isWindow());
    QVERIFY(!editor.parentWidget());
    QVERIFY(!editor.isModal());
    QCOMPARE(editor.minimumSize(), editor.maximumSize());
    // The drawing's 586 x 478, wider where the font's captions and item names need it, and
    // with a line for the names under each of the eight rows that hold an item box; the two
    // of those that the next row follows at 240 twips, not 360, have 8 pixels more under them.
    QVERIFY2(editor.width() >= 586, qPrintable(QString::number(editor.width())));
    // The sum is 590 pixels. 180 twips for a line of names are 12 pixels at 15 twips each, and the
    // extra 120 twips are 8.
    QCOMPARE(editor.height(), 478 + 8 * 12 + 2 * 8);
    QVERIFY(!editor.isVisible());

    auto *greeting = editor.findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(greeting);
    QCOMPARE(greeting->text(), QStringLiteral("Welcome to monster modify interface!"));
    QVERIFY(greeting->font().bold());
    QCOMPARE(greeting->font().pointSize(), 12);
    QCOMPARE(greeting->geometry().topLeft(), QPoint(16, 8));
    QVERIFY(greeting->width() >= 302 && greeting->height() >= 20);
    QVERIFY(greeting->width() >= QFontMetrics(greeting->font()).horizontalAdvance(greeting->text()));

    // The etched rule: light grey at y 480 over the window colour at y 495.
    QMap<int, QColor> rule;
    // QLabel derives from QFrame, so the search returns the labels as well. Comparing the
    // meta-object keeps plain frames only, which are the two lines of the rule.
    for (QFrame *line : editor.findChildren<QFrame *>())
        if (line->metaObject() == &QFrame::staticMetaObject) {
            QCOMPARE(line->geometry().left(), 16);
            // The line starts 16 pixels in and is 34 narrower than the window, which leaves 18
            // pixels free on the right.
            QCOMPARE(line->geometry().width(), editor.width() - 34);
            QCOMPARE(line->height(), 1);
            rule.insert(line->y(), line->palette().color(QPalette::Window));
        }
    // QMap keeps its keys sorted, so the order in which the frames were found does not matter. 480
    // and 495 twips are 32 and 33 pixels.
    QCOMPARE(rule.keys(), (QList<int>{32, 33}));
    QCOMPARE(rule.value(32), QColor(192, 192, 192));
    QCOMPARE(rule.value(33), editor.palette().color(QPalette::Base));
}

void tst_frmEditor::boxesAndLabels()
{
    MonsterDocument document;
    frmEditor editor(document);
    QList<QWidget *> controls;
    // Gathers what a label must not overlap: every direct child except the lines of the rule.
    for (QWidget *child : editor.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->metaObject() != &QFrame::staticMetaObject)
            controls.append(child);

    for (int k = 0; k < MonsterFields::Count; ++k) {
        const MonsterFields::Field &field = MonsterFields::fields[size_t(k)];
        QLineEdit *box = propertyBox(&editor, k);
        QVERIFY(box);
        QCOMPARE(box->objectName(), QStringLiteral("txtProperty%1").arg(k));
        QCOMPARE(editor.findChild<QLineEdit *>(box->objectName()), box);
        QCOMPARE(box->size(), Twips::rect(field.left, field.top, field.width, 285).size());
        // Columns and rows stay as drawn: a box moves only right and down, and boxes the
        // drawing puts in one column or row stand in one.
        QVERIFY(box->x() >= Twips::toPixels(field.left) && box->y() >= Twips::toPixels(field.top));
        // Compares each pair of boxes once. Equal drawn positions must stay equal and smaller ones
        // must stay smaller, so columns may shift as a whole but can neither split nor change
        // places.
        for (int other = 0; other < k; ++other) {
            const MonsterFields::Field &o = MonsterFields::fields[size_t(other)];
            const QRect b = propertyBox(&editor, other)->geometry();
            QCOMPARE(o.left == field.left, b.x() == box->x());
            QCOMPARE(o.top == field.top, b.y() == box->y());
            QCOMPARE(o.left < field.left, b.x() < box->x());
            QCOMPARE(o.top < field.top, b.y() < box->y());
        }
        // Boxes 0 and 1, the ID and the name, can be read but not edited, and their grey
        // background says so.
        QCOMPARE(box->isReadOnly(), k < 2);
        QCOMPARE(box->palette().color(QPalette::Base) == QColor(224, 224, 224), k < 2);
        QVERIFY(box->text().isEmpty());
        QVERIFY(box->toolTip().isEmpty());

        auto *label = editor.findChild<QLabel *>(QStringLiteral("lblProperty%1").arg(k));
        QVERIFY(label);
        QCOMPARE(label->text(), QString::fromUtf16(field.caption));
        QCOMPARE(label->toolTip(), QString::fromUtf8(field.tooltip));
        QCOMPARE(label->y(), box->y());
        QVERIFY(label->geometry().right() < box->x());
        // right() is the last pixel inside the label, so together with the check before it this
        // allows 0 to 4 free pixels between caption and box.
        QVERIFY(label->geometry().right() >= box->x() - 5);
        // The caption shows in full, leading spaces and all, in the window's own font.
        QCOMPARE(label->font(), editor.font());
        QVERIFY(label->width() >= label->sizeHint().width());
        QVERIFY(editor.rect().contains(label->geometry()));
        for (QWidget *other : std::as_const(controls))
            if (other != label)
                QVERIFY2(!label->geometry().intersects(other->geometry()),
                         qPrintable(label->objectName() + QStringLiteral(" overlaps ") + other->objectName()));
    }
    // Every line edit in the window is one of the 55 boxes; an extra one would break this count.
    QCOMPARE(editor.findChildren<QLineEdit *>().size(), MonsterFields::Count);
    // Leading spaces are part of the captions.
    QCOMPARE(editor.findChild<QLabel *>(QStringLiteral("lblProperty0"))->text(), QStringLiteral(" ID"));
    QCOMPARE(editor.findChild<QLabel *>(QStringLiteral("lblProperty31"))->text(), QStringLiteral("  Drop2id"));
    QCOMPARE(editor.findChild<QLabel *>(QStringLiteral("lblProperty46"))->text(), QStringLiteral("   Item2"));
    QCOMPARE(editor.findChild<QLabel *>(QStringLiteral("lblProperty19"))->toolTip(),
             QString::fromUtf16(u"范围2（未知效果）"));
}

// Rows keep the drawing's twips, with 180 more under each row of item boxes above them
// (and 120 more where the next row follows such a row at 240, as in the MVP band);
// columns stand where the first row's boxes of that column stand.
void tst_frmEditor::boxPixels_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("column");   // the box heading it: ID, LV, EXP or ATK1
    QTest::addColumn<QRect>("pixels"); // x as that box's
    QTest::newRow("ID") << 0 << 0 << QRect(0, 48, 81, 19);
    QTest::newRow("Name") << 1 << 0 << QRect(0, 72, 81, 19);
    QTest::newRow("DEF") << 11 << 9 << QRect(0, 96, 81, 19);
    // Drawn at 4080 twips, which is 272 pixels; two rows of item names above add 2 * 12, giving
    // 296.
    QTest::newRow("Drop1id, under two rows of items") << 29 << 3 << QRect(0, 296, 57, 19);
    QTest::newRow("Item2, under four") << 46 << 9 << QRect(0, 384, 57, 19);
    QTest::newRow("MEXP, under five") << 47 << 9 << QRect(0, 420, 81, 19);
    QTest::newRow("MVP2id, under six") << 51 << 3 << QRect(0, 472, 57, 19);
    // Drawn at 6240 twips, or 416 pixels; seven rows of names add 84 and one close row adds 8,
    // giving 508.
    QTest::newRow("MVP1id, under seven and a close row") << 49 << 0 << QRect(0, 508, 57, 19);
    QTest::newRow("MVP3per, under eight and two close rows") << 54 << 6 << QRect(0, 544, 81, 19);
}

void tst_frmEditor::boxPixels()
{
    QFETCH(int, box);
    QFETCH(int, column);
    QFETCH(QRect, pixels);
    MonsterDocument document;
    frmEditor editor(document);
    // Column positions depend on how wide the captions are in the current font, so x comes from
    // the box heading the column. The 0 in the data is only a placeholder, and moveLeft keeps the
    // size.
    pixels.moveLeft(propertyBox(&editor, column)->x());
    QCOMPARE(propertyBox(&editor, box)->geometry(), pixels);
}

void tst_frmEditor::itemButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("box");
    QTest::addColumn<QPoint>("twips");
    // The three lists run in step: button i fills boxes[i] and was drawn at corners[i]. Button 0
    // belongs to box 29 and was drawn at 3960, 4080 twips.
    const int boxes[] = {29, 31, 33, 35, 37, 39, 41, 43, 45, 46, 49, 51, 53};
    const QPoint corners[] = {{3960, 4080}, {6120, 3720}, {8160, 3360}, {8160, 4080}, {1920, 5040},
                              {3960, 4680}, {3960, 5400}, {6120, 5040}, {8160, 4680}, {8160, 5040},
                              {1920, 6240}, {3960, 6000}, {6120, 6000}};
    for (int i = 0; i < 13; ++i)
        QTest::addRow("button %d", i) << i << boxes[i] << corners[i];
}

void tst_frmEditor::itemButtons()
{
    QFETCH(int, button);
    QFETCH(int, box);
    QFETCH(QPoint, twips);
    MonsterDocument document;
    frmEditor editor(document);
    QPushButton *picker = itemButton(&editor, button);
    QVERIFY(picker);
    QCOMPARE(picker->objectName(), QStringLiteral("btnItmBrowser%1").arg(button));
    QCOMPARE(picker->text(), QStringLiteral("..."));
    // An auto-default button in a dialog can be pressed by Return while another control has the
    // focus, which would open a picker in the middle of typing.
    QVERIFY(!picker->autoDefault() && !picker->isDefault());

    // Its box is one of the narrow ones and ends before the button starts, which stands
    // as far right of the box as drawn.
    const QRect field = propertyBox(&editor, box)->geometry();
    const MonsterFields::Field &drawn = MonsterFields::fields[size_t(box)];
    QCOMPARE(twips.y(), drawn.top);
    // Only the distance from box to button comes from the drawing, since the whole column may have
    // moved right. The vertical position is the box's own.
    QCOMPARE(picker->geometry(), QRect(field.x() + Twips::toPixels(twips.x() - drawn.left), field.y(), 17, 17));
    QCOMPARE(field.width(), Twips::toPixels(855));
    QVERIFY(field.right() < picker->x());
    QVERIFY(editor.rect().contains(picker->geometry()));
    // The item's name has a line of its own under the box.
    auto *name = child<QLabel>(&editor, QStringLiteral("lblItemName%1").arg(box));
    QCOMPARE(name->x(), field.x());
    // bottom() is the last pixel row inside the box, so the name starts directly under it with no
    // gap.
    QCOMPARE(name->y(), field.bottom() + 1);
    QVERIFY(editor.rect().contains(name->geometry()));
}

void tst_frmEditor::itemButtonCallsHook()
{
    MonsterDocument document;
    ListStore &monsters = document.rows();
    addRow(monsters, completeRow(1));
    frmEditor editor(document);
    editor.Modify(1);
    // No hook yet: a click does nothing.
    QTest::mouseClick(itemButton(&editor, 4), Qt::LeftButton);
    QList<int> clicked;
    // Connected only after the click on button 4, so the list must hold just the next two clicks,
    // in order. The signal carries the button's number, not that of the box it serves.
    connect(&editor, &frmEditor::itemButtonClicked, this, [&clicked](int i) { clicked.append(i); });
    QTest::mouseClick(itemButton(&editor, 9), Qt::LeftButton);
    QTest::mouseClick(itemButton(&editor, 0), Qt::LeftButton);
    QCOMPARE(clicked, (QList<int>{9, 0}));
    QVERIFY(editor.isVisible());
    // Pressing the buttons writes nothing to the row; here nobody answers the signal.
    QCOMPARE(rowFields(monsters, 1), completeRow(1));
}

void tst_frmEditor::okayAndCancelButtons()
{
    MonsterDocument document;
    frmEditor editor(document);
    QCOMPARE(child<QPushButton>(&editor, "btnOkay")->objectName(), QStringLiteral("btnOkay"));
    QCOMPARE(child<QPushButton>(&editor, "btnOkay")->text(), QStringLiteral("&Okay"));
    // 240 twips left of the last column's boxes, as drawn; lower by the lines of names above.
    const int left = propertyBox(&editor, 9)->x() - 16;
    // These tops match those of boxes 51 and 54 in boxPixels_data, so moving the rows means moving
    // the two buttons as well.
    QCOMPARE(child<QPushButton>(&editor, "btnOkay")->geometry(), QRect(left, 472, 81, 25));
    QCOMPARE(child<QPushButton>(&editor, "btnCancel")->objectName(), QStringLiteral("btnCancel"));
    QCOMPARE(child<QPushButton>(&editor, "btnCancel")->text(), QStringLiteral("C&ancel"));
    QCOMPARE(child<QPushButton>(&editor, "btnCancel")->geometry(), QRect(left, 544, 81, 25));
    for (QPushButton *button : {child<QPushButton>(&editor, "btnOkay"), child<QPushButton>(&editor, "btnCancel")}) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

void tst_frmEditor::focusOrder()
{
    MonsterDocument document;
    ListStore &monsters = document.rows();
    addRow(monsters, completeRow(1));
    frmEditor editor(document);

    // Tab goes from the ID box to Okay and Cancel first, and only then through the remaining boxes
    // in order of their numbers.
    QList<QWidget *> expected = {propertyBox(&editor, 0), child<QPushButton>(&editor, "btnOkay"),
                                 child<QPushButton>(&editor, "btnCancel")};
    // Each "..." button comes right after the item box it fills.
    for (int k = 1; k < MonsterFields::Count; ++k) {
        expected.append(propertyBox(&editor, k));
        // For example, box 29 is followed by button 0 and then box 30, while a box without a
        // button is followed directly by the next box.
        for (int i = 0; i < MonsterFields::ItemFieldCount; ++i)
            if (MonsterFields::itemFieldBoxes[size_t(i)] == k)
                expected.append(itemButton(&editor, i));
    }

    QList<QWidget *> chain;
    QWidget *widget = propertyBox(&editor, 0);
    // The focus chain is a ring, so the walk ends when it is back at box 0. The test comes at the
    // end of the loop because the start and the stop are the same widget.
    do {
        // Labels and frames are in the ring too; only widgets reachable with Tab count.
        if (widget->focusPolicy() & Qt::TabFocus)
            chain.append(widget);
        widget = widget->nextInFocusChain();
    } while (widget != propertyBox(&editor, 0));
    QCOMPARE(chain, expected);

    editor.Modify(1);
    QCOMPARE(editor.focusWidget(), propertyBox(&editor, 0));
    // Each opening starts on box 0 again.
    propertyBox(&editor, 20)->setFocus();
    QCOMPARE(editor.focusWidget(), propertyBox(&editor, 20));
    QTest::mouseClick(child<QPushButton>(&editor, "btnCancel"), Qt::LeftButton);
    editor.Modify(1);
    QCOMPARE(editor.focusWidget(), propertyBox(&editor, 0));
}

void tst_frmEditor::modifyFillsBoxes()
{
    MonsterDocument document;
    ListStore &monsters = document.rows();
    addRow(monsters, completeRow(1));
    addRow(monsters, shortRow(2, 30, "77"));
    frmEditor editor(document);

    editor.Modify(1);
    QVERIFY(editor.isVisible());
    QCOMPARE(editor.Index, 1);
    QCOMPARE(editor.pCount, 54);
    QStringList expected;
    for (const QByteArray &field : completeRow(1))
        expected.append(QString::fromUtf8(field));
    QCOMPARE(boxTexts(editor), expected);
    QVERIFY(m_messages.isEmpty());

    // Closing first matters: a second Modify on an open window leaves the boxes above the new
    // pCount as they were, as secondModifyRefills shows, and the last check here expects them
    // empty.
    QTest::mouseClick(child<QPushButton>(&editor, "btnCancel"), Qt::LeftButton);
    editor.Modify(2);
    QCOMPARE(editor.Index, 2);
    QCOMPARE(editor.pCount, 30);
    QStringList shortTexts;
    for (const QByteArray &field : shortRow(2, 30, "77"))
        shortTexts.append(QString::fromUtf8(field));
    QCOMPARE(boxTexts(editor).mid(0, 31), shortTexts);
    // Boxes 31 to 54 are the 24 that the short row has no field for.
    QCOMPARE(boxTexts(editor).mid(31), QStringList(24, QString()));
}

void tst_frmEditor::modifyDecodesTheListCodePage()
{
    // ポリン in Shift_JIS, with a comment line and a short record.
    const QByteArray file = "// mobs\r\n1002,PORING,\x83\x7c\x83\x8a\x83\x93,1,50\r\n1003,TEST,abc\r\n";
    MonsterDocument document;
    ListStore &monsters = document.rows();
    load(monsters, file, QStringLiteral("Shift_JIS"));
    frmEditor editor(document);
    editor.Modify(1);
    QCOMPARE(editor.Index, 1);
    QCOMPARE(editor.pCount, 4);
    QCOMPARE(boxTexts(editor).mid(0, 6), (QStringList{u"1002"_s, u"PORING"_s, u"ポリン"_s, u"1"_s, u"50"_s, u""_s}));

    // Touching another box and Okay keep the Japanese name's bytes.
    typeInto(propertyBox(&editor, 3), QStringLiteral("2"));
    QTest::mouseClick(child<QPushButton>(&editor, "btnOkay"), Qt::LeftButton);
    // Its last field is set, so the short row grows to the full record.
    QCOMPARE(rowFields(monsters, 1), withEmptyFieldsUpTo55({"1002", "PORING", "\x83\x7c\x83\x8a\x83\x93", "2", "50"}));
    // The next record has only two sub-items and must not be padded when its neighbour grows.
    QCOMPARE(monsters.line(2).toByteArray(), QByteArray("1003,TEST,abc"));
}

void tst_frmEditor::modifyWithEmptyList()
{
    MonsterDocument document;
    frmEditor editor(document);
    // There is no row 1 to open. Modify must leave the window hidden and Index and pCount at 0,
    // and it must not show a message.
    editor.Modify(1);
    QVERIFY(!editor.isVisible());
    QCOMPARE(editor.Index, 0);
    QCOMPARE(editor.pCount, 0);
    QCOMPARE(boxTexts(editor), QStringList(MonsterFields::Count, QString()));
    QVERIFY(m_messages.isEmpty());
}

void tst_frmEditor::okayWritesThatRowOnly()
{
    MonsterDocument document;
    ListStore &monsters = document.rows();
    for (int id = 1; id <= 3; ++id)
        addRow(monsters, completeRow(id));
    // This view and the editor work on the same store, so the selection check at the end shows
    // whether writing a row disturbs the view.
    ListView list(monsters, MonsterFields::headers());
    frmEditor editor(document);
    list.selectRow(2);
    editor.Modify(list.selectedRow());

    QSignalSpy changed(&monsters, &ListStore::rowsChanged);
    typeInto(propertyBox(&editor, 4), QStringLiteral("12345"));
    // The spaces must be stored as typed; Okay does not trim a field.
    typeInto(propertyBox(&editor, 54), QStringLiteral(" 7 "));
    QTest::mouseClick(child<QPushButton>(&editor, "btnOkay"), Qt::LeftButton);

    QByteArrayList expected = completeRow(2);
    expected[4] = "12345";
    expected[54] = " 7 ";
    QCOMPARE(rowFields(monsters, 2), expected);
    QCOMPARE(rowFields(monsters, 1), completeRow(1));
    QCOMPARE(rowFields(monsters, 3), completeRow(3));
    // Two fields changed, yet the list reports one change, and its first argument is the row
    // number. Writing field by field with a signal for each would break this.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).value<qsizetype>(), 2);
    QCOMPARE(list.selectedRow(), 2);

    // Closed, emptied, and still knowing the row it wrote.
    QVERIFY(!editor.isVisible());
    QCOMPARE(boxTexts(editor), QStringList(MonsterFields::Count, QString()));
    QCOMPARE(editor.Index, 2);
    QCOMPARE(editor.pCount, 54);
    QVERIFY(m_messages.isEmpty());
}

void tst_frmEditor::okayWithoutChangesLeavesListUntouched()
{
    MonsterDocument document;
    ListStore &monsters = document.rows();
    addRow(monsters, completeRow(1));
    addRow(monsters, shortRow(2, 30, ""));
    const QByteArrayList before = allLines(monsters);
    frmEditor editor(document);
    QSignalSpy changed(&monsters, &ListStore::rowsChanged);
    // The short row ends in an empty field, so it does not grow. With text in field 30 it would be
    // lengthened even without an edit, as okayRule_data shows.
    for (qsizetype row : {1, 2}) {
        editor.Modify(row);
        QTest::mouseClick(child<QPushButton>(&editor, "btnOkay"), Qt::LeftButton);
        QVERIFY(!editor.isVisible());
    }
    // Okay must notice that the new row equals the old one and skip the write, rather than store
    // the same bytes and report a change.
    QCOMPARE(changed.size(), 0);
    QCOMPARE(allLines(monsters), before);
}

void tst_frmEditor::readOnlyBoxes()
{
    MonsterDocument document;
    ListStore &monsters = document.rows();
    addRow(monsters, completeRow(1));
    frmEditor editor(document);
    editor.Modify(1);
    for (int k : {0, 1}) {
        QLineEdit *box = propertyBox(&editor, k);
        // Key events go straight to the box, so its read-only state is what has to stop both
        // typing and Backspace.
        QTest::keyClicks(box, QStringLiteral("xyz"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString::fromUtf8(completeRow(1)[k]));
        // Still selectable, for copying.
        box->selectAll();
        QCOMPARE(box->selectedText(), box->text());
    }
    QTest::keyClicks(propertyBox(&editor, 2), QStringLiteral("Z"));
    // The letter lands in front because opening a row leaves the cursor at the start of the box.
    QCOMPARE(propertyBox(&editor, 2)->text(), QStringLiteral("ZJName 1"));
    QTest::mouseClick(child<QPushButton>(&editor, "btnOkay"), Qt::LeftButton);
    QByteArrayList expected = completeRow(1);
    expected[2] = "ZJName 1";
    QCOMPARE(rowFields(monsters, 1), expected);
}

void tst_frmEditor::cancelWritesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "click";
    QTest::newRow("access key Alt+A") << "alt-a";
    QTest::newRow("close box") << "close";
    QTest::newRow("btnCancel_Click") << "handler";
}

// Runs the same edits through four ways of closing without saving, and expects each to leave the
// list alone, empty the boxes and report no change.
void tst_frmEditor::cancelWritesNothing()
{
    QFETCH(QString, how);
    MonsterDocument document;
    ListStore &monsters = document.rows();
    addRow(monsters, completeRow(1));
    addRow(monsters, shortRow(2, 30, "5"));
    const QByteArrayList before = allLines(monsters);
    frmEditor editor(document);
    editor.Modify(2);
    // The Alt+A access key only works in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    typeInto(propertyBox(&editor, 3), QStringLiteral("999"));
    // Box 45 lies above this row's 30 sub-items, so a write by mistake would not only change the
    // row but also lengthen it.
    typeInto(propertyBox(&editor, 45), QStringLiteral("501"));

    QSignalSpy changed(&monsters, &ListStore::rowsChanged);
    if (how == QLatin1String("click"))
        QTest::mouseClick(child<QPushButton>(&editor, "btnCancel"), Qt::LeftButton);
    else if (how == QLatin1String("alt-a"))
        QTest::keyClick(&editor, Qt::Key_A, Qt::AltModifier);
    else if (how == QLatin1String("close"))
        QVERIFY(editor.close());
    else
        editor.btnCancel_Click();

    // An access key presses its button the way a click animates: a moment later.
    QTRY_VERIFY(!editor.isVisible());
    QCOMPARE(changed.size(), 0);
    QCOMPARE(allLines(monsters), before);
    QCOMPARE(boxTexts(editor), QStringList(MonsterFields::Count, QString()));
    // Index and pCount outlive the closing, so they cannot tell the Okay handler called below
    // whether a row is still being edited.
    QCOMPARE(editor.Index, 2);
    QCOMPARE(editor.pCount, 30);

    // A closed window has nothing to write.
    editor.btnOkay_Click();
    QCOMPARE(allLines(monsters), before);
    QVERIFY(!editor.isVisible());
}

void tst_frmEditor::keysPressNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("box");
    QTest::newRow("Return in box 3") << int(Qt::Key_Return) << 3;
    QTest::newRow("Enter in box 3") << int(Qt::Key_Enter) << 3;
    QTest::newRow("Escape in box 3") << int(Qt::Key_Escape) << 3;
    QTest::newRow("Return in read-only box 0") << int(Qt::Key_Return) << 0;
    QTest::newRow("Escape in read-only box 0") << int(Qt::Key_Escape) << 0;
}

// Return, Enter and Escape must not close the window. A plain QDialog closes on Escape, and Return
// presses its default button, so either could lose or save an edit unasked.
void tst_frmEditor::keysPressNothing()
{
    QFETCH(int, key);
    QFETCH(int, box);
    MonsterDocument document;
    ListStore &monsters = document.rows();
    addRow(monsters, completeRow(1));
    const QByteArrayList before = allLines(monsters);
    frmEditor editor(document);
    editor.Modify(1);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    typeInto(propertyBox(&editor, 3), QStringLiteral("42"));
    propertyBox(&editor, box)->setFocus();
    QCOMPARE(QApplication::focusWidget(), propertyBox(&editor, box));

    // The spies watch the buttons themselves, so a key press that reaches one is seen even if the
    // window stays open.
    QSignalSpy okay(child<QPushButton>(&editor, "btnOkay"), &QPushButton::clicked);
    QSignalSpy cancel(child<QPushButton>(&editor, "btnCancel"), &QPushButton::clicked);
    // Sent to the box with the focus, as a real key would be; what the box does not accept travels
    // on to the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    QVERIFY(editor.isVisible());
    QCOMPARE(okay.size(), 0);
    QCOMPARE(cancel.size(), 0);
    QCOMPARE(allLines(monsters), before);
    QCOMPARE(propertyBox(&editor, 3)->text(), QStringLiteral("42"));
}

void tst_frmEditor::closedWindowReopensEmpty()
{
    MonsterDocument document;
    ListStore &monsters = document.rows();
    addRow(monsters, completeRow(1));
    addRow(monsters, shortRow(2, 30, ""));
    frmEditor editor(document);
    editor.Modify(1);
    // Box 50 has no field in the second row, so Modify(2) would not overwrite this text. It has to
    // be gone because the window was closed.
    typeInto(propertyBox(&editor, 50), QStringLiteral("typed"));
    QTest::mouseClick(child<QPushButton>(&editor, "btnCancel"), Qt::LeftButton);

    editor.Modify(2);
    QCOMPARE(boxTexts(editor).mid(31), QStringList(24, QString()));
    QCOMPARE(propertyBox(&editor, 29)->text(), QStringLiteral("229"));
    // Nothing from the first opening reaches the short row.
    QTest::mouseClick(child<QPushButton>(&editor, "btnOkay"), Qt::LeftButton);
    // If "typed" were still in box 50, the row would grow to 54 sub-items here.
    QCOMPARE(rowFields(monsters, 2), shortRow(2, 30, ""));
}

void tst_frmEditor::secondModifyRefills()
{
    MonsterDocument document;
    ListStore &monsters = document.rows();
    addRow(monsters, completeRow(1));
    addRow(monsters, shortRow(2, 30, "5"));
    frmEditor editor(document);
    editor.Modify(1);
    typeInto(propertyBox(&editor, 3), QStringLiteral("first"));
    typeInto(propertyBox(&editor, 40), QStringLiteral("kept"));

    // Opens another row without closing the window. Only boxes 0 to 30 are refilled, because the
    // second row has no more fields than that.
    editor.Modify(2);
    QVERIFY(editor.isVisible());
    QCOMPARE(editor.Index, 2);
    QCOMPARE(editor.pCount, 30);
    QStringList texts = boxTexts(editor);
    QCOMPARE(texts[3], QStringLiteral("203"));
    QCOMPARE(texts[30], QStringLiteral("5"));
    // Boxes above the new row's count keep what they showed.
    QCOMPARE(texts[31], QStringLiteral("131"));
    QCOMPARE(texts[40], QStringLiteral("kept"));

    QTest::mouseClick(child<QPushButton>(&editor, "btnOkay"), Qt::LeftButton);
    // Okay writes what the boxes show: the 31 fields of row 2 followed by the 24 that row 1 left
    // in boxes 31 to 54. Filled boxes above pCount make the row full length.
    QByteArrayList expected = shortRow(2, 30, "5") + completeRow(1).mid(31);
    expected[40] = "kept";
    QCOMPARE(rowFields(monsters, 2), expected);
    QCOMPARE(rowFields(monsters, 1), completeRow(1));
}

// The editor remembers the row it was opened on, so selecting another one in the list afterwards
// must not redirect the write.
void tst_frmEditor::otherRowSelectedAfterModify()
{
    MonsterDocument document;
    ListStore &monsters = document.rows();
    for (int id = 1; id <= 3; ++id)
        addRow(monsters, completeRow(id));
    ListView list(monsters, MonsterFields::headers());
    frmEditor editor(document);
    // The view's selection is on row 1 at this point, although nothing has called selectRow yet.
    editor.Modify(list.selectedRow());
    list.selectRow(3);
    typeInto(propertyBox(&editor, 5), QStringLiteral("55"));
    QTest::mouseClick(child<QPushButton>(&editor, "btnOkay"), Qt::LeftButton);

    QByteArrayList expected = completeRow(1);
    expected[5] = "55";
    QCOMPARE(rowFields(monsters, 1), expected);
    QCOMPARE(rowFields(monsters, 3), completeRow(3));
    QCOMPARE(list.selectedRow(), 3);
}

void tst_frmEditor::reloadAfterModify_data()
{
    QTest::addColumn<QList<QByteArrayList>>("reloaded");
    // Even identical contents count as a different list. Okay must not accept the row merely
    // because the same bytes stand in the same place.
    QTest::newRow("same file again") << QList<QByteArrayList>{completeRow(1), completeRow(2), completeRow(3)};
    QTest::newRow("another monster at that place")
        << QList<QByteArrayList>{completeRow(1), completeRow(9), completeRow(3)};
    // Row 2, which the editor still has open, no longer exists after this reload.
    QTest::newRow("shorter list") << QList<QByteArrayList>{completeRow(1)};
    QTest::newRow("empty list") << QList<QByteArrayList>{};
}

void tst_frmEditor::reloadAfterModify()
{
    QFETCH(QList<QByteArrayList>, reloaded);
    MonsterDocument document;
    ListStore &monsters = document.rows();
    load(monsters, fileOf({completeRow(1), completeRow(2), completeRow(3)}));
    frmEditor editor(document);
    editor.Modify(2);
    // EXP takes a whole number, so that Okay has nothing to ask about the value.
    typeInto(propertyBox(&editor, 6), QStringLiteral("4242"));

    // The window stays open on row 2 while every row under it is replaced.
    monsters.clear();
    load(monsters, fileOf(reloaded));
    const QByteArrayList afterReload = allLines(monsters);
    // Set up after the reload, so the changes made by clear and load are not counted.
    QSignalSpy changed(&monsters, &ListStore::rowsChanged);
    QTest::mouseClick(child<QPushButton>(&editor, "btnOkay"), Qt::LeftButton);

    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().title, QStringLiteral("Modify"));
    QCOMPARE(m_messages.first().icon, QMessageBox::Warning);
    QVERIFY2(m_messages.first().text.contains(QStringLiteral("no longer in the list")),
             qPrintable(m_messages.first().text));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(allLines(monsters), afterReload);
    // Still open, so the values can be read or copied.
    QVERIFY(editor.isVisible());
    QCOMPARE(propertyBox(&editor, 6)->text(), QStringLiteral("4242"));
    // The box shows the old name even where the reloaded list has another monster in that row.
    QCOMPARE(propertyBox(&editor, 1)->text(), QStringLiteral("NAME_2"));

    QTest::mouseClick(child<QPushButton>(&editor, "btnCancel"), Qt::LeftButton);
    QVERIFY(!editor.isVisible());
    QCOMPARE(allLines(monsters), afterReload);
    // Cancel adds no message of its own, so the count is still the one from Okay.
    QCOMPARE(m_messages.size(), 1);

    // A fresh Modify on the reloaded list writes again.
    if (monsters.count() == 0)
        return;
    // Opening a row again ties the editor to the reloaded list. That needs a row to open, so the
    // empty list ends above.
    editor.Modify(1);
    typeInto(propertyBox(&editor, 6), QStringLiteral("2424"));
    QTest::mouseClick(child<QPushButton>(&editor, "btnOkay"), Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(monsters.cell(1, 6).toByteArray(), QByteArray("2424"));
}

void tst_frmEditor::encoding_data()
{
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("typed");
    // This value also picks the branch in encoding(): bytes mean Okay must succeed, and an empty
    // array means it must refuse.
    QTest::addColumn<QByteArray>("bytes"); // empty: cannot be stored

    QTest::newRow("Korean in windows-1252") << "windows-1252" << QString::fromUtf16(u"몬스터") << QByteArray();
    QTest::newRow("Korean in Shift_JIS") << "Shift_JIS" << QString::fromUtf16(u"포링") << QByteArray();
    QTest::newRow("Japanese in windows-1252") << "windows-1252" << QString::fromUtf16(u"ポリン") << QByteArray();
    // Three kana take two bytes each here, six in all.
    QTest::newRow("Japanese in Shift_JIS")
        << "Shift_JIS" << QString::fromUtf16(u"ポリン") << QByteArray("\x83\x7c\x83\x8a\x83\x93");
    QTest::newRow("accent in windows-1252") << "windows-1252" << QString::fromUtf16(u"Poé") << QByteArray("Po\xe9");
    // The same two syllables that Shift_JIS cannot hold take three bytes each in UTF-8.
    QTest::newRow("Korean in UTF-8") << "UTF-8" << QString::fromUtf16(u"포링")
                                     << QByteArray("\xed\x8f\xac\xeb\xa7\x81");
}

void tst_frmEditor::encoding()
{
    QFETCH(QString, codePage);
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);
    // Which code pages can be looked up depends on the platform, so a missing one skips the data
    // row instead of failing it.
    const TextCodec codec = TextCodec::forName(codePage);
    if (!codec.isValid())
        QSKIP("the platform does not know this code page");

    MonsterDocument document;
    ListStore &monsters = document.rows();
    // Set before Modify, because the boxes are decoded and encoded with the list's codec. The row
    // itself is plain ASCII text that has the same bytes in all of these code pages.
    monsters.setCodec(codec);
    addRow(monsters, completeRow(1));
    const QByteArrayList before = allLines(monsters);
    frmEditor editor(document);
    editor.Modify(1);
    typeInto(propertyBox(&editor, 2), typed);
    QCOMPARE(propertyBox(&editor, 2)->text(), typed);
    QSignalSpy changed(&monsters, &ListStore::rowsChanged);
    QTest::mouseClick(child<QPushButton>(&editor, "btnOkay"), Qt::LeftButton);

    if (!bytes.isEmpty()) {
        QVERIFY(m_messages.isEmpty());
        QVERIFY(!editor.isVisible());
        QCOMPARE(monsters.cell(1, 2).toByteArray(), bytes);
        return;
    }
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().title, QStringLiteral("Modify"));
    const QString &text = m_messages.first().text;
    // The message names the field, the code page and the first character that does not fit. In the
    // refused rows no character fits, so that is the first one typed. The check stops before the
    // code point itself.
    QVERIFY2(text.startsWith(QStringLiteral("The field JName holds characters that the database's code page (%1) "
                                            "cannot store: \"%2\" (U+")
                                 .arg(codec.name(), typed.left(1))),
             qPrintable(text));
    QVERIFY(editor.isVisible());
    QCOMPARE(changed.size(), 0);
    QCOMPARE(allLines(monsters), before);
    // After a refusal the typed text stays in the box for the user to correct.
    QCOMPARE(propertyBox(&editor, 2)->text(), typed);
    // The refusal leaves the list's own codec working.
    QVERIFY(monsters.codec().encode(u"Poring"));

    // Once the box holds storable text, Okay goes through.
    typeInto(propertyBox(&editor, 2), QStringLiteral("Poring"));
    QTest::mouseClick(child<QPushButton>(&editor, "btnOkay"), Qt::LeftButton);
    // Still the one message from the refusal, so the second Okay raised none.
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(!editor.isVisible());
    QCOMPARE(monsters.cell(1, 2).toByteArray(), QByteArray("Poring"));
}

void tst_frmEditor::untouchedBoxKeepsItsBytes()
{
    // Bytes that are no UTF-8 in a UTF-8 list: shown with replacement characters, which
    // would not encode back to them.
    const QByteArray broken = "\xff\xfe"
                              "AB\x80";
    QByteArrayList row = completeRow(1);
    row[2] = broken;
    // A lone first byte of a two-byte sequence, which is not valid UTF-8 on its own.
    row[22] = "\xc3";
    MonsterDocument document;
    ListStore &monsters = document.rows();
    // The bytes above are only broken if the list is read as UTF-8, so the store's starting codec
    // is checked first.
    QCOMPARE(monsters.codec().name(), QStringLiteral("UTF-8"));
    addRow(monsters, row);
    frmEditor editor(document);
    editor.Modify(1);
    QVERIFY(propertyBox(&editor, 2)->text().contains(QChar::ReplacementCharacter));
    // Makes sure the case can fail: encoding the shown text gives other bytes, because each
    // replacement mark becomes three bytes of its own. An Okay that encoded every box would damage
    // this field.
    QVERIFY(monsters.codec().encode(propertyBox(&editor, 2)->text()) != std::optional<QByteArray>(broken));

    typeInto(propertyBox(&editor, 3), QStringLiteral("2"));
    // Changed and changed back counts as untouched.
    const QString shown22 = propertyBox(&editor, 22)->text();
    typeInto(propertyBox(&editor, 22), QStringLiteral("x"));
    // The box now shows its first text again, though it has been edited. Okay has to compare
    // texts, since a flag saying the box was modified would send this field through the encoder.
    typeInto(propertyBox(&editor, 22), shown22);
    QTest::mouseClick(child<QPushButton>(&editor, "btnOkay"), Qt::LeftButton);

    QVERIFY(m_messages.isEmpty());
    // Of the whole record only field 3 may differ from what was loaded.
    row[3] = "2";
    QCOMPARE(rowFields(monsters, 1), row);
}

QTEST_MAIN(tst_frmEditor)
#include "tst_frmeditor.moc"
