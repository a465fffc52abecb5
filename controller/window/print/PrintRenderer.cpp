/*
 * Draws one print at a time on a background thread and hands the result back on the GUI thread.
 * start() stores the callback, opens the progress dialog and launches the job; queued calls carry
 * progress and then finish(), which takes the print and runs the callback. run() wraps this in a
 * local event loop for callers that need the print before they return.
 */
#include "controller/window/print/PrintRenderer.h"

#include <QEventLoop>
#include <QProgressDialog>

namespace strakel {

PrintRenderer::PrintRenderer(QWidget* window)
    : window_(window)
{
}

PrintRenderer::~PrintRenderer() = default;

void PrintRenderer::start(PrintRequest request, const WorkingPhoto& photo, const QString& title,
                          std::function<void(Status, QImage)> done)
{
    if (!job_.idle()) {
        done(Status::failure(tr("A print is being drawn; wait for it or cancel it first.")), {});
        return;
    }
    done_ = std::move(done);
    progress_ = new QProgressDialog(title, tr("Cancel"), 0, 1000, window_);
    progress_->setAttribute(Qt::WA_DeleteOnClose);
    progress_->setMinimumDuration(0);
    progress_->setValue(0);
    connect(progress_, &QProgressDialog::canceled, this, &PrintRenderer::cancel);
    job_.start(
        [this, request = std::move(request), photo](QImage& print, const std::atomic<bool>& cancel) mutable {
            // The photo is prepared on the job's thread, so the window does not wait for it.
            request.photo = photoForPrint(photo, request.pixels, request.edits);
            return drawPrint(request, print, &cancel, [this](double share) {
                // Widgets may be touched only on the GUI thread, so progress is queued there; a
                // share of 0.25 shows as 250 of 1000.
                QMetaObject::invokeMethod(
                    this,
                    [this, share] {
                        if (progress_)
                            progress_->setValue(static_cast<int>(share * 1000));
                    },
                    Qt::QueuedConnection);
            });
        },
        // The print stays in the job until finish() takes it on this thread.
        [this] { QMetaObject::invokeMethod(this, &PrintRenderer::finish, Qt::QueuedConnection); });
    // A thread that could not start ends the job at once, without the call.
    if (job_.ended())
        QMetaObject::invokeMethod(this, &PrintRenderer::finish, Qt::QueuedConnection);
}

Status PrintRenderer::run(PrintRequest request, const WorkingPhoto& photo, const QString& title, QImage& print)
{
    QEventLoop loop;
    Status result;
    start(std::move(request), photo, title, [&](Status status, QImage drawn) {
        result = status;
        print = drawn;
        loop.quit();
    });
    // Keeps the user out of the other windows while the nested loop below handles events.
    if (progress_)
        progress_->setWindowModality(Qt::ApplicationModal);
    if (!job_.idle())
        loop.exec();
    return result;
}

void PrintRenderer::cancel() { job_.cancel(); }

void PrintRenderer::finish()
{
    if (!job_.ended())
        return;
    QImage print;
    // Taken before the dialog closes, because closing a QProgressDialog emits canceled, which
    // calls cancel() on the job.
    Status status = job_.take(print);
    if (progress_)
        progress_->close();
    // Emptied before the call, so a callback that starts another print does not have its new done_
    // cleared.
    auto done = std::move(done_);
    done_ = nullptr;
    if (done)
        done(std::move(status), std::move(print));
}

} // namespace strakel
