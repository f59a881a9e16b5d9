#pragma once

#include <QtGlobal>

// What the kernel reports about this process: memory and processor time.
namespace ProcessFigures {

// VmHWM of /proc/self/status: the most resident memory so far, in KiB; -1 when unreadable.
qint64 peakResidentKiB();
// User plus system time of this process so far, in seconds.
double cpuSeconds();

} // namespace ProcessFigures
