#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <system_error>
#include <thread>
#include <utility>

#include <QCoreApplication>

#include "platform/Status.h"

namespace strakel {

// One job at a time off the owner's thread. The job gets its input as a
// value of its own (captured by the work), fills in a result and says how it
// went with a Status; the owner takes both once the job has ended. The job
// sees a cancel flag, and cannot outlive its owner: the destructor cancels it
// and joins its thread, so nothing it touches is torn down under it (at exit,
// the libraries it calls into).
//
// The owner learns of the end by polling ended(), or by the `ended` call the
// job makes on its own thread once the result is stored. That call should
// carry no data (post a wake-up, say): the result is read through this
// object, whose release/acquire pair a thread sanitizer sees, not through
// Qt's queue, which synchronises out of its sight.
template <typename Result>
class BackgroundJob {
public:
    BackgroundJob() = default;
    ~BackgroundJob()
    {
        cancel();
        if (thread_.joinable())
            thread_.join();
    }
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Starts `work`, a callable Status(Result&, const std::atomic<bool>& cancel)
    // that owns its input (it may be move-only), unless a job is running or has a result not yet taken
    // (false then; nothing starts). A thread that cannot be started ends the
    // job at once with the reason, and `ended` is not called.
    template <typename Work>
    bool start(Work work, std::function<void()> ended = {})
    {
        if (state_.load(std::memory_order_acquire) != State::Idle)
            return false;
        if (thread_.joinable())
            thread_.join();
        cancel_.store(false, std::memory_order_release);
        result_ = Result();
        status_ = Status();
        state_.store(State::Running, std::memory_order_release);
        try {
            thread_ = std::thread([this, work = std::move(work), ended = std::move(ended)]() mutable {
                status_ = guarded([&] { return work(result_, cancel_); });
                state_.store(State::Ended, std::memory_order_release);
                if (ended)
                    ended();
            });
        } catch (const std::system_error& e) {
            status_ = Status::failure(QCoreApplication::translate(
                                          "BackgroundJob", "No background thread could be started (%1).")
                                          .arg(QString::fromLocal8Bit(e.what())));
            state_.store(State::Ended, std::memory_order_release);
        }
        return true;
    }

    // No job runs, nor has one ended with a result not yet taken.
    bool idle() const { return state_.load(std::memory_order_acquire) == State::Idle; }
    bool running() const { return state_.load(std::memory_order_acquire) == State::Running; }
    // A job has ended; its result waits for take().
    bool ended() const { return state_.load(std::memory_order_acquire) == State::Ended; }

    // The ended job's outcome and result; the job is idle again. Only after ended().
    Status take(Result& result)
    {
        if (thread_.joinable())
            thread_.join();
        result = std::move(result_);
        result_ = Result();
        Status status = std::move(status_);
        status_ = Status();
        state_.store(State::Idle, std::memory_order_release);
        return status;
    }

    // Asks a running job to stop; the work decides where it can.
    void cancel() { cancel_.store(true, std::memory_order_release); }
    bool cancelled() const { return cancel_.load(std::memory_order_acquire); }

    // Waits until the job's thread, `ended` call and all, is done.
    void wait()
    {
        if (thread_.joinable())
            thread_.join();
    }

    // Waits until no job runs, at most `limit`; false when one still does.
    bool waitFor(std::chrono::milliseconds limit) const
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (running()) {
            if (std::chrono::steady_clock::now() >= until)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

private:
    enum class State { Idle, Running, Ended };

    // Anything the work throws ends the job as a failure rather than the program.
    template <typename Call>
    static Status guarded(Call&& call)
    {
        try {
            return call();
        } catch (...) {
            return Status::failure(
                QCoreApplication::translate("BackgroundJob", "An unexpected error occurred."));
        }
    }

    std::atomic<State> state_{State::Idle};
    std::atomic<bool> cancel_{false};
    Result result_{};
    Status status_;
    std::thread thread_;
};

} // namespace strakel
