#include "controller/PhotoDrawing.h"

#include <cstdlib>
#include <mutex>

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include "controller/DocumentCore.h"
#include "controller/RenderRules.h"
#include "platform/FileAccess.h"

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
    core.setBrightness(job.settings.brightness);
    core.setFrameType(job.settings.frameType);
    core.setColor(job.settings.color);
    core.setTransparent(job.settings.transparent);
    core.setOutline(job.settings.outline);
    Status step = core.setSizeTenths(job.settings.sizeTenths);
    if (step)
        step = core.openImageURL(job.input);
    outcome.openWarnings = core.openWarnings();
    if (step)
        step = core.createBuffersWithImage(core.photo(), core.sizeTenths());
    if (step) {
        // With a seed, reseed, draw and frame as one step, so that another
        // file's engine creation (which reseeds from the clock) or drawing
        // cannot take draws from this one's sequence. Without one, each step
        // holds the generator only for its own draws, and a drawing in the
        // window does not wait for this whole one.
        std::unique_lock<std::recursive_mutex> lock;
        if (job.seed) {
            lock = std::unique_lock(DocumentCore::randomGeneratorMutex());
            srandom(*job.seed);
        }
        step = core.renderDrawings(core.sketchPara());
        if (step)
            step = core.updateResultImageFromLevel(0);
    }
    if (!step) {
        outcome.status = step;
        return outcome;
    }

    SaveOptions save;
    save.format = job.format;
    save.quality = job.quality;
    save.photo = core.imageProperties().photoResolution();
    const Status saved = saveImageToPath(core.resultImage(), job.output, save, core.imageProperties(), &outcome.fault);
    // The writer's reason says what could not be done with the file.
    outcome.status = saved ? saved : saved.withContext(Text::tr("The drawing was not saved to %1.").arg(job.output));
    return outcome;
}

int64_t peakEstimateOfFile(const QString& photo, int sizeTenths)
{
    QFile file;
    if (!openRegularFile(photo, file))
        return 0;
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid())
        return 0;
    return render::peakEstimate(size, DocumentCore::rasterSize(DocumentCore::currentSketchSize(size, sizeTenths)));
}

int64_t availableMemoryNow()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    // A proc file reports no size: read to the end, not by size.
    return meminfo.open(QIODevice::ReadOnly) ? render::availableMemory(meminfo.readAll()) : 0;
}

} // namespace strakel
