#include "controller/batch/PhotoBatch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include <QCoreApplication>

#include "controller/batch/PhotoDrawing.h"
#include "platform/PixelMemory.h"

namespace strakel {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(DrawManyPhotos)
};

} // namespace

struct PhotoBatch::State {
    Request request;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::vector<size_t> drawable; // indexes into the plan
    std::optional<render::JobGate> gate;
    std::mutex mutex; // the items and the gate's creation
    std::vector<BatchItem> items;
    std::atomic<size_t> done{0};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> noSpace{false};
    std::thread coordinator;

    double elapsed() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); }
};

PhotoBatch::PhotoBatch(QObject* parent)
    : QObject(parent)
{
}

PhotoBatch::~PhotoBatch()
{
    if (!state_)
        return;
    cancel();
    state_->coordinator.join();
    state_.reset(); // the queued report goes with this object
}

size_t PhotoBatch::batchJobs(unsigned cores) { return cores > 1 ? cores - 1 : 1; }

bool PhotoBatch::start(Request request)
{
    if (state_)
        return false;
    auto state = std::make_shared<State>();
    state->request = std::move(request);
    const std::vector<render::Planned>& plan = state->request.plan;
    state->items.resize(plan.size());
    for (size_t i = 0; i < plan.size(); ++i) {
        BatchItem& item = state->items[i];
        item.input = plan[i].input;
        item.output = plan[i].output;
        if (plan[i].refusal.isEmpty()) {
            state->drawable.push_back(i);
        } else {
            item.result = BatchItem::Result::Skipped;
            item.reason = plan[i].refusal;
        }
    }
    if (state->request.maxJobs == 0)
        state->request.maxJobs = batchJobs(std::thread::hardware_concurrency());
    state_ = state;

    // Headers are read, and the threads started, off the window's thread.
    state->coordinator = std::thread([this, state] {
        const Request& request = state->request;
        std::vector<int64_t> estimates;
        for (size_t i : state->drawable)
            estimates.push_back(peakEstimateOfFile(request.plan[i].input, request.settings.sizeTenths, request.format));
        {
            std::lock_guard lock(state->mutex);
            state->gate.emplace(std::move(estimates), batchMemoryShare(physicalMemoryNow(), availableMemoryNow()),
                                request.maxJobs);
            if (state->cancelled)
                state->gate->stop();
        }
        render::JobGate& gate = *state->gate;
        const size_t total = request.plan.size();
        state->done = total - state->drawable.size(); // the refused ones

        const size_t workers = std::min(state->drawable.size(), request.maxJobs);
        render::drawGated(
            gate, workers,
            [state](size_t next) {
                const Request& request = state->request;
                const size_t at = state->drawable[next];
                PhotoDrawingJob job;
                job.input = request.plan[at].input;
                job.output = request.plan[at].output;
                job.settings = request.settings;
                job.format = request.format;
                job.quality = request.quality;
                const PhotoDrawingOutcome outcome = drawPhotoFile(job);
                if (outcome.fault == WriteFault::NoSpace)
                    state->noSpace = true;
                std::lock_guard lock(state->mutex);
                BatchItem& item = state->items[at];
                item.result = outcome.status ? BatchItem::Result::Drawn : BatchItem::Result::Failed;
                item.reason = outcome.status.message();
                return outcome.fault;
            },
            [this, state, total](size_t) {
                const size_t done = ++state->done;
                const double elapsed = state->elapsed();
                QMetaObject::invokeMethod(
                    this, [this, done, total, elapsed] { emit progressed(done, total, elapsed); },
                    Qt::QueuedConnection);
            });
        // The drawings' memory stays with the process otherwise: the
        // allocator keeps what each thread freed for its reuse.
        returnFreedMemory();
        // Only this batch's end: waitForFinished may have reported it, and another started.
        QMetaObject::invokeMethod(
            this,
            [this, weak = std::weak_ptr<State>(state)] {
                if (!weak.expired() && weak.lock() == state_)
                    finish();
            },
            Qt::QueuedConnection);
    });
    return true;
}

void PhotoBatch::cancel()
{
    if (!state_)
        return;
    std::lock_guard lock(state_->mutex);
    state_->cancelled = true;
    if (state_->gate)
        state_->gate->stop();
}

void PhotoBatch::waitForFinished() { finish(); }

void PhotoBatch::finish()
{
    if (!state_)
        return;
    const std::shared_ptr<State> state = std::move(state_);
    state->coordinator.join();
    BatchReport report;
    report.outDir = state->request.outDir;
    report.seconds = state->elapsed();
    report.cancelled = state->cancelled && !state->gate->notStarted().empty();
    report.items = std::move(state->items);
    for (size_t i : state->gate->notStarted()) {
        BatchItem& item = report.items[state->drawable[i]];
        item.result = BatchItem::Result::Skipped;
        item.reason = state->noSpace ? Text::tr("Not drawn: there is no space left where the drawings go.")
                                     : Text::tr("Not drawn: the batch was cancelled.");
    }
    emit finished(report);
}

} // namespace strakel
