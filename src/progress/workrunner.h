#pragma once

#include "progress/progress.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

// How long work is run: by a window, on a worker thread while the window waits with its
// event loop running (LongWork), or by default here and now. The work gets a Progress to
// report to and to hear a cancel from; `what` names it for the user.
using WorkRunner =
    std::function<void(const QString &what, bool cancellable, const std::function<void(Progress &)> &job)>;

namespace Work {

// The work done here and now, never cancelled.
inline void runHere(const QString &, bool, const std::function<void(Progress &)> &job)
{
    Progress progress;
    job(progress);
}

// Runs work(progress) through the runner and returns what it returns.
template<typename Result, typename Job>
Result run(const WorkRunner &runner, const QString &what, bool cancellable, Job work)
{
    std::optional<Result> result;
    const std::function<void(Progress &)> job = [&result, &work](Progress &progress) {
        result.emplace(work(progress));
    };
    if (runner)
        runner(what, cancellable, job);
    else
        runHere(what, cancellable, job);
    return std::move(*result);
}

} // namespace Work
