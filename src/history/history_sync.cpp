#include "history/history_sync.h"

namespace history_sync {

Result pushQueue(HistoryArchive& local, HistoryArchive& server,
                 const std::function<void(const Step&)>& afterEach)
{
    Result result;
    const auto queue = local.queued();
    if (!queue) {
        result.error = local.error();
        return result;
    }
    result.waiting = int(queue->size());
    for (const qint64 id : *queue) {
        const auto version = local.version(id);
        if (!version) {
            result.error = local.error();
            break;
        }
        Step step{version->objectId, version->baseName, std::nullopt, {}};
        const HistoryArchive::Recorded pushed = server.push(*version);
        step.outcome = pushed.outcome;
        step.error = pushed.error;
        // Taken out of the queue only once the server holds it; another push may have taken it
        // out already, which is as good.
        if (step.outcome && !local.dequeue(id)) {
            step.error = local.error();
            step.outcome.reset();
        }
        if (afterEach)
            afterEach(step);
        result.steps.append(step);
        if (!step.outcome) {
            result.error = step.error;
            break;
        }
        --result.waiting;
    }
    return result;
}

} // namespace history_sync
