#include "controller/session/JobScheduler.h"

#include <algorithm>
#include <new>

#include <QCoreApplication>
#include <QObject>

#include <opencv2/core.hpp>

namespace strakel {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(JobScheduler)
};

// Runs a job's work and turns anything it throws into a failure.
template <typename Work>
Status guarded(Work&& work)
{
    try {
        return work();
    } catch (const cv::Exception& e) {
        return Status::failure(
            Text::tr("The image library reported an error (%1).").arg(QString::fromStdString(e.msg).trimmed()));
    } catch (const std::bad_alloc&) {
        return Status::failure(Text::tr("There is not enough memory; a smaller size may work."));
    } catch (const std::exception& e) {
        return Status::failure(Text::tr("An unexpected error occurred: %1.").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        return Status::failure(Text::tr("An unexpected error occurred."));
    }
}

} // namespace

// What a finished job's queued call reaches: a slot called by name, so that
// the call is built inside Qt and nothing the job thread wrote is read here
// through Qt's queue (which synchronises out of ThreadSanitizer's sight).
// One per scheduler, deleted with it: a wake-up still queued then goes too.
class SchedulerWaker : public QObject {
    Q_OBJECT
public:
    explicit SchedulerWaker(JobScheduler* scheduler)
        : scheduler_(scheduler)
    {
    }
public slots:
    void wake() { scheduler_->pass(); }

private:
    JobScheduler* scheduler_;
};

// Made on the constructing (main) thread, whose event loop runs the wake-ups.
JobScheduler::JobScheduler()
    : waker_(std::make_unique<SchedulerWaker>(this))
{
}

// The jobs' destructors stop and join a job still running, before the waker goes.
JobScheduler::~JobScheduler() = default;

void JobScheduler::wake()
{
    // The completion is shown at once rather than at the next timer pass.
    // The queued call carries nothing.
    QMetaObject::invokeMethod(waker_.get(), "wake", Qt::QueuedConnection);
}

void JobScheduler::pass()
{
    if (renderJob_.ended())
        complete(JobKind::Render);
    if (cacheJob_.ended())
        complete(JobKind::Cache);
    // A render waits for the completion of the cache job before it, even
    // when that job has already ended (one launched in this very pass, or
    // one that ended since steps 1 and 2): the render then starts from the
    // pass that shows that completion, once, on the new rasters.
    const bool cacheLaunched = !locked() && cacheRequest() && launch(JobKind::Cache);
    if (!cacheLaunched && renderRequest() && !locked() && !cacheSignal())
        launch(JobKind::Render);
}

// The job's result goes into the document here, on the main thread; a
// failed job leaves the document without a working set.
void JobScheduler::complete(JobKind kind)
{
    const bool cache = kind == JobKind::Cache;
    DocumentCore::WorkingSet result;
    const Status outcome = (cache ? cacheJob_ : renderJob_).take(result);
    if (outcome)
        core_.adoptWorkingSet(std::move(result), !cache);
    else
        core_.releaseWorkingSet();
    ++(cache ? cacheCompletions_ : renderCompletions_);
    if (client_.didComplete)
        client_.didComplete(kind, outcome);
}

bool JobScheduler::launch(JobKind kind)
{
    const bool cache = kind == JobKind::Cache;
    BackgroundJob<DocumentCore::WorkingSet>& job = cache ? cacheJob_ : renderJob_;
    // One that ended since this pass looked waits for its completion first.
    if (!job.idle())
        return false;
    if (client_.willStart && !client_.willStart(kind))
        return false;
    (cache ? cacheRequest_ : renderRequest_).store(false, std::memory_order_release);
    ++(cache ? cacheJobs_ : renderJobs_);
    if (cache) {
        job.start(
            [photo = core_.currentPhoto(), sizeTenths = core_.sizeTenths(),
             gate = gate_](DocumentCore::WorkingSet& set, const std::atomic<bool>& cancel) mutable {
                const Status outcome = guarded([&] {
                    if (gate)
                        gate(JobKind::Cache);
                    return buildWorkingSet(photo, sizeTenths, set, &cancel);
                });
                photo.image = QImage();
                if (!outcome)
                    set = DocumentCore::WorkingSet();
                return outcome;
            },
            [this] { wake(); });
    } else {
        job.start(
            [set = core_.takeWorkingSet(), para = core_.sketchPara(), outline = core_.outline(),
             strokes = core_.strokes(), gate = gate_](DocumentCore::WorkingSet& result,
                                                      const std::atomic<bool>&) mutable {
                const Status outcome = guarded([&] {
                    if (gate)
                        gate(JobKind::Render);
                    if (set.empty())
                        return Status(); // nothing to draw yet: the document stays as it is
                    return renderWorkingSet(set, para, outline, strokes);
                });
                if (outcome)
                    result = std::move(set);
                return outcome;
            },
            [this] { wake(); });
    }
    return true;
}

bool JobScheduler::cancelAndWait(std::chrono::milliseconds limit)
{
    cacheJob_.cancel();
    renderJob_.cancel();
    const auto start = std::chrono::steady_clock::now();
    if (!cacheJob_.waitFor(limit))
        return false;
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    return renderJob_.waitFor(std::max(limit - spent, std::chrono::milliseconds(0)));
}

} // namespace strakel

#include "JobScheduler.moc"
