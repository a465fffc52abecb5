/*
 * Draws one photo file into one drawing file, and supplies the memory figures a batch uses to
 * limit how many drawings run at once. Each drawing takes its own document through settings,
 * opening, drawing and saving; the first step to fail ends the chain and gives the outcome its
 * status. The estimate needs just the photo's header, and the memory figures are read afresh on
 * each call.
 */
#include "controller/batch/PhotoDrawing.h"

#include <QCoreApplication>
#include <QFile>

#include "controller/document/DocumentCore.h"
#include "controller/batch/MemoryBudget.h"
#include "controller/batch/OutputPlanning.h"
#include "layers/LayeredDrawing.h"
#include "platform/FileAccess.h"
#include "platform/ImageDecoder.h"

namespace strakel {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(PhotoDrawing)
};

} // namespace

PhotoDrawingOutcome drawPhotoFile(const PhotoDrawingJob& job)
{
    PhotoDrawingOutcome outcome;
    DocumentCore core;
    Status step = core.setSettings(job.settings);
    if (step)
        step = core.openImageURL(job.input);
    // Copied before the failure check, so that a photo that fails to open or draw still reports
    // them.
    outcome.openWarnings = core.openWarnings();
    if (step)
        step = core.drawPhotoOnce(job.seed, job.randomFrame);
    if (!step) {
        outcome.status = step;
        return outcome;
    }

    // Only the writers below are handed the fault, so a failed open or draw leaves it at None and
    // is not taken for a full disk.
    Status saved;
    if (job.format == "ora") {
        saved = saveLayeredDrawing(core, job.output, &outcome.fault);
    } else {
        SaveOptions save;
        save.format = job.format;
        save.quality = job.quality;
        save.photo = core.imageProperties().photoResolution();
        saved = saveImageToPath(core.resultImage(), job.output, save, core.imageProperties(), &outcome.fault);
    }
    // The writer's reason says what could not be done with the file.
    outcome.status = saved ? saved : saved.withContext(Text::tr("The drawing was not saved to %1.").arg(job.output));
    return outcome;
}

int64_t peakEstimateOfFile(const QString& photo, int sizeTenths, const QByteArray& format)
{
    const QSize size = readImageHeader(photo).size;
    if (!size.isValid())
        return 0;
    return render::peakEstimate(size, rasterSize(sketchSize(size, sizeTenths)), format == "ora");
}

namespace {

// Empty when the file cannot be opened, which the callers' parsers turn into 0, unknown.
QByteArray meminfoText()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    // A proc file reports no size: read to the end, not by size.
    return meminfo.open(QIODevice::ReadOnly) ? meminfo.readAll() : QByteArray();
}

} // namespace

int64_t availableMemoryNow() { return render::availableMemory(meminfoText()); }

int64_t physicalMemoryNow() { return render::physicalMemory(meminfoText()); }

} // namespace strakel
