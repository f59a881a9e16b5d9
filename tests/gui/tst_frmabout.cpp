/*
 * Checks what the About dialog shows, where it stands and how it closes. The layout tests build a
 * dialog without showing it and compare its children with sizes given in twips. The others must
 * queue their steps before the blocking exec or showModal call, because the steps run inside that
 * call's own event loop. They leave their findings in local variables captured by reference, which
 * are checked once the call has returned. Two small helpers find the button by its object name and
 * send a click through the native window.
 */
#include "app/frmabout.h"

#include "widgets/controls.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;

// The About window: its labels and button, and how it opens and closes.
class tst_frmAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labels_data();
    void labels();
    void windowAndButton();
    void closing_data();
    void closing();
    void showModalBlocksOtherWindows();
    void eachOpeningIsFresh();
};

namespace {

// Runs `action` on the About window once its modal loop runs, then closes it if the
// action did not, so that a failing test cannot hang.
void whenModal(std::function<void(frmAbout *)> action)
{
    // Call this before exec() or showModal(), which block: the zero timer fires as soon as their
    // loop handles events. The action is copied into the lambda because this function returns
    // before it runs.
    QTimer::singleShot(0, qApp, [action] {
        // The cast gives null when no modal window is up or it is of another class, so an action
        // must be ready for a null pointer.
        auto *about = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
        action(about);
        if (about && about->isVisible())
            about->reject();
    });
}

QPushButton *okay(const QWidget *about)
{
    // Null in gives null out, so a caller can pass on a missing dialog and test only the button.
    return about ? about->findChild<QPushButton *>(QStringLiteral("Command1")) : nullptr;
}

// Clicks the way the window system does, so that a modal window can block the click.
void clickThroughWindow(QWidget *button)
{
    QWidget *window = button->window();
    // A window handle takes positions relative to the window, so the button's centre is mapped
    // from its own coordinates first.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, button->mapTo(window, button->rect().center()));
}

} // namespace

void tst_frmAbout::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<qreal>("pointSize"); // 0: the window's own font size
    QTest::addColumn<bool>("bold");

    QTest::newRow("title") << "Label1"
                           << "Zorvane For Athena Server" << QRect(600, 360, 4050, 300) << 12.0 << true;
    QTest::newRow("version") << "Label2"
                             << "Version: 1.1.0" << QRect(600, 840, 1185, 240) << 9.75 << false;
    QTest::newRow("author") << "Label3" << u"Designed by "_s + frmAbout::authorName() << QRect(3120, 1200, 1560, 240)
                            << 9.75 << false;
    QTest::newRow("date") << "Label4"
                          << "2003-11-7" << QRect(3960, 1560, 720, 195) << 0.0 << false;
}

void tst_frmAbout::labels()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, twips);
    QFETCH(qreal, pointSize);
    QFETCH(bool, bold);

    frmAbout about;
    auto *label = about.findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    // The date row has size 0 and is therefore compared with the dialog's own font size; the title
    // row must have exactly 12 points.
    QCOMPARE(label->font().pointSizeF(), pointSize > 0 ? pointSize : about.font().pointSizeF());
    QCOMPARE(label->font().bold(), bold);

    // Placed at its corner; it may only grow, and only as far as its text needs.
    const QRect given = Twips::rect(twips.x(), twips.y(), twips.width(), twips.height());
    const QRect placed = label->geometry();
    QCOMPARE(placed.topLeft(), given.topLeft());
    // expandedTo takes the larger value of each dimension. The version label is given 1185 x 240
    // twips, which is 79 x 16 pixels; with a size hint of 90 x 15 it would have to be 90 x 16.
    QCOMPARE(placed.size(), given.size().expandedTo(label->sizeHint()));
    const QFontMetrics metrics(label->font());
    QVERIFY(placed.width() >= metrics.horizontalAdvance(text));
    QVERIFY(placed.height() >= metrics.height());
    QVERIFY(about.rect().contains(placed));
}

void tst_frmAbout::windowAndButton()
{
    frmAbout about;
    QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about.windowTitle(), QStringLiteral("About Zorvane for Athena Server"));
    QVERIFY(!frmAbout::authorName().trimmed().isEmpty());

    // Equal minimum and maximum sizes mean the user cannot resize the window. Its height is exact,
    // 2280 / 15 = 152 pixels, while its width may exceed the drawn one to make room for wider
    // text.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QCOMPARE(about.height(), Twips::toPixels(2280));
    QVERIFY(about.width() >= Twips::toPixels(5205));

    QPushButton *button = okay(&about);
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("&Okay"));
    QCOMPARE(button->geometry(), Twips::rect(600, 1440, 1215, 495));
    QVERIFY(about.rect().contains(button->geometry()));

    // Collects every descendant that accepts focus in some way; comparing with a list of one shows
    // that nothing but the button can take it.
    QList<QWidget *> focusable;
    for (QWidget *child : about.findChildren<QWidget *>())
        if (child->focusPolicy() != Qt::NoFocus)
            focusable.append(child);
    QCOMPARE(focusable, QList<QWidget *>{button});
    QCOMPARE(about.focusWidget(), button);
}

