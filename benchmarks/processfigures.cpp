/*
 * Asks the kernel for this process's own figures, peak memory by scanning a text file line by line
 * and processor time by one getrusage call.
 */
#include "processfigures.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <sys/resource.h>

namespace ProcessFigures {

qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The file reports a size of 0; readAll reads on to its real end.
    const QList<QByteArray> lines = status.readAll().split('\n');
    // For "VmHWM: 5120 kB", mid(6) drops the label, and the part before the next space gives 5120.
    for (const QByteArray &line : lines)
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace ProcessFigures
