#pragma once

#include <optional>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "controller/document/DocumentCore.h"
#include "controller/document/DrawingEdits.h"
#include "controller/document/DrawingSettings.h"
#include "controller/document/EditHistory.h"
#include "controller/session/JobScheduler.h"
#include "platform/ImageDecoder.h"
#include "platform/Status.h"

namespace strakel {

// The drawing of one photo, without any window: the photo, the drawing
// settings, the background jobs that rebuild the working rasters and render
// the drawing, and the latest drawing. The window, the tests and the
// benchmark drive it; it says when a drawing is ready and why one could not
// be made.
//
// The work a change needs follows at once: a new photo or size rebuilds and
// renders, brightness and outlines render, frame and colour frame the last
// drawing again and the background only remakes its output, on this thread.
// Jobs run one at a time (JobScheduler); requests made meanwhile coalesce,
// and a finished job is shown before the next starts.
class DrawingSession : public QObject {
    Q_OBJECT
public:
    using JobKind = JobScheduler::JobKind;

    explicit DrawingSession(QObject* parent = nullptr);
    ~DrawingSession() override;

    // A photo, decoded (decodeImageFile) or as image data (no metadata, named
    // "Untitled"); refused with the reason, the photo before stays. Its
    // drawing is requested at once.
    Status openDecoded(const QString& path, DecodedImage decoded);
    Status openImageData(const QImage& image);
    // A photo with the settings, hand edits and seeds its drawing had when
    // the program was killed (WorkRecovery), so that it is drawn again the
    // same, pixel for pixel. It counts as unsaved work: one step of the
    // history, "Restore", takes it back to the photo as it opens.
    Status openRecovered(const QString& path, DecodedImage decoded, const DrawingSettings& settings,
                         const DrawingEdits& edits, std::optional<unsigned> variantSeed, unsigned frameSeed);

    const DrawingSettings& settings() const { return document().settings(); }
    // The one way the settings change: refused whole, with the reason, when
    // the size would give the photo no pixels or the outline strength is out
    // of range; otherwise settingsChanged, then the least work (workFor).
    // A step of the history, named for what changed or `stepName`.
    Status apply(const DrawingSettings& next);
    Status apply(const DrawingSettings& next, const QString& stepName);

    // The hand edits of this photo's drawing; a new photo starts without.
    // Changing them is a step of the history named `stepName`: a turn or a
    // cut frames the drawing again, a pen stroke remakes the output, the
    // mask (display only) changes nothing here; editsChanged tells the window.
    const DrawingEdits& edits() const { return document().edits(); }
    void applyEdits(const DrawingEdits& next, const QString& stepName);
    // The random frame chosen again: another one, as a step of the history.
    void pickAnotherRandomFrame();
    // Draws the photo again as strakel-render --seed `seed` draws it: the
    // texture variants and then the random frame from that one seed, so
    // that the same settings give the same bytes. Until another photo; a
    // change that frames the drawing again picks a new frame, as ever.
    void drawWithSeed(unsigned seed);
    // The unturned, uncut size of the drawing last shown, and the edits it
    // was shown with: what maps the window's points into drawing units.
    QSize shownDrawingSize() const { return shownSize_; }
    const DrawingEdits& shownEdits() const { return shownEdits_; }

    // Undo and redo of settings and edits, and whether there is unsaved work.
    EditHistory& history() { return history_; }
    const EditHistory& history() const { return history_; }

    // Work without a settings change: rebuild the working rasters for the
    // photo and size (and render), render, or compose the output again from
    // the frame step (kReframeLevel) or only from the background (kRecomposeLevel).
    void requestRebuild();
    void requestRender();
    void recompose(int level);
    // After a failed job the photo stays but its rasters are gone: a change
    // of a drawing setting tries again with this (a render, rebuilding first).
    void retryAfterFailure();
    // One pass of the scheduler: shows finished jobs, starts requested ones.
    // A finished job runs one by itself; the fallback timer every 0.5 s.
    void runSchedulerPass() { scheduler_.pass(); }
    // At quit: stops a running rebuild at its next step and waits for the
    // job threads to end, at most `limit`; false when one has not.
    bool finishJobs(std::chrono::milliseconds limit) { return scheduler_.cancelAndWait(limit); }
    void startFallbackTimer();
    void stopFallbackTimer();
    QTimer* fallbackTimer() const { return fallbackTimer_; } // null when stopped

    // The latest drawing, null before the first (and after a failed job),
    // and the photo it was made from (DocumentCore::photoKey()).
    const QImage& drawing() const { return drawing_; }
    qint64 drawingPhoto() const { return drawingPhoto_; }
    // Whether the latest drawing is of the photo now open.
    bool drawingMatchesPhoto() const;

    // The document; read it while no job runs (scheduler().locked()).
    const DocumentCore& document() const { return scheduler_.core(); }
    const JobScheduler& scheduler() const { return scheduler_; }
    // Runs first in every job, on the job's thread; for tests that hold a
    // job or make it fail (an exception thrown here counts as the job's).
    void setJobGate(JobScheduler::Gate gate) { scheduler_.setJobGate(std::move(gate)); }

signals:
    void settingsChanged(const DrawingSettings& settings);
    void editsChanged(const DrawingEdits& edits);
    void jobStarted(JobKind kind);
    // A job ended (before its drawing, if any, is composed and shown).
    void jobFinished(JobKind kind);
    void drawingReady(const QImage& drawing);
    // Why a job failed, as a sentence; the drawing is dropped with it.
    void failed(const QString& message);

private:
    DocumentCore& writableDocument() { return scheduler_.core(); }
    bool willStart(JobKind kind);
    void restore(const DrawingState& state);
    void photoOpened();
    void didComplete(JobKind kind, const Status& outcome);

    JobScheduler scheduler_;
    QPointer<QTimer> fallbackTimer_;
    QImage drawing_;
    qint64 drawingPhoto_ = 0;
    QSize shownSize_;
    DrawingEdits shownEdits_;
    EditHistory history_{[this](const DrawingState& state) { restore(state); }};
};

} // namespace strakel