void tst_frmAbout::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("click Okay") << "click" << int(QDialog::Accepted);
    QTest::newRow("access key Alt+O") << "alt-o" << int(QDialog::Accepted);
    QTest::newRow("space on the focused button") << "space" << int(QDialog::Accepted);
    QTest::newRow("close box") << "close" << int(QDialog::Rejected);
}

void tst_frmAbout::closing()
{
    QFETCH(QString, how);
    QFETCH(int, result);

    frmAbout about;
    bool wasModal = false;
    bool hadFocus = false;
    // These start at their failing values, so an action that never ran or returned early cannot
    // pass.
    bool openAfterAction = true;
    whenModal([&](frmAbout *shown) {
        wasModal = shown == &about;
        // The application has a focus widget only while one of its windows is active, so the focus
        // check below has to wait for that.
        if (!wasModal || !QTest::qWaitForWindowActive(&about))
            return;
        QPushButton *button = okay(&about);
        hadFocus = QApplication::focusWidget() == button;
        if (how == QLatin1String("click"))
            QTest::mouseClick(button, Qt::LeftButton);
        else if (how == QLatin1String("alt-o"))
            QTest::keyClick(&about, Qt::Key_O, Qt::AltModifier);
        else if (how == QLatin1String("space"))
            QTest::keyClick(button, Qt::Key_Space);
        else
            about.close();
        // A shortcut presses the button visibly, so the click lands a moment later.
        openAfterAction = !QTest::qWaitFor([&about] { return !about.isVisible(); });
    });
    // Blocks until the queued action, or the fallback in whenModal, has closed the dialog.
    const int returned = about.exec();

    QVERIFY(wasModal);
    QVERIFY(hadFocus);
    QVERIFY(!openAfterAction);
    QCOMPARE(returned, result);
}

void tst_frmAbout::showModalBlocksOtherWindows()
{
    QWidget mainWindow;
    QWidget otherWindow;
    auto *mainButton = new QPushButton(QStringLiteral("About"), &mainWindow);
    auto *otherButton = new QPushButton(QStringLiteral("Other"), &otherWindow);
    int clicks = 0;
    connect(mainButton, &QPushButton::clicked, this, [&clicks] { ++clicks; });
    connect(otherButton, &QPushButton::clicked, this, [&clicks] { ++clicks; });
    mainWindow.show();
    otherWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    QVERIFY(QTest::qWaitForWindowExposed(&otherWindow));

    bool opened = false;
    bool hasParent = false;
    bool hasIcon = false;
    // Starts at -1 so that "never measured" cannot be taken for the expected 0.
    int clicksWhileOpen = -1;
    bool openAfterOkay = true;
    whenModal([&](frmAbout *about) {
        opened = about != nullptr;
        if (!opened)
            return;
        hasParent = about->parentWidget() == &mainWindow;
        hasIcon = about->windowIcon().availableSizes().contains(QSize(32, 32));
        clickThroughWindow(mainButton);
        clickThroughWindow(otherButton);
        clicksWhileOpen = clicks;
        QTest::mouseClick(okay(about), Qt::LeftButton);
        // Read inside the action, while showModal has not yet returned.
        openAfterOkay = about->isVisible();
    });
    frmAbout::showModal(&mainWindow);

    QVERIFY(opened);
    QVERIFY(hasParent);
    QVERIFY(hasIcon);
    QCOMPARE(clicksWhileOpen, 0);
    QVERIFY(!openAfterOkay);
    QVERIFY(mainWindow.findChildren<frmAbout *>().isEmpty());

    // The same two clicks now count, which shows that the earlier 0 came from the modal block and
    // not from clicks that missed.
    clickThroughWindow(mainButton);
    clickThroughWindow(otherButton);
    QCOMPARE(clicks, 2);
}

void tst_frmAbout::eachOpeningIsFresh()
{
    QWidget mainWindow;
    QStringList captions;
    for (int opening = 0; opening < 2; ++opening) {
        // The timer fires once, so each opening needs its own call.
        whenModal([&captions](frmAbout *about) {
            QPushButton *button = okay(about);
            // A missing button adds an empty caption, so the comparison at the end fails and
            // nothing is dereferenced.
            captions.append(button ? button->text() : QString());
            if (button) {
                // Whatever one opening does to its window must not reach the next.
                button->setText(QStringLiteral("changed"));
                button->click();
            }
        });
        frmAbout::showModal(&mainWindow);
        QVERIFY(mainWindow.findChildren<frmAbout *>().isEmpty());
    }
    QCOMPARE(captions, (QStringList{QStringLiteral("&Okay"), QStringLiteral("&Okay")}));
}

QTEST_MAIN(tst_frmAbout)
#include "tst_frmabout.moc"
