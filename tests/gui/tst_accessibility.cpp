#include "app/frmabout.h"
#include "app/frmmain.h"
#include "config/configfile.h"
#include "document/monsterdocument.h"
#include "editor/frmeditor.h"
#include "item_db/frmitmbrowser.h"
#include "list_view/listview.h"
#include "monster_db/monsterfields.h"
#include "rows/liststore.h"
#include "support/controls.h"
#include "support/files.h"
#include "support/itembrowser.h"
#include "support/secondarywindows.h"
#include "support/storeedits.h"
#include "widgets/contrast.h"
#include "widgets/dialoghooks.h"
#include "widgets/programsetup.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#ifdef ZORVANE_CAN_ACTIVATE_ACCESSIBILITY
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// What a keyboard user and a screen-reader user meet in every window: each control that
// takes the focus has a name, the Tab key reaches it and shows where the focus is, the item
// browser's keys step through the matches, a search's count is announced, and every text
// reads on its background under a light and a dark palette.
class tst_Accessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void names_data();
    void names();
    void tabShowsEveryControl_data();
    void tabShowsEveryControl();
    void browserKeys();
    void countIsAnnounced_data();
    void countIsAnnounced();
    void listIsOneTable();
    void contrast_data();
    void contrast();
    void focusStandsOut_data();
    void focusStandsOut();

private:
    // Opens a window of the program, active, and runs inspect on it before it closes.
    // False when the window did not open.
    bool withWindow(const QString &kind, const std::function<void(QWidget *)> &inspect);
    void writeFile(const QString &name, const QByteArray &content);

    std::unique_ptr<QTemporaryDir> m_dir;
    QPalette m_startPalette;
};

namespace {

// Twenty monsters; "PORING" is in the names of rows 4, 9 and 12.
QByteArray monsters()
{
    QByteArray data;
    for (int row = 1; row <= 20; ++row) {
        data += QByteArray::number(1000 + row) + ',' + (row == 4 || row == 9 || row == 12 ? "PORING_" : "MOB_")
            + QByteArray::number(row) + ",J";
        for (int field = 3; field < MonsterFields::Count; ++field)
            data += ',' + QByteArray::number(field);
        data += "\r\n";
    }
    return data;
}

// "_Potion" is in the names of rows 2, 3 and 5.
const QByteArray Items = "1201,Knife,Naifu,4\r\n"
                         "501,Red_Potion,Akai,0\r\n"
                         "502,Orange_Potion,Orenji,0\r\n"
                         "601,Fly_Wing,Hane,2\r\n"
                         "503,Yellow_Potion,Kiiro,0\r\n";

// The events the accessibility layer sends, as a screen reader would receive them: the
// name changes of the count labels, with the name each one gives.
QStringList countNews;

// Where the focus, selection and description events came from, as "object type child".
QStringList focusNews;

void noteFocusEvent(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::DescriptionChanged:
    case QAccessible::Focus:
    case QAccessible::Selection:
    case QAccessible::SelectionAdd:
    case QAccessible::SelectionRemove:
    case QAccessible::SelectionWithin:
        break;
    default:
        return;
    }
    const QObject *source = event->object();
    focusNews << QStringLiteral("%1 %2 %3")
                     .arg(source ? (source->objectName().isEmpty() ? QString::fromLatin1(source->metaObject()->className())
                                                                   : source->objectName())
                                 : QStringLiteral("(none)"))
                     .arg(int(event->type()), 0, 16)
                     .arg(event->child());
}

void noteEvent(QAccessibleEvent *event)
{
    noteFocusEvent(event);
    if (event->type() != QAccessible::NameChanged || !event->object()
        || event->object()->objectName() != QLatin1String("lblCount"))
        return;
    QAccessibleInterface *label = event->accessibleInterface();
    countNews << (label ? label->text(QAccessible::Name) : QStringLiteral("(no interface)"));
}

