#include "app/frmabout.h"
#include "app/frmmain.h"
#include "config/configfile.h"
#include "document/monsterdocument.h"
#include "editor/frmeditor.h"
#include "editor/itembuttons.h"
#include "item_db/frmitmbrowser.h"
#include "monster_db/monsterfields.h"
#include "rows/liststore.h"
#include "support/controls.h"
#include "support/itembrowser.h"
#include "support/mainwindowfixture.h"
#include "support/secondarywindows.h"
#include "support/storeedits.h"
#include "support/usersettings.h"
#include "widgets/controls.h"
#include "widgets/programsetup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QtTest>

#include <functional>

// The layouts follow the font the program runs with: a larger desktop font makes every
// window larger by as much, and a font wider than the one the layouts were drawn for gives
// the windows the room its texts need, so that no caption is cut or shrunk and the item
// names in the editor show whole.
class tst_FontLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void twipsFollowTheFont_data();
    void twipsFollowTheFont();
    void textsShowWhole_data();
    void textsShowWhole();
    void itemNamesShowWhole_data();
    void itemNamesShowWhole();

private:
    bool withWindow(const QString &kind, const std::function<void(QWidget *)> &inspect);
    MainWindowFixture m_fixture;
    QFont m_startFont;
};

namespace {

QFont sized(qreal points)
{
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    return font;
}

// The text a control shows, and the font it shows it in, when it is a control with a caption.
bool caption(const QWidget *widget, QString *text)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        *text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        *text = button->text();
    else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        *text = group->title();
    else if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        *text = combo->currentText();
    else
        return false;
    text->remove(QLatin1Char('&'));
    return !text->trimmed().isEmpty();
}

// The quiet hints beside a box's value (an item's name, what a number means) are smaller
// than the captions on purpose.
bool isHint(const QWidget *widget)
{
    return widget->objectName().startsWith(QLatin1String("lblItemName"))
        || widget->objectName().startsWith(QLatin1String("lblMeaning"));
}

// Item names as an item database gives them, ID first.
using NameList = QList<std::pair<QString, QString>>;

NameList longNames()
{
    return {{QStringLiteral("7056"), QStringLiteral("Payment_Statement_for_Kafra_Employee")},
            {QStringLiteral("7060"), QStringLiteral("Free_Ticket_for_Kafra_Transportation")},
            {QStringLiteral("7160"), QStringLiteral("Transit_Permitt_from_the_Feudal_Lord")},
            {QStringLiteral("10003"), QStringLiteral("Transparent_Head_Protector")},
            {QStringLiteral("501"), QStringLiteral("Red_Potion")}};
}

// The names of the real item database, the first of each ID; none without the file.
NameList realNames()
{
    QFile file(QStringLiteral(ZORVANE_SHARED_DATA "/item_db.txt"));
    NameList names;
    QSet<QString> seen;
    if (!file.open(QIODevice::ReadOnly))
        return names;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const QList<QByteArray> fields = line.split(',');
        if (line.startsWith("//") || fields.size() < 3)
            continue;
        const QString id = QString::fromLatin1(fields[0].trimmed());
        if (!seen.contains(id))
            names.append({id, QString::fromLatin1(fields[1])});
        seen.insert(id);
    }
    return names;
}

} // namespace

void tst_FontLayout::initTestCase()
{
    isolateUserSettings();
    m_startFont = QApplication::font();
}

void tst_FontLayout::init()
{
    m_fixture.setUp();
    QByteArray monster = "1002,PORING,Poring";
    for (int field = 3; field < MonsterFields::Count; ++field)
        monster += ',' + QByteArray::number(field);
    m_fixture.writeDatabase("501,Red_Potion,Red_Potion,0\r\n", QStringLiteral("item_db.txt"));
    m_fixture.writeConfig("MonsterDatabaseFile=" + m_fixture.writeDatabase(monster + "\r\n").toUtf8()
                          + "\r\nItemDatabaseFile=" + m_fixture.dir().filePath(QStringLiteral("item_db.txt")).toUtf8()
                          + "\r\n");
}

void tst_FontLayout::cleanup()
{
    QApplication::setFont(m_startFont);
    Twips::followFont(sized(8.25));
    m_fixture.tearDown();
}

bool tst_FontLayout::withWindow(const QString &kind, const std::function<void(QWidget *)> &inspect)
{
    bool opened = false;
    const auto look = [&](QWidget *window) {
        if (!window || !QTest::qWaitForWindowExposed(window))
            return;
        opened = true;
        inspect(window);
    };
    if (kind == QLatin1String("main")) {
        auto window = m_fixture.start();
        look(window.get());
    } else {
        openSecondaryWindow(kind, look);
    }
    return opened;
}

void tst_FontLayout::twipsFollowTheFont_data()
{
    QTest::addColumn<qreal>("points");
    QTest::addColumn<qreal>("atLeast");
    QTest::addColumn<qreal>("atMost");
    QTest::newRow("the layouts' 8.25 points") << 8.25 << 1.0 << 1.0;
    QTest::newRow("smaller: as at 8.25") << 6.0 << 1.0 << 1.0;
    QTest::newRow("12 points") << 12.0 << 1.3 << 1.6;
    QTest::newRow("16.5 points") << 16.5 << 1.8 << 2.2;
}

