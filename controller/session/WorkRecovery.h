#pragma once

#include <optional>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include "controller/document/DrawingEdits.h"
#include "controller/document/DrawingSettings.h"

namespace strakel {

class DrawingSession;

// What it takes to make the drawing of the open photo again after the
// program was killed: the photo's path, the settings, the hand edits and the
// seeds of the texture variants and the random frame. Values only, no
// pixels: well under a megabyte even with a hundred long pen strokes.
struct RecoveryRecord {
    QString photo; // by its name's bytes (pathFromNative)
    DrawingSettings settings;
    DrawingEdits edits;
    std::optional<unsigned> variantSeed; // none: a photo drawn without a fixed seed
    unsigned frameSeed = 0;
    bool operator==(const RecoveryRecord&) const = default;
};
QByteArray formatRecoveryRecord(const RecoveryRecord& record);
// None when the bytes are no record of this version (damaged, cut short).
std::optional<RecoveryRecord> parseRecoveryRecord(const QByteArray& bytes);

// Keeps the record of one session's unsaved work in `folder`: written
// (atomically) a moment after each change while there is unsaved work of a
// photo file, removed when there is none (saved, undone back, another
// photo). The record left by a run that did not end cleanly is pending()
// at the next start.
class WorkRecovery : public QObject {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 400;
    static constexpr qint64 kMaxRecordBytes = 16 << 20;

    WorkRecovery(DrawingSession& session, QString folder, QObject* parent = nullptr);

    QString recordPath() const;
    // The record a run that ended without a clean quit left; none when there
    // is none or it cannot be used (then it is removed).
    std::optional<RecoveryRecord> pending() const;
    // Writes or removes the record now, as the session stands.
    void updateNow();
    // A clean end: the work was saved or the user let it go.
    void discard();
    // Starts watching the session (after any restore, so that the pending
    // record is not replaced before the user has answered).
    void start();

private:
    DrawingSession& session_;
    QString folder_;
    QTimer delay_;
    bool watching_ = false;
};

} // namespace strakel