// Turns the accessibility layer on, as the platform does when a screen reader runs; Qt
// offers that only through its platform interface. False where it cannot be reached.
bool activateAccessibility()
{
    QAccessible::installUpdateHandler(noteEvent);
#ifdef ZORVANE_CAN_ACTIVATE_ACCESSIBILITY
    if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
#endif
    return QAccessible::isActive();
}

// The name a screen reader announces for a widget. On Unix Qt names a combo box by its
// choice and gives its caption through the label relation, which screen readers there read.
QString announcedName(QWidget *widget)
{
    QAccessibleInterface *control = QAccessible::queryAccessibleInterface(widget);
    if (!control)
        return {};
#ifdef Q_OS_UNIX
    if (control->role() == QAccessible::ComboBox) {
        const auto labels = control->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name).trimmed();
    }
#endif
    return control->text(QAccessible::Name);
}

// The controls of the window that the user can give the focus to, by key or by click.
QList<QWidget *> focusableControls(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>())
        if (widget->window() == window && widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy()
            && widget->isVisibleTo(window))
            controls << widget;
    return controls;
}

QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The etched rules: plain frames one pixel high.
bool isRule(const QWidget *widget)
{
    return widget->metaObject() == &QFrame::staticMetaObject && widget->height() == 1;
}

QPalette darkPalette()
{
    QPalette dark(QColor(53, 53, 53)); // the button and window colour; light text on dark boxes
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::ToolTipBase, QColor(25, 25, 25));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    return dark;
}

// A dark theme whose window is lighter than its boxes and whose text is not pure white.
QPalette slateDarkPalette()
{
    QPalette slate;
    const QColor window(49, 54, 59);
    const QColor text(239, 240, 241);
    for (const auto &[role, colour] : std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{
             {QPalette::Window, window},
             {QPalette::WindowText, text},
             {QPalette::Base, QColor(27, 30, 32)},
             {QPalette::AlternateBase, QColor(35, 38, 41)},
             {QPalette::Text, text},
             {QPalette::Button, QColor(41, 44, 48)},
             {QPalette::ButtonText, text},
             {QPalette::BrightText, Qt::white},
             {QPalette::Light, QColor(64, 70, 76)},
             {QPalette::Midlight, QColor(56, 62, 67)},
             {QPalette::Mid, QColor(37, 41, 44)},
             {QPalette::Dark, QColor(25, 27, 30)},
             {QPalette::Shadow, QColor(18, 20, 21)},
             {QPalette::Highlight, QColor(61, 174, 233)},
             {QPalette::HighlightedText, QColor(20, 20, 20)},
             {QPalette::ToolTipBase, window},
             {QPalette::ToolTipText, text},
             {QPalette::PlaceholderText, QColor(160, 164, 168)},
         })
        slate.setColor(role, colour);
    return slate;
}

// A dark theme whose highlight, deep blue, hardly stands out from its window.
QPalette deepDarkPalette()
{
    QPalette deep = darkPalette();
    deep.setColor(QPalette::Highlight, QColor(0, 70, 140));
    deep.setColor(QPalette::HighlightedText, Qt::white);
    return deep;
}

} // namespace

void tst_Accessibility::initTestCase()
{
    // As the program sets itself up: the focus stands out under every palette.
    applyProgramLook();
    m_startPalette = QApplication::palette();
    if (!activateAccessibility())
        qWarning("the accessibility layer cannot be turned on here: the count's announcement goes untested");
}

void tst_Accessibility::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    ConfigPlace::setProgramFolder(m_dir->path());
    writeFile(QStringLiteral("mob_db.txt"), monsters());
    writeFile(QStringLiteral("item_db.txt"), Items);
    writeFile(ConfigFile::FileName,
              "MonsterDatabaseFile=" + QFile::encodeName(m_dir->filePath(QStringLiteral("mob_db.txt"))) + "\r\n"
                  + "ItemDatabaseFile=" + QFile::encodeName(m_dir->filePath(QStringLiteral("item_db.txt"))) + "\r\n");
    DialogHooks::setMessageHandler([](const DialogHooks::Message &message) {
        qWarning("unexpected message: %s", qPrintable(message.text));
        return QMessageBox::Ok;
    });
    countNews.clear();
}

