#pragma once

#include <utility>

#include <QString>

namespace strakel {

// The outcome of a step that can fail: success, or the reason it failed in
// words for the user. Tests true on success, like the bool it replaces, and
// carries its reason with it, so a step run on another thread needs no
// shared "last error".
class StepResult {
public:
    StepResult() = default; // success
    static StepResult failure(QString reason)
    {
        StepResult result;
        result.failed_ = true;
        result.reason_ = std::move(reason);
        return result;
    }

    explicit operator bool() const { return !failed_; }
    bool ok() const { return !failed_; }
    // Empty on success.
    const QString& reason() const { return reason_; }

private:
    bool failed_ = false;
    QString reason_;
};

} // namespace strakel
