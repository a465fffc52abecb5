#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include <QObject>
#include <QString>

#include "controller/document/DocumentCore.h"
#include "platform/BackgroundJob.h"

namespace strakel {

class SchedulerWaker;

// Runs the document's two background jobs, one at a time: the cache job
// rebuilds the working rasters and the sketch engine for the source and size,
// the render job draws the grey and the coloured drawing. It owns the
// request, lock and signal flags, the jobs' threads and their completion.
//
// A pass (pass()) runs four steps in a fixed order: show a finished render,
// show a finished cache job, launch a requested cache job, launch a requested
// render. Completions come first, so a finished result is shown before a new
// job starts; a render waits while a cache job holds the lock.
//
// Threads: a job never touches the document. It takes its input as a value
// when it starts (the photo and size, and the file to decode again should the
// photo have too few pixels for the size; or the document's working set, handed
// over, with the drawing parameters and outline strength read then) and
// leaves its result in its BackgroundJob; the pass that shows its completion
// swaps the result into the document on the main thread. A job's end is one
// release store that clears the lock and raises its signal together (the
// main thread's acquire loads see the result). Then it wakes the main thread
// with a queued call, carrying no data, that runs a pass at once; the owner's
// timer runs passes too, as the fallback. The scheduler's destructor stops
// and joins a job still running, so none outlives it.
//
// A job whose work fails still clears the lock and raises its signal; the
// document is left without a working set rather than a half-built or stale
// one, and the completion carries the reason.
class JobScheduler {
public:
    enum class JobKind { Cache, Render };
    using Gate = std::function<void(JobKind)>;

    // What the owner does on the main thread around the jobs.
    struct Client {
        // May the job start? Answers false to keep the request pending.
        std::function<bool(JobKind)> willStart;
        // A job's completion, with why it failed.
        std::function<void(JobKind, const Status& outcome)> didComplete;
    };

    JobScheduler();
    ~JobScheduler();
    JobScheduler(const JobScheduler&) = delete;
    JobScheduler& operator=(const JobScheduler&) = delete;

    void setClient(Client client) { client_ = std::move(client); }
    // Runs first in every job, on the job's thread; for tests that hold a
    // job or make it fail (an exception thrown here counts as the job's).
    void setJobGate(Gate gate) { gate_ = std::move(gate); }

    // The document, on the main thread.
    DocumentCore& core() { return core_; }
    const DocumentCore& core() const { return core_; }

    // Requests; they coalesce: one job of a kind follows however many
    // requests arrive while a job runs. They do not run a pass themselves.
    void requestCache() { cacheRequest_.store(true, std::memory_order_release); }
    void requestRender() { renderRequest_.store(true, std::memory_order_release); }
    // One pass of the protocol.
    void pass();

    // At quit: asks a running rebuild to stop at its next step and waits
    // until no job thread runs any more, at most `limit`. False when one
    // still does (the caller should then end without destructors).
    bool cancelAndWait(std::chrono::milliseconds limit);

    // The flags (acquire loads).
    bool cacheRequest() const { return cacheRequest_.load(std::memory_order_acquire); }
    bool renderRequest() const { return renderRequest_.load(std::memory_order_acquire); }
    bool locked() const { return cacheJob_.running() || renderJob_.running(); }
    bool cacheSignal() const { return cacheJob_.ended(); }
    bool renderSignal() const { return renderJob_.ended(); }
    int jobsStarted(JobKind kind) const { return kind == JobKind::Cache ? cacheJobs_ : renderJobs_; }
    // Completions shown so far; equal to jobsStarted once every job's has been.
    int jobsCompleted(JobKind kind) const { return kind == JobKind::Cache ? cacheCompletions_ : renderCompletions_; }

private:
    void complete(JobKind kind);
    bool launch(JobKind kind);
    // Posts the wake-up that runs a pass; called on the job's thread.
    void wake();

    DocumentCore core_; // the jobs never touch it: they get their input at launch
    std::atomic<bool> cacheRequest_{false};
    std::atomic<bool> renderRequest_{false};
    // Deleted after the jobs are joined, and with it any wake-up not yet run.
    std::unique_ptr<SchedulerWaker> waker_;
    BackgroundJob<DocumentCore::WorkingSet> cacheJob_;
    BackgroundJob<DocumentCore::WorkingSet> renderJob_;
    Client client_;
    Gate gate_;
    int cacheJobs_ = 0;
    int renderJobs_ = 0;
    int cacheCompletions_ = 0;
    int renderCompletions_ = 0;
};

} // namespace strakel
