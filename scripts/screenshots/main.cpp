// Opens each of the program's windows on a database and saves a picture of it, as the
// X server shows it. Usage: zorvane_screenshots OUTPUT_FOLDER DATABASE_FOLDER

#include "app/frmmain.h"
#include "config/configfile.h"
#include "document/monsterdocument.h"
#include "editor/frmeditor.h"
#include "widgets/language.h"
#include "widgets/programsetup.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

QString outputFolder;
// Counts the pictures that could not be taken or written. A failure does not stop the run, so the
// other pictures are still made; main turns a count above zero into exit code 1.
int failures = 0;

// Looks among all descendants by objectName and type. A missing control ends the program through
// qFatal, so callers use the result without a null check.
template<typename Widget>
Widget *control(QWidget *window, const char *name)
{
    auto *widget = window->findChild<Widget *>(QLatin1String(name));
    if (!widget)
        qFatal("the window has no control %s", name);
    return widget;
}

// Runs a local event loop for the given time, so the windows go on painting and their timers go on
// firing. A plain sleep would leave them frozen and the picture stale.
void waitFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void shoot(QWidget *window, const QString &name)
{
    const QRect area = window->frameGeometry();
    // Window 0 stands for the whole screen, so the frame's rectangle is cut out of what is on
    // display: the title bar is included, and so is anything lying over the window.
    const QPixmap picture = window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    const QString path = QDir(outputFolder).filePath(name);
    if (!picture.save(path)) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
        ++failures;
        return;
    }
    std::printf("%s (%dx%d)\n", qPrintable(path), area.width(), area.height());
}

// Pictures the modal window that the click opens, then closes it.
void shootModal(QPushButton *opener, const QString &name)
{
    // The timer is set before the click because a click that runs a modal window does not return
    // until that window closes; the timer then fires inside the modal window's own event loop. The
    // name is captured by value, as the lambda may run after this function has returned.
    QTimer::singleShot(700, [name] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            shoot(modal, name);
            modal->close();
        } else {
            std::fprintf(stderr, "No window opened for %s\n", qPrintable(name));
            ++failures;
        }
    });
    opener->click();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    applyProgramLook();
    // QApplication has already taken Qt's own options out of argc and argv, so the count covers
    // the program name and what is left: two folders and perhaps a language.
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER DATABASE_FOLDER [LANGUAGE]\n", argv[0]);
        return 2;
    }
    if (argc == 4 && !Language::install(Language::codeFor(QString::fromLocal8Bit(argv[3])))) {
        std::fprintf(stderr, "No translation into %s\n", argv[3]);
        return 2;
    }
    outputFolder = QString::fromLocal8Bit(argv[1]);
    const QDir databases(QString::fromLocal8Bit(argv[2]));

    // A configuration of its own, in a folder deleted when main ends, names the two databases; it
    // is written and closed before the window loads.
    QTemporaryDir programFolder;
    QFile config(programFolder.filePath(ConfigFile::FileName));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write("MonsterDatabaseFile=" + QFile::encodeName(databases.absoluteFilePath(QStringLiteral("mob_db.txt")))
                 + "\r\nItemDatabaseFile="
                 + QFile::encodeName(databases.absoluteFilePath(QStringLiteral("item_db.txt"))) + "\r\n");
    config.close();
    ConfigPlace::setProgramFolder(programFolder.path());

    MonsterDocument document;
    frmMain window(document);
    if (!window.Form_Load())
        return 1;
    window.show();
    control<QComboBox>(&window, "cmbMethod")->setCurrentIndex(1);
    control<QLineEdit>(&window, "txtKeyword")->setText(QStringLiteral("JELLY"));
    waitFor(300);
    control<QPushButton>(&window, "btnSearch")->click();
    control<QPushButton>(&window, "btnNext")->click();
    waitFor(700);
    shoot(&window, QStringLiteral("main-window.png"));

    control<QAction>(&window, "actionProblems")->trigger();
    auto *problems = control<QWidget>(&window, "frmProblems");
    waitFor(1500);
    shoot(problems, QStringLiteral("problems.png"));
    problems->close();

    control<QPushButton>(&window, "btnModify")->click();
    frmEditor *editor = window.editor();
    waitFor(700);
    shoot(editor, QStringLiteral("editor.png"));
    shootModal(control<QPushButton>(editor, "btnItmBrowser0"), QStringLiteral("item-browser.png"));
    editor->close();

    waitFor(300);
    shootModal(control<QPushButton>(&window, "btnAbout"), QStringLiteral("about.png"));
    return failures == 0 ? 0 : 1;
}