void tst_Accessibility::cleanup()
{
    QApplication::setPalette(m_startPalette);
    QCoreApplication::processEvents();
    DialogHooks::setMessageHandler({});
    ConfigPlace::setProgramFolder({});
    m_dir.reset();
}

void tst_Accessibility::writeFile(const QString &name, const QByteArray &content)
{
    QVERIFY(TestFiles::write(m_dir->filePath(name), content));
}

bool tst_Accessibility::withWindow(const QString &kind, const std::function<void(QWidget *)> &inspect)
{
    bool opened = false;
    const auto inspectActive = [&](QWidget *window) {
        if (!window || !QTest::qWaitForWindowActive(window))
            return;
        opened = true;
        inspect(window);
    };
    if (kind == QLatin1String("main")) {
        MonsterDocument document;
        frmMain window(document);
        if (window.Form_Load()) {
            window.show();
            inspectActive(&window);
        }
    } else {
        openSecondaryWindow(kind, inspectActive);
    }
    return opened;
}

void tst_Accessibility::names_data()
{
    QTest::addColumn<QString>("kind");
    // Control = the name a screen reader announces for it.
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("neverFocused");

    QTest::newRow("main") << "main"
                          << QStringList{u"lstMonster=Monsters"_s,
                                         u"cmbMethod=Search Mehod"_s,
                                         u"txtKeyword=Keyword"_s,
                                         u"btnSearch=Search!"_s,
                                         u"btnPrev=Search Previous"_s,
                                         u"btnNext=Search Next"_s,
                                         u"txtMonsterID=Monster ID"_s,
                                         u"txtMonsterName=Name"_s,
                                         u"txtMonsterJName=JName"_s,
                                         u"btnModify=Modify"_s,
                                         u"btnSave=Save"_s,
                                         u"btnReload=Reload"_s,
                                         u"btnAbout=About"_s,
                                         u"btnQuit=Quit"_s,
                                         u"iOutPut=Zorvane mascot"_s}
                          << QStringList{u"iOutPut"_s};

    QStringList editor{u"btnOkay=Okay"_s,
                       u"btnCancel=Cancel"_s,
                       u"txtProperty0=ID"_s,
                       u"txtProperty31=Drop2id"_s,
                       u"txtProperty46=Item2"_s,
                       u"btnItmBrowser0=Pick item for Drop1id"_s,
                       u"btnItmBrowser9=Pick item for Item2"_s,
                       u"btnItmBrowser12=Pick item for MVP3id"_s};
    // Every box by its caption without the blanks that place it, every "..." by its field.
    for (int k = 0; k < MonsterFields::Count; ++k) {
        const QString caption = QString::fromUtf16(MonsterFields::fields[size_t(k)].caption);
        editor << QStringLiteral("txtProperty%1=%2").arg(k).arg(caption.trimmed());
    }
    for (int i = 0; i < MonsterFields::ItemFieldCount; ++i)
        editor << QStringLiteral("btnItmBrowser%1=Pick item for %2")
                      .arg(i)
                      .arg(QLatin1String(MonsterFields::fields[size_t(MonsterFields::itemFieldBoxes[size_t(i)])].name));
    editor.removeDuplicates();
    QTest::newRow("editor") << "editor" << editor << QStringList();

    QTest::newRow("item browser") << "item browser"
                                  << QStringList{u"lstItem=Items"_s,           u"cmbMethod=Search method"_s,
                                                 u"txtKeyword=Keyword"_s,      u"btnSearch=Search!"_s,
                                                 u"btnPrev=Search Previous"_s, u"btnNext=Search Next"_s,
                                                 u"txtItmID=Item ID"_s,        u"txtItmName=Name"_s,
                                                 u"txtItmJName=JName"_s,       u"btnOK=Okay"_s,
                                                 u"btnCancel=Cancel"_s}
                                  << QStringList();
    QTest::newRow("About") << "About" << QStringList{u"Command1=Okay"_s} << QStringList();
}

