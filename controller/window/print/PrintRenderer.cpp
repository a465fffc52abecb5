#include "controller/window/print/PrintRenderer.h"

#include <QEventLoop>
#include <QProgressDialog>

namespace strakel {

PrintRenderer::PrintRenderer(QWidget* window)
    : window_(window)
{
}

PrintRenderer::~PrintRenderer()
{
    cancel_ = true;
    if (worker_)
        worker_->join();
}

void PrintRenderer::start(PrintRequest request, const WorkingPhoto& photo, const QString& title,
                          std::function<void(Status, QImage)> done)
{
    if (worker_) {
        done(Status::failure(tr("A print is being drawn; wait for it or cancel it first.")), {});
        return;
    }
    cancel_ = false;
    done_ = std::move(done);
    progress_ = new QProgressDialog(title, tr("Cancel"), 0, 1000, window_);
    progress_->setAttribute(Qt::WA_DeleteOnClose);
    progress_->setMinimumDuration(0);
    progress_->setValue(0);
    connect(progress_, &QProgressDialog::canceled, this, &PrintRenderer::cancel);
    worker_ = std::make_unique<std::thread>([this, request = std::move(request), photo]() mutable {
        request.photo = photoForPrint(photo, request.pixels, request.edits);
        QImage print;
        Status status = drawPrint(request, print, &cancel_, [this](double share) {
            QMetaObject::invokeMethod(
                this,
                [this, share] {
                    if (progress_)
                        progress_->setValue(static_cast<int>(share * 1000));
                },
                Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(
            this, [this, status, print] { finish(status, print); }, Qt::QueuedConnection);
    });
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
    if (progress_)
        progress_->setWindowModality(Qt::ApplicationModal);
    if (worker_)
        loop.exec();
    return result;
}

void PrintRenderer::cancel() { cancel_ = true; }

void PrintRenderer::finish(Status status, QImage print)
{
    if (worker_) {
        worker_->join();
        worker_.reset();
    }
    if (progress_)
        progress_->close();
    auto done = std::move(done_);
    done_ = nullptr;
    if (done)
        done(std::move(status), std::move(print));
}

} // namespace strakel
