#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>

#include "controller/batch/BatchRules.h"
#include "controller/document/DrawingSettings.h"
#include "controller/batch/MemoryBudget.h"
#include "controller/batch/OutputPlanning.h"
#include "platform/BackgroundJob.h"

namespace strakel {

// Draws many photos in the background, each with drawPhotoFile (the chain
// strakel-render draws with), as many at once as batchJobs and the window's
// share of the memory take (batchMemoryShare, JobGate), and gives the
// memory back when it ends. The batch is one BackgroundJob over its own copy
// of the request, whose worker loop (drawGated) is strakel-render's.
// Progress comes back to the owner's thread by queued signals, the report
// through the job's result once it has ended; nothing of the batch touches a
// widget or the window's document.
//
// Cancel starts no further photo; the ones in progress finish (their files
// are written through a temporary file and a rename, so a drawing is either
// complete under its name or not there). The destructor cancels and waits.
class PhotoBatch : public QObject {
    Q_OBJECT
public:
    struct Request {
        // Planned drawings; those with a refusal are reported as skipped.
        std::vector<render::Planned> plan;
        QString outDir;
        DrawingSettings settings;
        QByteArray format = "png";
        int quality = -1;
        // Photos drawn at once; 0: batchJobs() for this machine.
        size_t maxJobs = 0;
    };

    explicit PhotoBatch(QObject* parent = nullptr);
    ~PhotoBatch() override;

    // False (and nothing starts) while a batch runs.
    bool start(Request request);
    void cancel();
    // From start until the report is out (a batch whose report waits on the
    // owner's thread still counts).
    bool isRunning() const { return !job_.idle(); }
    // Blocks until the running batch's threads end, then reports it (quit).
    void waitForFinished();

    // How many photos are drawn at once on a machine of `cores` cores: one
    // core fewer than strakel-render takes, left to the window's own drawing
    // (the engine's loops spread each photo over every core anyway). A
    // lower thread priority was tried instead: the library's pool threads,
    // which run at the normal one, then starved the batch's own threads.
    static size_t batchJobs(unsigned cores);

signals:
    // `done` of `total` photos are done, after `elapsedSeconds`.
    void progressed(size_t done, size_t total, double elapsedSeconds);
    void finished(const strakel::BatchReport& report);

private slots:
    void reportProgress(qulonglong done, qulonglong total, double elapsedSeconds);
    void finish();

private:
    // What the job's threads and cancel() share: the gate, made on the job's
    // thread once the photos' headers are read.
    struct Shared;
    // The job's result: each photo's outcome, in the plan's order.
    struct Drawn {
        std::vector<BatchItem> items;
        std::vector<size_t> notStarted; // plan indexes
        bool cancelled = false;
        bool noSpace = false;
        double seconds = 0;
    };
    static void drawAll(const Request& request, const std::vector<size_t>& drawable, Shared& shared,
                        const std::function<void(size_t done)>& progressed, Drawn& drawn);

    BackgroundJob<Drawn> job_;
    std::shared_ptr<Shared> shared_;
    QString outDir_;
};

} // namespace strakel
