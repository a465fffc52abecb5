#pragma once

#include <utility>

#include <QString>

namespace strakel {

// The outcome of a step that can fail: success, or failure with a message
// for the user. The message is made where the failure is known, as whole
// translated sentences, so a caller never splices it into a sentence of its
// own; one that needs context puts a sentence before it (withContext).
// Success may carry a note: what the user should know though it worked.
// Tests true on success, and carries its message with it, so a step run on
// another thread needs no shared "last error".
class Status {
public:
    Status() = default; // success
    static Status failure(QString message) { return Status(false, std::move(message)); }
    static Status noted(QString note) { return Status(true, std::move(note)); }

    explicit operator bool() const { return ok_; }
    bool ok() const { return ok_; }
    // Why it failed, or the note of a success; empty on a plain success.
    const QString& message() const { return message_; }

    // The same outcome with `sentence` before its message.
    Status withContext(const QString& sentence) const { return Status(ok_, joinSentences(sentence, message_)); }
    // Two messages as one, the second after the first.
    static QString joinSentences(const QString& first, const QString& second)
    {
        if (first.isEmpty() || second.isEmpty())
            return first + second;
        return first + QLatin1Char(' ') + second;
    }

private:
    Status(bool ok, QString message)
        : ok_(ok)
        , message_(std::move(message))
    {
    }

    bool ok_ = true;
    QString message_;
};

} // namespace strakel
