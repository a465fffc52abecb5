/*
 * Estimates the peak memory of drawings, derives a budget from the text of /proc/meminfo, and runs
 * a batch's worker threads within it. The workers of drawGated share one JobGate: next() blocks
 * until the photo at the head of the queue may start and books its estimate, and finished() gives
 * that estimate back and wakes the waiting threads. Each job that next() returns therefore needs
 * one finished() call, or its memory stays booked.
 */
#include "controller/batch/MemoryBudget.h"

#include <algorithm>
#include <memory>

#include <QList>

#include "platform/BackgroundJob.h"

namespace strakel::render {

namespace {

int64_t pixelCount(const QSize& s) { return s.isValid() ? int64_t(s.width()) * s.height() : int64_t(0); }

} // namespace

int64_t peakEstimate(const QSize& photo, const QSize& working, bool layers)
{
    // A 4000 × 3000 photo worked at 1000 × 750 comes to 750,000 × 58 + 12,000,000 × 2 = 67.5
    // million bytes; written as layers, 750,000 × 66 more make it 117 million.
    const int64_t perWorkingPixel = kPeakBytesPerWorkingPixel + (layers ? kLayersPeakBytesPerWorkingPixel : 0);
    return pixelCount(working) * perWorkingPixel + pixelCount(photo) * kPeakBytesPerPhotoPixel;
}

int64_t printPeakEstimate(const QSize& photo, const QSize& drawing)
{
    return pixelCount(photo) * kPrintBytesPerPhotoPixel + pixelCount(drawing) * kPrintBytesPerDrawingPixel
           + kPrintJobBytes;
}

namespace {

// One "Name:  value kB" line of /proc/meminfo, in bytes; 0 when absent.
int64_t meminfoBytes(const QByteArray& meminfo, const QByteArray& field)
{
    const QByteArray name = field + ':';
    for (const QByteArray& line : meminfo.split('\n')) {
        if (!line.startsWith(name))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool ok = false;
        const qint64 value = fields.size() >= 2 ? fields[1].toLongLong(&ok) : 0;
        if (!ok || value < 0)
            return 0;
        return fields.size() >= 3 && fields[2] == "kB" ? value * 1024 : value;
    }
    return 0;
}

} // namespace

int64_t availableMemory(const QByteArray& meminfo) { return meminfoBytes(meminfo, "MemAvailable"); }

int64_t physicalMemory(const QByteArray& meminfo) { return meminfoBytes(meminfo, "MemTotal"); }

int64_t memoryBudget(int64_t available)
{
    if (available <= 0)
        return std::numeric_limits<int64_t>::max();
    // Dividing before multiplying keeps the product within the range of `available`. Where the
    // program's own share exceeds the 75 %, the budget is 0, not negative, and mayStart then runs
    // one photo at a time.
    return std::max<int64_t>(0, available / 100 * kMemorySharePercent - kProgramBytes);
}

bool mayStart(int64_t estimate, int64_t committed, size_t running, int64_t budget, size_t maxJobs)
{
    if (running == 0)
        return true;
    // Subtracting cannot overflow where committed + estimate could, with a budget of the largest
    // int64_t. While an oversized photo runs alone, the difference is negative and no other joins
    // it.
    return running < maxJobs && estimate <= budget - committed;
}

JobGate::JobGate(std::vector<int64_t> estimates, int64_t budget, size_t maxJobs)
    : estimates_(std::move(estimates))
    , budget_(budget)
    , maxJobs_(std::max<size_t>(1, maxJobs))
{
}

std::optional<size_t> JobGate::next()
{
    std::unique_lock lock(mutex_);
    // In order: a large photo waits for room rather than be overtaken for ever.
    changed_.wait(lock, [&] {
        return stopped_ || next_ >= estimates_.size()
               || mayStart(estimates_[next_], committed_, running_, budget_, maxJobs_);
    });
    if (stopped_ || next_ >= estimates_.size())
        return std::nullopt;
    const size_t job = next_++;
    ++running_;
    committed_ += estimates_[job];
    // The committed sum grows only here, so this is the one place where the peak can rise.
    peak_ = std::max(peak_, committed_);
    return job;
}

void JobGate::finished(size_t job)
{
    {
        std::lock_guard lock(mutex_);
        --running_;
        committed_ -= estimates_[job];
    }
    // All waiters are woken, because one large photo's memory may make room for several small ones
    // and next() notifies nobody itself. Waiters also have to see that the last photo was handed
    // out.
    changed_.notify_all();
}

void JobGate::stop()
{
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    changed_.notify_all();
}

std::vector<size_t> JobGate::notStarted() const
{
    std::lock_guard lock(mutex_);
    std::vector<size_t> jobs;
    for (size_t i = next_; i < estimates_.size(); ++i)
        jobs.push_back(i);
    return jobs;
}

int64_t JobGate::peakCommitted() const
{
    std::lock_guard lock(mutex_);
    return peak_;
}

void drawGated(JobGate& gate, size_t workers, const std::function<WriteFault(size_t job)>& draw,
               const std::function<void(size_t job)>& after)
{
    auto work = [&] {
        while (const std::optional<size_t> next = gate.next()) {
            WriteFault fault = WriteFault::None;
            try {
                fault = draw(*next);
            } catch (...) {
                // The others must not wait for its memory; no photo starts after it.
                gate.stop();
                gate.finished(*next);
                throw;
            }
            // Stopping comes before finished(): in the other order, the freed memory could let a
            // waiting thread start one more drawing for the full disk.
            if (fault == WriteFault::NoSpace)
                gate.stop();
            gate.finished(*next);
            after(*next);
        }
    };
    // Each helper thread runs the same loop; one that cannot start leaves
    // its photos to the others. Leaving the scope joins them all (a throw on
    // a helper ends only that helper, the gate stopped).
    std::vector<std::unique_ptr<BackgroundJob<bool>>> helpers;
    for (size_t t = 1; t < workers; ++t) {
        helpers.push_back(std::make_unique<BackgroundJob<bool>>());
        helpers.back()->start([&](bool&, const std::atomic<bool>&) {
            work();
            return Status();
        });
    }
    work();
}

} // namespace strakel::render
