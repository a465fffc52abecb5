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

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point started) { return std::chrono::duration<double>(Clock::now() - started).count(); }

} // namespace

struct PhotoBatch::Shared {
    std::mutex mutex; // the gate's creation and stop
    std::optional<render::JobGate> gate;
    bool cancelled = false;
};

PhotoBatch::PhotoBatch(QObject* parent)
    : QObject(parent)
{
}

PhotoBatch::~PhotoBatch()
{
    // Joined while this object is whole: the job's last call posts to it.
    cancel();
    job_.wait();
}

size_t PhotoBatch::batchJobs(unsigned cores) { return cores > 1 ? cores - 1 : 1; }

bool PhotoBatch::start(Request request)
{
    if (!job_.idle())
        return false;
    std::vector<size_t> drawable; // indexes into the plan
    for (size_t i = 0; i < request.plan.size(); ++i) {
        if (request.plan[i].refusal.isEmpty())
            drawable.push_back(i);
    }
    if (request.maxJobs == 0)
        request.maxJobs = batchJobs(std::thread::hardware_concurrency());
    outDir_ = request.outDir;
    shared_ = std::make_shared<Shared>();

    // Progress is posted from the drawing threads, and the end from the
    // job's, as calls of slots by name: Qt copies the counts, and nothing our
    // threads wrote is read through Qt's queue (which synchronises out of
    // ThreadSanitizer's sight); the report is read through the job.
    const size_t total = request.plan.size();
    auto progressed = [this, total, started = Clock::now()](size_t done) {
        QMetaObject::invokeMethod(this, "reportProgress", Qt::QueuedConnection, Q_ARG(qulonglong, done),
                                  Q_ARG(qulonglong, total), Q_ARG(double, secondsSince(started)));
    };
    // Headers are read, and the threads started, off the window's thread.
    return job_.start(
        [request = std::move(request), drawable = std::move(drawable), shared = shared_,
         progressed = std::move(progressed)](Drawn& drawn, const std::atomic<bool>&) {
            drawAll(request, drawable, *shared, progressed, drawn);
            return Status();
        },
        [this] { QMetaObject::invokeMethod(this, "finish", Qt::QueuedConnection); });
}

void PhotoBatch::drawAll(const Request& request, const std::vector<size_t>& drawable, Shared& shared,
                         const std::function<void(size_t done)>& progressed, Drawn& drawn)
{
    const Clock::time_point started = Clock::now();
    // Filled in place, so that a failure part way keeps what was drawn.
    drawn.items.resize(request.plan.size());
    for (size_t i = 0; i < request.plan.size(); ++i) {
        BatchItem& item = drawn.items[i];
        item.input = request.plan[i].input;
        item.output = request.plan[i].output;
        if (!request.plan[i].refusal.isEmpty()) {
            item.result = BatchItem::Result::Skipped;
            item.reason = request.plan[i].refusal;
        }
    }
    std::vector<int64_t> estimates;
    for (size_t i : drawable)
        estimates.push_back(peakEstimateOfFile(request.plan[i].input, request.settings.sizeTenths, request.format));
    render::JobGate* gate = nullptr;
    {
        std::lock_guard lock(shared.mutex);
        shared.gate.emplace(std::move(estimates), batchMemoryShare(physicalMemoryNow(), availableMemoryNow()),
                            request.maxJobs);
        if (shared.cancelled)
            shared.gate->stop();
        gate = &*shared.gate;
    }

    std::mutex itemsMutex;
    std::atomic<size_t> done{request.plan.size() - drawable.size()}; // the refused ones
    std::atomic<bool> noSpace{false};
    const size_t workers = std::min(drawable.size(), request.maxJobs);
    render::drawGated(
        *gate, workers,
        [&](size_t next) {
            const size_t at = drawable[next];
            PhotoDrawingJob job;
            job.input = request.plan[at].input;
            job.output = request.plan[at].output;
            job.settings = request.settings;
            job.format = request.format;
            job.quality = request.quality;
            const PhotoDrawingOutcome outcome = drawPhotoFile(job);
            if (outcome.fault == WriteFault::NoSpace)
                noSpace = true;
            std::lock_guard lock(itemsMutex);
            BatchItem& item = drawn.items[at];
            item.result = outcome.status ? BatchItem::Result::Drawn : BatchItem::Result::Failed;
            item.reason = outcome.status.message();
            return outcome.fault;
        },
        [&](size_t) { progressed(++done); });
    // The drawings' memory stays with the process otherwise: the
    // allocator keeps what each thread freed for its reuse.
    returnFreedMemory();

    for (size_t i : gate->notStarted())
        drawn.notStarted.push_back(drawable[i]);
    {
        std::lock_guard lock(shared.mutex);
        drawn.cancelled = shared.cancelled;
    }
    drawn.noSpace = noSpace;
    drawn.seconds = secondsSince(started);
}

void PhotoBatch::cancel()
{
    if (!shared_)
        return;
    std::lock_guard lock(shared_->mutex);
    shared_->cancelled = true;
    if (shared_->gate)
        shared_->gate->stop();
}

void PhotoBatch::reportProgress(qulonglong done, qulonglong total, double elapsedSeconds)
{
    emit progressed(size_t(done), size_t(total), elapsedSeconds);
}

void PhotoBatch::waitForFinished()
{
    job_.wait();
    finish();
}

void PhotoBatch::finish()
{
    // Only a batch that has ended, and once: waitForFinished may have
    // reported it, and another started, before this call came.
    if (!job_.ended())
        return;
    Drawn drawn;
    const Status status = job_.take(drawn);
    shared_.reset();
    BatchReport report;
    report.outDir = outDir_;
    report.seconds = drawn.seconds;
    report.items = std::move(drawn.items);
    if (!status) { // the work failed part way: a photo not reported on was not drawn
        for (BatchItem& item : report.items) {
            if (item.result == BatchItem::Result::Skipped && item.reason.isEmpty()) {
                item.result = BatchItem::Result::Failed;
                item.reason = status.message();
            }
        }
    }
    report.cancelled = drawn.cancelled && !drawn.notStarted.empty();
    for (size_t at : drawn.notStarted) {
        BatchItem& item = report.items[at];
        item.result = BatchItem::Result::Skipped;
        item.reason = drawn.noSpace ? Text::tr("Not drawn: there is no space left where the drawings go.")
                                    : Text::tr("Not drawn: the batch was cancelled.");
    }
    emit finished(report);
}

} // namespace strakel