void tst_Accessibility::names()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, neverFocused);

    QStringList unnamed;
    QStringList announced;
    QStringList focused;
    QVERIFY(withWindow(kind, [&](QWidget *window) {
        for (QWidget *control : focusableControls(window)) {
            focused << nameOf(control);
            if (announcedName(control).trimmed().isEmpty())
                unnamed << nameOf(control);
        }
        for (const QString &line : std::as_const(expected)) {
            const QString name = line.section(QLatin1Char('='), 0, 0);
            auto *control = window->findChild<QWidget *>(name);
            announced << name + QLatin1Char('=') + (control ? announcedName(control) : QStringLiteral("(missing)"));
        }
    }));

    // Every control the focus can reach has a name, the ones added later too...
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
    // ...and the ones known have theirs.
    QCOMPARE(announced, expected);
    for (const QString &name : std::as_const(neverFocused))
        QVERIFY2(!focused.contains(name), qPrintable(name));
}

void tst_Accessibility::tabShowsEveryControl_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"main", "editor", "item browser", "About"})
        QTest::newRow(kind) << kind;
}

// Tab from control to control, as a keyboard user does: it reaches every control that
// takes the focus by key, each in turn, and each looks otherwise while it has the focus.
void tst_Accessibility::tabShowsEveryControl()
{
    QFETCH(QString, kind);

    QStringList reachable;
    QStringList reached;
    QStringList unmarked;
    QVERIFY(withWindow(kind, [&](QWidget *window) {
        for (QWidget *control : focusableControls(window))
            if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled())
                reachable << nameOf(control);
        const auto focused = [] { return QApplication::focusWidget(); };
        const auto looks = [window](const QWidget *control) {
            return window->grab(QRect(control->mapTo(window, QPoint(0, 0)), control->size())).toImage();
        };
        QWidget *previous = nullptr;
        QImage previousWithFocus;
        // One press more than there are controls, to see the last one lose the focus too.
        for (qsizetype step = 0; step <= reachable.size() && focused(); ++step) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            QWidget *now = focused();
            if (!now)
                return;
            if (step < reachable.size())
                reached << nameOf(now);
            // A window's only control has the focus all along.
            if (previous && previous != now && looks(previous) == previousWithFocus)
                unmarked << nameOf(previous);
            previous = now;
            previousWithFocus = looks(now);
        }
    }));

    std::sort(reachable.begin(), reachable.end());
    std::sort(reached.begin(), reached.end());
    // Each once: as many presses as there are controls go round all of them.
    QCOMPARE(reached, reachable);
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QStringLiteral("; "))));
}

void tst_Accessibility::browserKeys()
{
    QStringList trace;
    QString focusAfterFind;
    QVERIFY(withWindow(QStringLiteral("item browser"), [&](QWidget *window) {
        ListView *list = child<ListView>(window, "lstItem");
        const auto note = [&](const char *key) {
            QTest::keySequence(window, QKeySequence(QString::fromLatin1(key)));
            trace << QStringLiteral("%1 %2").arg(QLatin1String(key)).arg(list->selectedRow());
        };
        QTest::keySequence(window, QKeySequence::Find);
        focusAfterFind = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        child<QComboBox>(window, "cmbMethod")->setCurrentIndex(1);
        child<QLineEdit>(window, "txtKeyword")->setText(QStringLiteral("_Potion"));
        QTest::mouseClick(child<QPushButton>(window, "btnSearch"), Qt::LeftButton);
        trace << QStringLiteral("search %1").arg(list->selectedRow());
        note("F3");
        note("F3");
        note("F3"); // at the last match: nothing
        note("Shift+F3");
        note("Shift+F3");
        note("Shift+F3"); // at the first match: nothing
    }));

    QCOMPARE(focusAfterFind, QStringLiteral("txtKeyword"));
    QCOMPARE(trace,
             (QStringList{u"search 2"_s, u"F3 3"_s, u"F3 5"_s, u"F3 5"_s, u"Shift+F3 3"_s, u"Shift+F3 2"_s,
                          u"Shift+F3 2"_s}));
}

