#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include "controller/document/WorkingSet.h"
#include "controller/print/PrintJob.h"
#include "platform/BackgroundJob.h"
#include "platform/Status.h"

class QProgressDialog;
class QWidget;

namespace strakel {

// Draws prints on a thread of its own with a progress dialog and Cancel;
// the result comes back on the GUI thread. One at a time.
class PrintRenderer : public QObject {
    Q_OBJECT
public:
    explicit PrintRenderer(QWidget* window);
    ~PrintRenderer() override; // cancels a print in progress and waits for its band

    bool running() const { return !job_.idle(); }
    // `done` runs on the GUI thread with the print (null when it failed or
    // was cancelled) and why not. `photo` is decoded again when needed.
    void start(PrintRequest request, const WorkingPhoto& photo, const QString& title,
               std::function<void(Status, QImage)> done);
    // Starts and waits, the progress dialog modal: for the printer's paint request.
    Status run(PrintRequest request, const WorkingPhoto& photo, const QString& title, QImage& print);
    void cancel();

private:
    void finish();

    QPointer<QWidget> window_;
    QPointer<QProgressDialog> progress_;
    std::function<void(Status, QImage)> done_;
    BackgroundJob<QImage> job_; // last: joined before the rest goes
};

} // namespace strakel
