#include "app/frmmain.h"
#include "config/configfile.h"
#include "document/monsterdocument.h"
#include "editor/frmeditor.h"
#include "item_db/frmitmbrowser.h"
#include "monster_db/monsterfields.h"
#include "support/controls.h"
#include "support/itembrowser.h"
#include "support/mainwindowfixture.h"
#include "support/storeedits.h"
#include "support/usersettings.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryFile>
#include <QtTest>

// Every window opens centred on the screen, at the size it opens with, at its first opening
// and at every one after: on a screen of 1024 x 768, as small as users' screens come.
class tst_Centring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void mainWindow();
    void itemBrowserEveryOpening();
    void editor();
    void missingDatabaseMessage();

private:
    MainWindowFixture m_fixture;
};

namespace {

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Centred within two pixels, and whole on the screen.
bool centred(const QWidget &window, QString *why)
{
    const QRect frame = window.frameGeometry();
    const QPoint off = frame.center() - screenArea().center();
    *why = QStringLiteral("%1,%2 %3x%4 on %5x%6").arg(frame.x()).arg(frame.y()).arg(frame.width())
               .arg(frame.height()).arg(screenArea().width()).arg(screenArea().height());
    return qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2 && screenArea().contains(frame);
}

} // namespace

void tst_Centring::initTestCase()
{
    isolateUserSettings();
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
}

void tst_Centring::init()
{
    m_fixture.setUp();
}

void tst_Centring::cleanup()
{
    m_fixture.tearDown();
}

// At its first start the window has no size of its own yet: it is centred at the size its
// layout gives it, not at Qt's first 640 x 480.
void tst_Centring::mainWindow()
{
    auto window = m_fixture.startOn("1001,PORING,Poring\r\n");
    QVERIFY(window);
    QString why;
    QVERIFY2(window->size() != QSize(640, 480), "the window kept Qt's first size");
    QVERIFY2(centred(*window, &why), qPrintable(why));
}

// Okay and Cancel stay on the screen: the browser is centred at its own size, each time.
void tst_Centring::itemBrowserEveryOpening()
{
    m_fixture.writeDatabase("501,Red_Potion,Red_Potion,0\r\n", QStringLiteral("item_db.txt"));
    m_fixture.writeConfig("ItemDatabaseFile=" + m_fixture.dir().filePath(QStringLiteral("item_db.txt")).toUtf8() + "\r\n");
    QWidget caller;
    for (int opening = 1; opening <= 2; ++opening) {
        frmItmBrowser::Memory browser;
        QString why = QStringLiteral("not open");
        bool isCentred = false;
        bool buttonsShown = false;
        whenOpen([&](QDialog *window) {
            if (!window)
                return;
            isCentred = centred(*window, &why);
            const QRect okay(child<QWidget>(window, "btnOK")->mapToGlobal(QPoint(0, 0)),
                             child<QWidget>(window, "btnOK")->size());
            buttonsShown = screenArea().contains(okay);
            window->move(0, 0); // the user moves it away: it opens centred again all the same
        });
        QVERIFY(frmItmBrowser::browse(&caller, browser));
        QVERIFY2(isCentred, qPrintable(QStringLiteral("opening %1: %2").arg(opening).arg(why)));
        QVERIFY(buttonsShown);
    }
}

void tst_Centring::editor()
{
    MonsterDocument document;
    const qsizetype row = StoreEdits::add(document.rows(), "1001");
    frmEditor editor(document);
    editor.Modify(row);
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QString why;
    QVERIFY2(centred(editor, &why), qPrintable(why));
    editor.close();
    editor.move(0, 0);
    editor.Modify(row);
    QVERIFY2(centred(editor, &why), qPrintable(why));
}

// The message that ends a start without a database stands in the screen's middle: the main
// window it would be centred over is not shown.
void tst_Centring::missingDatabaseMessage()
{
    DialogHooks::setMessageHandler({});
    m_fixture.writeConfig("MonsterDatabaseFile=" + m_fixture.dir().filePath(QStringLiteral("gone.txt")).toUtf8()
                          + "\r\n");
    QString why = QStringLiteral("no message");
    bool isCentred = false;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        QTRY_VERIFY(box->isVisible());
        isCentred = centred(*box, &why);
        box->accept();
    });
    MonsterDocument document;
    frmMain window(document);
    QVERIFY(!window.Form_Load());
    QVERIFY2(isCentred, qPrintable(why));
}

// The tests run on an offscreen screen of 1024 x 768.
int main(int argc, char *argv[])
{
    QTemporaryFile screens(QDir::tempPath() + QStringLiteral("/zorvane-screen-XXXXXX.json"));
    if (!screens.open())
        qFatal("cannot write the offscreen screen's settings");
    screens.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 768,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    QApplication app(argc, argv);
    tst_Centring test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_centring.moc"