void tst_Accessibility::countIsAnnounced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("keyword");
    QTest::newRow("main") << "main"
                          << "PORING";
    QTest::newRow("item browser") << "item browser"
                                  << "_Potion";
}

// The count a search shows is heard: as the label's new name, and where screen readers of
// Qt 6.4's platforms read it, as the description of the control that has the focus after
// the search, set before the focus comes to it. The last match a step reaches is told too.
void tst_Accessibility::countIsAnnounced()
{
    QFETCH(QString, kind);
    QFETCH(QString, keyword);
    if (!QAccessible::isActive())
        QSKIP("the accessibility layer cannot be turned on here");

    QStringList shown;
    QStringList news;
    QStringList described;
    QStringList toldBeforeFocus;
    QString atLastMatch;
    QVERIFY(withWindow(kind, [&](QWidget *window) {
        auto *count = child<QLabel>(window, "lblCount");
        auto *keywordBox = child<QLineEdit>(window, "txtKeyword");
        child<QComboBox>(window, "cmbMethod")->setCurrentIndex(1);
        // The same count twice, for another keyword, is news all the same.
        for (const QString &typed : {keyword, keyword.left(keyword.size() - 1), QStringLiteral("nothing like it")}) {
            keywordBox->setText(typed);
            keywordBox->setFocus();
            countNews.clear();
            focusNews.clear();
            QTest::keyClick(keywordBox, Qt::Key_Return);
            shown << count->text();
            news << countNews.join(QLatin1Char('|'));
            QWidget *focused = QApplication::focusWidget();
            described << (focused ? QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Description)
                                  : QStringLiteral("(no focus)"));
            // Where the focus moved, the description came first.
            const QString name = focused ? focused->objectName() : QString();
            const auto firstOf = [&](const QString &type) {
                for (qsizetype i = 0; i < focusNews.size(); ++i)
                    if (focusNews[i].startsWith(name + QLatin1Char(' ') + type + QLatin1Char(' ')))
                        return i;
                return qsizetype(-1);
            };
            const qsizetype focus = firstOf(QString::number(int(QAccessible::Focus), 16));
            const qsizetype description = firstOf(QString::number(int(QAccessible::DescriptionChanged), 16));
            toldBeforeFocus << QString::number(description >= 0 && (focus < 0 || description < focus));
        }
        // Stepping to the last match says so.
        keywordBox->setText(keyword);
        QTest::keyClick(keywordBox, Qt::Key_Return);
        auto *next = child<QPushButton>(window, "btnNext");
        for (int step = 0; step < 5 && next->isEnabled(); ++step) {
            QTest::mouseClick(next, Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        QWidget *focused = QApplication::focusWidget();
        atLastMatch = focused ? QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Description) : QString();
    }));

    QCOMPARE(shown, (QStringList{u"Total 3 results"_s, u"Total 3 results"_s, u"Not found!"_s}));
    QCOMPARE(news, shown);
    QCOMPARE(described, shown);
    QCOMPARE(toldBeforeFocus, (QStringList{u"1"_s, u"1"_s, u"1"_s}));
    QCOMPARE(atLastMatch, QStringLiteral("Last result"));
}

// The interfaces a screen reader finds below one, itself included.
QList<QAccessibleInterface *> accessibleTree(QAccessibleInterface *top)
{
    QList<QAccessibleInterface *> found{top};
    for (int i = 0; i < top->childCount(); ++i)
        if (QAccessibleInterface *below = top->child(i))
            found += accessibleTree(below);
    return found;
}

