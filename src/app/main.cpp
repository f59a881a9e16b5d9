#include "app/checkcommand.h"
#include "app/commandline.h"
#include "app/frmmain.h"
#include "app/nodisplay.h"
#include "app/startload.h"
#include "document/monsterdocument.h"
#include "files/filename.h"
#include "files/safesave.h"
#include "widgets/programsetup.h"

#include <QApplication>

#include <cstdio>

namespace {

void nameProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zorvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZORVANE_VERSION));
}

// The command line is read before any window exists, so that --help and --version
// answer without a display.
CommandLine readCommandLine(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    nameProgram();
    // From argv itself: Qt's arguments() has lost the bytes of a name that is not UTF-8.
    return CommandLine::parse(FileName::arguments(argc, argv));
}

} // namespace

int main(int argc, char *argv[])
{
    SafeSave::ignoreFileSizeSignal();
    // A check prints and ends before any window, or anything that needs a display, exists.
    if (CheckCommand::isRequested(argc, argv))
        return CheckCommand::runProgram(argc, argv);
    const CommandLine line = readCommandLine(argc, argv);
    if (line.exits()) {
        std::fputs(qPrintable(line.output), line.isError ? stderr : stdout);
        return line.exitCode;
    }

    NoDisplay::exitCleanlyIfMissing();
    QApplication app(argc, argv);
    NoDisplay::restoreMessages();
    nameProgram();
    QApplication::setDesktopFileName(QStringLiteral("zorvane"));
    applyProgramLook();

    // Made before the window and ended after it, which shows it.
    MonsterDocument document;
    // The file is read while the window is made.
    StartLoad::begin(line.options, document);
    frmMain window(document);
    window.setStartOptions(line.options);
    if (!window.Form_Load())
        return 1;
    // Told to end while loading: the event loop was not running yet to hear the exit.
    if (window.hasEnded())
        return 0;
    window.show();
    return app.exec();
}
