#include "app/frmabout.h"
#include "app/frmmain.h"
#include "config/configfile.h"
#include "document/monsterdocument.h"
#include "editor/frmeditor.h"
#include "item_db/frmitmbrowser.h"
#include "monster_db/monsterfields.h"
#include "rows/liststore.h"
#include "support/controls.h"
#include "support/itembrowser.h"
#include "support/mainwindowfixture.h"
#include "support/storeedits.h"
#include "support/usersettings.h"
#include "widgets/controls.h"
#include "widgets/programsetup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

#include <functional>

// The layouts follow the font the program runs with: a larger desktop font makes every
// window larger by as much, so that no caption is cut or shrunk; at the 8.25-point font the
// layouts were made for, every control stands where the layout puts it.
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
    else
        return false;
    text->remove(QLatin1Char('&'));
    return !text->trimmed().isEmpty();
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
    m_fixture.writeConfig("MonsterDatabaseFile=" + m_fixture.writeDatabase(monster + "\r\n").toUtf8() + "\r\nItemDatabaseFile="
                          + m_fixture.dir().filePath(QStringLiteral("item_db.txt")).toUtf8() + "\r\n");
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
    } else if (kind == QLatin1String("editor")) {
        MonsterDocument document;
        ListStore &list = document.rows();
        const qsizetype row = StoreEdits::add(list, "1001");
        for (int k = 1; k < MonsterFields::Count; ++k)
            StoreEdits::setCell(list, row, k, QByteArray::number(k));
        frmEditor editor(document);
        editor.Modify(row);
        look(&editor);
    } else if (kind == QLatin1String("item browser")) {
        QWidget caller;
        frmItmBrowser::Memory browser;
        whenOpen(look);
        frmItmBrowser::browse(&caller, browser);
    } else if (kind == QLatin1String("About")) {
        frmAbout about;
        about.show();
        look(&about);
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
        QCOMPARE(child<QWidget>(window, "btnSave")->geometry(), Twips::rect(240, 6360, 1095, 375)
                     .translated(0, child<QWidget>(window, "btnModify")->y() - Twips::toPixels(1440)));
    }));
}

void tst_FontLayout::textsShowWhole_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qreal>("points");
    for (const char *kind : {"main", "editor", "item browser", "About"})
        for (const qreal points : {11.0, 15.0})
            QTest::addRow("%s, %g pt", kind, points) << kind << points;
}

// No caption is cut, at any font; and none is shrunk more than at the layouts' own 8.25
// points, where a font family wider than the one the layouts were made for may shrink one.
void tst_FontLayout::textsShowWhole()
{
    QFETCH(QString, kind);
    QFETCH(qreal, points);
    QStringList cut;
    QHash<QString, qreal> shrunkAtLayoutSize;
    QStringList shrunk;
    for (const qreal size : {8.25, points}) {
        QApplication::setFont(sized(size));
        Twips::followFont(QApplication::font());
        QVERIFY(withWindow(kind, [&](QWidget *window) {
            for (QWidget *widget : window->findChildren<QWidget *>()) {
                QString text;
                if (!widget->isVisibleTo(window) || !caption(widget, &text))
                    continue;
                const QString name = widget->objectName();
                const int needed = QFontMetrics(widget->font()).horizontalAdvance(text.trimmed());
                if (needed > widget->width())
                    cut << QStringLiteral("%1 at %2 pt (%3 of %4)").arg(name).arg(size).arg(needed).arg(widget->width());
                // How large its type is against the window's own.
                const qreal ratio = widget->font().pointSizeF() / size;
                if (size == 8.25)
                    shrunkAtLayoutSize.insert(name, ratio);
                else if (ratio < shrunkAtLayoutSize.value(name, 1) - 0.04)
                    shrunk << QStringLiteral("%1 (%2 pt)").arg(name).arg(widget->font().pointSizeF());
            }
        }));
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    QVERIFY2(shrunk.isEmpty(), qPrintable(shrunk.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_FontLayout)
#include "tst_fontlayout.moc"