// The main list is one table for a screen reader: the frozen ID and Name columns drawn over
// its left edge are no second one, and as the selection moves the focus is the list's cell.
void tst_Accessibility::listIsOneTable()
{
    if (!QAccessible::isActive())
        QSKIP("the accessibility layer cannot be turned on here");
    QStringList tables;
    QStringList heard;
    QVERIFY(withWindow(QStringLiteral("main"), [&](QWidget *window) {
        // A combo box's drop-down list is a list of its own, no table.
        for (QAccessibleInterface *found : accessibleTree(QAccessible::queryAccessibleInterface(window)))
            if (found->role() == QAccessible::Table || found->role() == QAccessible::Tree)
                tables << found->text(QAccessible::Name);
        QWidget *frozen = child<QWidget>(window, "frozenColumns");
        QAccessibleInterface *frozenPart = QAccessible::queryAccessibleInterface(frozen);
        QVERIFY(!frozenPart || (!frozenPart->tableInterface() && !frozenPart->state().focusable));
        ListView *list = child<ListView>(window, "lstMonster");
        list->setFocus();
        focusNews.clear();
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Up, Qt::Key_Home})
            QTest::keyClick(list, key);
        heard = focusNews;
    }));

    QCOMPARE(tables, QStringList{QStringLiteral("Monsters")});
    QVERIFY(!heard.isEmpty());
    QStringList elsewhere;
    for (const QString &news : std::as_const(heard))
        if (!news.startsWith(QLatin1String("lstMonster ")) || news.endsWith(QLatin1String(" -1")))
            elsewhere << news;
    QVERIFY2(elsewhere.isEmpty(), qPrintable(elsewhere.join(QStringLiteral("; "))));
}

void tst_Accessibility::contrast_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QPalette>("before"); // the palette the window was made under
    QTest::addColumn<bool>("light");

    const QPalette light = QApplication::palette();
    const std::initializer_list<std::tuple<const char *, QPalette, bool>> palettes = {
        {"light", light, true}, {"dark", darkPalette(), false}, {"slate dark", slateDarkPalette(), false}};
    for (const char *kind : {"main", "editor", "item browser", "About"}) {
        for (const auto &[name, palette, isLight] : palettes) {
            QTest::addRow("%s, %s", kind, name) << kind << palette << palette << isLight;
            const QPalette other = isLight ? darkPalette() : light;
            QTest::addRow("%s, %s after a switch", kind, name) << kind << palette << other << isLight;
        }
    }
}

// Each text against its background, as the palette of its control has them, and the rules
// and the locked boxes' grey, worked out from the palette: under a light and a dark one,
// and after a switch from one to the other while the window is open.
void tst_Accessibility::contrast()
{
    QFETCH(QString, kind);
    QFETCH(QPalette, palette);
    QFETCH(QPalette, before);
    QFETCH(bool, light);

    QApplication::setPalette(before);
    QStringList faint;
    QStringList lockedLooks;
    QStringList rules;
    QColor windowShows;
    QVERIFY(withWindow(kind, [&](QWidget *window) {
        QApplication::setPalette(palette);
        // The windows take a new palette with the events it posts.
        QCoreApplication::processEvents();
        const QPalette windowPalette = window->palette();
        windowShows = windowPalette.color(QPalette::Window);
        QList<QWidget *> lines;
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (widget->window() != window || !widget->isVisibleTo(window))
                continue;
            if (isRule(widget)) {
                lines << widget;
                continue;
            }
            const QPalette colours = widget->palette();
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                const QColor text = colours.color(group, widget->foregroundRole());
                const QColor background = colours.color(group, widget->backgroundRole());
                const double ratio = Contrast::ratio(text, background);
                if (ratio < Contrast::MinimumForText)
                    faint << QStringLiteral("%1 %2 on %3: %4")
                                 .arg(nameOf(widget), text.name(), background.name())
                                 .arg(ratio, 0, 'f', 2);
            }
            auto *box = qobject_cast<QLineEdit *>(widget);
            if (box && box->isReadOnly()) {
                const QColor grey = colours.color(QPalette::Base);
                // The light grey where the palette is light; otherwise a colour of its own,
                // unlike the boxes one can type in.
                if (light ? grey != QColor(224, 224, 224) : grey == windowPalette.color(QPalette::Base))
                    lockedLooks << nameOf(box) + QLatin1Char(' ') + grey.name();
            }
        }
        std::sort(lines.begin(), lines.end(), [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
        // In pairs: a shadow on the window over a line of the window's box colour.
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
            const QColor shadow = lines[i]->palette().color(QPalette::Window);
            const QColor lower = lines[i + 1]->palette().color(QPalette::Window);
            const QColor windowColour = windowPalette.color(QPalette::Window);
            if (Contrast::relativeLuminance(shadow) >= Contrast::relativeLuminance(windowColour)
                || lower != windowPalette.color(QPalette::Base) || lines[i + 1]->y() != lines[i]->y() + 1)
                rules << QStringLiteral("y %1: %2 over %3 on %4")
                             .arg(lines[i]->y())
                             .arg(shadow.name(), lower.name(), windowColour.name());
            if (light && shadow != QColor(192, 192, 192))
                rules << QStringLiteral("y %1: %2, not the light grey").arg(lines[i]->y()).arg(shadow.name());
        }
        if (lines.size() % 2 != 0)
            rules << QStringLiteral("a rule of one line");
    }));

    QCOMPARE(windowShows, palette.color(QPalette::Window));
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    QVERIFY2(lockedLooks.isEmpty(), qPrintable(lockedLooks.join(QStringLiteral("; "))));
    QVERIFY2(rules.isEmpty(), qPrintable(rules.join(QStringLiteral("; "))));
}

