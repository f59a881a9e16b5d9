/*
 * Swaps in a Qt message handler that answers a fatal message with a short note on stderr and exit
 * status 1, and passes other messages to the handler it replaced. exitCleanlyIfMissing has to run
 * before restoreMessages, which puts that saved handler back.
 */
#include "app/nodisplay.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace NoDisplay {
namespace {

QtMessageHandler previous = nullptr;

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (previous)
            previous(type, context, message);
        return;
    }
    std::fprintf(stderr,
                 "zorvane: cannot open a window: %s\n"
                 "Zorvane needs a graphical session: an X11 display (DISPLAY) or a Wayland one "
                 "(WAYLAND_DISPLAY).\n",
                 qUtf8Printable(message.section(QLatin1Char('\n'), 0, 0)));
    std::fflush(stderr);
    // Returning from a fatal message would let Qt abort. _Exit runs no destructors and need not
    // flush stdio, hence the fflush before it.
    std::_Exit(1);
}

} // namespace

void exitCleanlyIfMissing()
{
    previous = qInstallMessageHandler(handle);
}

void restoreMessages()
{
    qInstallMessageHandler(previous);
}

} // namespace NoDisplay
