#include "controller/session/JobScheduler.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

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

// The schedulers alive, for the wake-up a finished job posts. The job posts
// a call that carries no data (nothing it wrote crosses to the main thread
// but the flags and results behind the lock and signal), and the call finds
// the schedulers here.
std::mutex& liveMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<JobScheduler*>& live()
{
    static std::vector<JobScheduler*> schedulers;
    return schedulers;
}

} // namespace

// What a finished job's queued call reaches: a slot called by name, so that
// the call is built inside Qt and nothing the job thread wrote is read here
// through Qt's queue (which synchronises out of ThreadSanitizer's sight).
class SchedulerWaker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
public slots:
    void wake() { JobScheduler::wakeAll(); }
};

namespace {

// Made on the main thread by the first scheduler that has an application,
// before any of its jobs starts; it lives as long as the application.
SchedulerWaker* waker()
{
    static QPointer<SchedulerWaker> made;
    if (!made) {
        if (QCoreApplication* app = QCoreApplication::instance())
            made = new SchedulerWaker(app);
    }
    return made;
}

} // namespace

JobScheduler::JobScheduler()
    : shared_(std::make_shared<Shared>())
{
    shared_->waker = waker();
    std::lock_guard lock(liveMutex());
    live().push_back(this);
}

// A job still running keeps the shared block alive and is not waited for;
// its wake-up no longer finds this scheduler.
JobScheduler::~JobScheduler()
{
    std::lock_guard lock(liveMutex());
    std::erase(live(), this);
}

void JobScheduler::wakeAll()
{
    std::vector<JobScheduler*> schedulers;
    {
        std::lock_guard lock(liveMutex());
        schedulers = live();
    }
    for (JobScheduler* scheduler : schedulers) {
        // A pass runs the owner's code, which may end another scheduler:
        // look again before each.
        bool alive = false;
        {
            std::lock_guard lock(liveMutex());
            alive = std::find(live().begin(), live().end(), scheduler) != live().end();
        }
        if (alive)
            scheduler->pass();
    }
}

void JobScheduler::pass()
{
    Shared& s = *shared_;
    if (s.renderSignal.load(std::memory_order_acquire)) {
        complete(JobKind::Render);
        s.renderSignal.store(false, std::memory_order_release);
    }
    if (s.cacheSignal.load(std::memory_order_acquire)) {
        complete(JobKind::Cache);
        s.cacheSignal.store(false, std::memory_order_release);
    }
    // A render waits for the completion of the cache job before it, even
    // when that job has already ended (one launched in this very pass, or
    // one that ended since steps 1 and 2): the render then starts from the
    // pass that shows that completion, once, on the new rasters.
    const bool cacheLaunched = !s.lock.load(std::memory_order_acquire) && s.cacheRequest.load(std::memory_order_acquire)
                               && launch(JobKind::Cache);
    if (!cacheLaunched && s.renderRequest.load(std::memory_order_acquire) && !s.lock.load(std::memory_order_acquire)
        && !s.cacheSignal.load(std::memory_order_acquire))
        launch(JobKind::Render);
}

// The job's result goes into the document here, on the main thread; a
// failed job leaves the document without a working set.
void JobScheduler::complete(JobKind kind)
{
    Shared& s = *shared_;
    const bool cache = kind == JobKind::Cache;
    const Status outcome = cache ? s.cacheOutcome : s.renderOutcome;
    DocumentCore::WorkingSet& result = cache ? s.cacheResult : s.renderResult;
    if (outcome)
        core_.adoptWorkingSet(std::move(result), !cache);
    else
        core_.releaseWorkingSet();
    result = DocumentCore::WorkingSet();
    ++(cache ? cacheCompletions_ : renderCompletions_);
    if (client_.didComplete)
        client_.didComplete(kind, outcome);
}

bool JobScheduler::launch(JobKind kind)
{
    if (client_.willStart && !client_.willStart(kind))
        return false;
    Shared& s = *shared_;
    const bool cache = kind == JobKind::Cache;
    s.lock.store(true, std::memory_order_release);
    (cache ? s.cacheRequest : s.renderRequest).store(false, std::memory_order_release);
    ++(cache ? cacheJobs_ : renderJobs_);
    s.running.fetch_add(1, std::memory_order_acq_rel);
    try {
        if (cache)
            std::thread(createCaches, shared_, core_.currentPhoto(), core_.sizeTenths(), gate_).detach();
        else
            std::thread(render, shared_, core_.takeWorkingSet(), core_.sketchPara(), core_.outline(), core_.strokes(),
                        gate_)
                .detach();
    } catch (const std::system_error& e) {
        s.running.fetch_sub(1, std::memory_order_acq_rel);
        (cache ? s.cacheOutcome : s.renderOutcome) = Status::failure(
            Text::tr("No background thread could be started (%1).").arg(QString::fromLocal8Bit(e.what())));
        s.lock.store(false, std::memory_order_release);
        (cache ? s.cacheSignal : s.renderSignal).store(true, std::memory_order_release);
    }
    return true;
}

void JobScheduler::createCaches(const std::shared_ptr<Shared>& shared, DocumentCore::Photo photo, int sizeTenths,
                                const Gate& gate)
{
    Shared& s = *shared;
    DocumentCore::WorkingSet set;
    const Status outcome = guarded([&] {
        if (gate)
            gate(JobKind::Cache);
        return buildWorkingSet(photo, sizeTenths, set, &s.cancel);
    });
    photo.image = QImage();
    s.cacheResult = outcome ? std::move(set) : DocumentCore::WorkingSet();
    s.cacheOutcome = outcome;
    finish(shared, s.cacheSignal);
    s.running.fetch_sub(1, std::memory_order_acq_rel);
}

void JobScheduler::render(const std::shared_ptr<Shared>& shared, DocumentCore::WorkingSet set, SketchPara para,
                          int outline, StrokeStyle strokes, const Gate& gate)
{
    Shared& s = *shared;
    const Status outcome = guarded([&] {
        if (gate)
            gate(JobKind::Render);
        if (set.empty())
            return Status(); // nothing to draw yet: the document stays as it is
        return renderWorkingSet(set, para, outline, strokes);
    });
    s.renderResult = outcome ? std::move(set) : DocumentCore::WorkingSet();
    s.renderOutcome = outcome;
    finish(shared, s.renderSignal);
    s.running.fetch_sub(1, std::memory_order_acq_rel);
}

bool JobScheduler::cancelAndWait(std::chrono::milliseconds limit)
{
    Shared& s = *shared_;
    s.cancel.store(true, std::memory_order_release);
    const auto until = std::chrono::steady_clock::now() + limit;
    // Past its count a thread only drops its hold on the shared block, which
    // this scheduler holds too: that is all that may still run.
    while (s.running.load(std::memory_order_acquire) > 0 || shared_.use_count() > 1) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void JobScheduler::finish(const std::shared_ptr<Shared>& shared, std::atomic<bool>& signal)
{
    shared->lock.store(false, std::memory_order_release);
    signal.store(true, std::memory_order_release);
    // The completion is shown at once rather than at the next timer pass.
    // The queued call carries nothing: one never run (at quit) keeps
    // nothing alive.
    if (shared->waker)
        QMetaObject::invokeMethod(shared->waker, "wake", Qt::QueuedConnection);
}

} // namespace strakel

#include "JobScheduler.moc"