void tst_Accessibility::focusStandsOut_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QPalette>("palette");
    const std::initializer_list<std::pair<const char *, QPalette>> palettes = {
        {"light", QApplication::palette()},
        {"dark", darkPalette()},
        {"slate dark", slateDarkPalette()},
        {"dark, deep blue highlight", deepDarkPalette()}};
    for (const char *kind : {"main", "editor", "item browser"})
        for (const auto &[name, palette] : palettes)
            QTest::addRow("%s, %s", kind, name) << kind << palette;
}

// The mark of the control with the focus keeps 3:1 against what lies around it, as marks a
// user must see need: of the pixels that change as the focus comes, the most distinct one
// does. A box or a button is marked at its edge, against the window; a list at its current
// row, against the list.
void tst_Accessibility::focusStandsOut()
{
    QFETCH(QString, kind);
    QFETCH(QPalette, palette);

    QApplication::setPalette(palette);
    QStringList faint;
    QVERIFY(withWindow(kind, [&](QWidget *window) {
        QCoreApplication::processEvents();
        const auto placeOf = [window](const QWidget *control) {
            return QRect(control->mapTo(window, QPoint(0, 0)), control->size()).adjusted(-3, -3, 3, 3);
        };
        QWidget *previous = nullptr;
        QImage previousFocused;
        QList<QWidget *> seen;
        while (QApplication::focusWidget() && seen.size() < 80) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            if (previous && previous != now && !seen.contains(previous)) {
                seen << previous;
                const QImage unfocused = window->grab(placeOf(previous)).toImage();
                const bool list = qobject_cast<QAbstractItemView *>(previous);
                const QColor around = list ? previous->palette().color(QPalette::Base)
                                           : window->palette().color(QPalette::Window);
                const QRect inside = list ? QRect() : unfocused.rect().adjusted(4, 4, -4, -4);
                double best = 0;
                for (int y = 0; y < unfocused.height(); ++y)
                    for (int x = 0; x < unfocused.width(); ++x)
                        if (!inside.contains(x, y) && unfocused.pixel(x, y) != previousFocused.pixel(x, y))
                            best = qMax(best, Contrast::ratio(QColor(previousFocused.pixel(x, y)), around));
                if (best < 3)
                    faint << QStringLiteral("%1 %2").arg(nameOf(previous)).arg(best, 0, 'f', 2);
            }
            if (!now || seen.contains(now))
                break;
            previous = now;
            QCoreApplication::processEvents();
            previousFocused = window->grab(placeOf(now)).toImage();
        }
    }));
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