void tst_FontLayout::twipsFollowTheFont()
{
    QFETCH(qreal, points);
    QFETCH(qreal, atLeast);
    QFETCH(qreal, atMost);
    const QFont desktop = sized(points);
    QApplication::setFont(desktop);
    // The program keeps the desktop's font, and its layouts follow it.
    applyProgramLook();
    QCOMPARE(QApplication::font(), desktop);
    QVERIFY2(Twips::scale() >= atLeast && Twips::scale() <= atMost, qPrintable(QString::number(Twips::scale())));
    QCOMPARE(Twips::toPixels(1440), qRound(96 * Twips::scale()));
    QVERIFY(withWindow(QStringLiteral("main"), [&](QWidget *window) {
        QCOMPARE(child<QWidget>(window, "btnSave")->geometry(),
                 Twips::rect(240, 6360, 1095, 375)
                     .translated(0, child<QWidget>(window, "btnModify")->y() - Twips::toPixels(1440)));
    }));
}

void tst_FontLayout::textsShowWhole_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qreal>("points");
    for (const char *kind : {"main", "editor", "item browser", "About"})
        for (const qreal points : {8.25, 11.0, 15.0})
            QTest::addRow("%s, %g pt", kind, points) << kind << points;
}

// No caption is cut and none shrinks, at the layouts' own 8.25 points as at a larger font:
// a font family wider than the one the layouts were drawn for gets the room it needs.
void tst_FontLayout::textsShowWhole()
{
    QFETCH(QString, kind);
    QFETCH(qreal, points);
    QApplication::setFont(sized(points));
    Twips::followFont(QApplication::font());
    QStringList cut;
    QStringList shrunk;
    QVERIFY(withWindow(kind, [&](QWidget *window) {
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            QString text;
            if (!widget->isVisibleTo(window) || isHint(widget) || !caption(widget, &text))
                continue;
            const QString name = widget->objectName();
            const int needed = QFontMetrics(widget->font()).horizontalAdvance(text.trimmed());
            if (needed > widget->width())
                cut << QStringLiteral("%1 (%2 of %3)").arg(name).arg(needed).arg(widget->width());
            if (widget->font().pointSizeF() < points - 0.01)
                shrunk << QStringLiteral("%1 (%2 pt)").arg(name).arg(widget->font().pointSizeF());
        }
    }));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    QVERIFY2(shrunk.isEmpty(), qPrintable(shrunk.join(QStringLiteral("; "))));
}

void tst_FontLayout::itemNamesShowWhole_data()
{
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("real");        // the real item database's names, else a few long ones
    QTest::addColumn<QString>("monsters"); // a file of another record layout, else Athena's
    for (const qreal points : {8.25, 11.0, 15.0}) {
        QTest::addRow("long names, %g pt", points) << points << false << QString();
        QTest::addRow("the real item database, %g pt", points) << points << true << QString();
        QTest::addRow("long names, rAthena, %g pt", points) << points << false << "rathena_header.txt";
    }
}

// Every item box of the editor shows the name of a real item whole, under the box, clear
// of every other control; a name longer than real ones would still end in "…".
void tst_FontLayout::itemNamesShowWhole()
{
    QFETCH(qreal, points);
    QFETCH(bool, real);
    QFETCH(QString, monsters);
    const NameList names = real ? realNames() : longNames();
    if (names.isEmpty())
        QSKIP("the real item database is not here");
    // Longer than any real name: it ends in "…", whole in the box's tooltip.
    const QString overlong = QStringLiteral("Free_Ticket_for_Kafra_Transportation_").repeated(5);
    QByteArray items = "9999," + overlong.toLatin1() + ",x,0\n";
    for (const auto &[id, name] : names)
        items += id.toLatin1() + ',' + name.toLatin1() + ",x,0\n";
    const QString itemFile = m_fixture.writeDatabase(items, QStringLiteral("names.txt"));
    QApplication::setFont(sized(points));
    Twips::followFont(QApplication::font());
    MonsterDocument document;
    if (monsters.isEmpty())
        StoreEdits::add(document.rows(), "1001");
    else
        QVERIFY(document.load(QStringLiteral(ZORVANE_TEST_DATA "/layouts/") + monsters, {}).ok);
    frmEditor editor(document);
    ItemButtons::attach(editor, {itemFile, {}});
    editor.Modify(1);
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const QList<QWidget *> controls = editor.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QStringList cut;
    for (const ItemField &item : editor.recordLayout().itemFields) {
        QLineEdit *box = propertyBox(&editor, item.id);
        auto *label = child<QLabel>(&editor, QStringLiteral("lblItemName%1").arg(item.id));
        const QRect place(label->mapTo(&editor, QPoint(0, 0)), label->size());
        QVERIFY(editor.rect().contains(place));
        for (const QWidget *other : controls)
            QVERIFY2(other == label || other->isAncestorOf(label) || other->metaObject() == &QFrame::staticMetaObject
                         || !other->geometry().intersects(place),
                     qPrintable(label->objectName() + QStringLiteral(" overlaps ") + other->objectName()));
        for (const auto &[id, name] : names) {
            box->setText(id);
            if (label->text() != name)
                cut << QStringLiteral("%1 in %2 (%3)").arg(name, box->objectName(), label->text());
        }
        box->setText(QStringLiteral("9999"));
        QVERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(label->text()));
        QVERIFY(overlong.startsWith(label->text().chopped(1)));
        QCOMPARE(box->toolTip(), overlong);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_FontLayout)
#include "tst_fontlayout.moc"
