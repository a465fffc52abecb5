#include "controller/print/PrintJob.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include <QCoreApplication>

#include <opencv2/imgproc.hpp>

#include "Source/Outline.h"
#include "Source/PrintDrawing.h"
#include "controller/document/DocumentCore.h"
#include "controller/document/RasterImage.h"
#include "platform/FileAccess.h"
#include "platform/ImageDecoder.h"
#include "platform/PixelMemory.h"

namespace strakel {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(PrintJob)
};

int frameMaskOf(const PrintRequest& request)
{
    int frameType = request.settings.frameType;
    if (frameType == kRandomFrame && request.randomFrame)
        frameType = *request.randomFrame;
    if (frameType >= kFirstPaperFrameType && frameType <= DrawingSettings::kLastFrameType)
        return frameType - kFirstPaperFrameType;
    return frameType == kFixedFrame ? 8 : frameType == kRandomFrame ? kRandomPrintFrame : kNoPrintFrame;
}

QSize toQSize(cv::Size size) { return {size.width, size.height}; }

// The outline layer of the edited photo at `size` (printLayerSize: its
// strokes as wide as the hatching's on paper, not a screen drawing's layer
// stretched over the sheet, which turned soft shading into blotches). Where
// a turn or a cut left paper, the edge between photo and paper is no
// contour of the photo: the layer has no stroke there.
cv::Mat outlineLayer(const cv::Mat& shaped, const EditGeometry& geometry, QSize shapedSize, QSize size)
{
    cv::Mat small = shaped;
    if (size.width() != shaped.cols || size.height() != shaped.rows)
        cv::resize(shaped, small, cv::Size(size.width(), size.height()), 0, 0,
                   size.width() < shaped.cols ? cv::INTER_AREA : cv::INTER_LINEAR);
    cv::Mat layer(small.rows, small.cols, CV_8UC1);
    computeOutlineUnreduced(small, layer);
    calmCrowdedOutline(layer);
    if (!geometry.exact) {
        std::vector<cv::Point> kept;
        for (const QPointF& p : geometry.kept)
            kept.emplace_back(static_cast<int>(std::lround(p.x() * small.cols / shapedSize.width())),
                              static_cast<int>(std::lround(p.y() * small.rows / shapedSize.height())));
        cv::Mat inside = cv::Mat::zeros(small.rows, small.cols, CV_8UC1);
        cv::fillPoly(inside, std::vector<std::vector<cv::Point>>{kept}, cv::Scalar(255));
        // A few pixels in from the edge too: the contour's strokes are that wide.
        cv::erode(inside, inside, cv::getStructuringElement(cv::MORPH_ELLIPSE, {7, 7}));
        layer.setTo(255, inside == 0);
    }
    return layer;
}

} // namespace

Status drawPrint(const PrintRequest& request, QImage& result, const std::atomic<bool>* cancel,
                 const std::function<void(double)>& progress)
{
    auto cancelled = [cancel] { return cancel && cancel->load(std::memory_order_acquire); };
    const Status stopped = Status::failure(Text::tr("The print was cancelled."));
    if (request.photo.isNull())
        return Status::failure(Text::tr("There is no photo to print."));
    if (request.pixels.isEmpty())
        return Status::failure(Text::tr("A print needs a size."));
    try {
        const QImage photo = toWorkingFormat(request.photo);
        if (photo.isNull())
            throw std::bad_alloc();
        // Turned and cut before drawing, at the photo's own resolution: the
        // hatching stays upright on paper and the print is drawn once, at its size.
        const cv::Mat shaped = shapeDrawing(viewOf(photo), request.edits);
        const QSize shapedSize(shaped.cols, shaped.rows);
        const EditGeometry geometry = editGeometry(request.edits, photo.size());
        const cv::Mat outline = request.settings.outline > 0
                                    ? outlineLayer(shaped, geometry, shapedSize,
                                                   toQSize(printLayerSize(cv::Size(request.pixels.width(),
                                                                                   request.pixels.height()),
                                                                          request.dpi)))
                                    : cv::Mat();
        // The layer's working block at paper scale is several times what any
        // screen drawing reuses: unmapped now, not kept beside the print.
        releaseRecycledBuffers();
        if (cancelled())
            return stopped;

        PrintChoices choices;
        {
            std::lock_guard lock(randomGeneratorMutex());
            if (request.variantSeed)
                seedRandom(*request.variantSeed);
            choices = choosePrintTextures(frameMaskOf(request));
        }
        PrintPara para;
        para.adj_brightness = static_cast<float>(request.settings.brightness);
        para.outline = request.settings.outline;
        para.colour = request.settings.color;
        para.transparent = request.settings.transparent;
        para.formHatching = true;
        para.followForm = request.settings.followForm;
        para.dpi = request.dpi;
        // A free turn turns the frame with the drawing's sheet, as on screen.
        if (const FrameSheet sheet = frameSheet(request.edits, photo.size()); !sheet.upright)
            para.frameSheet =
                affineOf(sheet.unitToOutput
                         * QTransform::fromScale(static_cast<double>(request.pixels.width()) / shapedSize.width(),
                                                 static_cast<double>(request.pixels.height()) / shapedSize.height()));
        result = QImage(request.pixels, QImage::Format_RGBA8888_Premultiplied);
        if (result.isNull())
            throw std::bad_alloc();
        cv::Mat output(result.height(), result.width(), CV_8UC4, result.bits(),
                       static_cast<size_t>(result.bytesPerLine()));
        // Where a turn or cut left no photo the print is plain paper, as the screen's drawing is.
        std::vector<cv::Point2f> kept;
        if (!geometry.exact) {
            const double sx = static_cast<double>(request.pixels.width()) / shapedSize.width();
            const double sy = static_cast<double>(request.pixels.height()) / shapedSize.height();
            for (const QPointF& p : geometry.kept)
                kept.emplace_back(static_cast<float>(p.x() * sx), static_cast<float>(p.y() * sy));
        }
        const bool drawn = drawForPrint(shaped, outline, kept, para, choices, output, cancel, [&](int done, int total) {
            if (progress)
                progress(static_cast<double>(done) / total);
        });
        if (!drawn) {
            result = QImage();
            return cancelled()
                       ? stopped
                       : Status::failure(Text::tr("The hatching textures and paper frames could not be loaded."));
        }
        // The pen strokes at the size of an unturned drawing that, once
        // turned and cut, is the print.
        const double scale = static_cast<double>(request.pixels.width()) / shapedSize.width();
        paintPenStrokes(result, request.edits,
                        QSize(std::max(1, static_cast<int>(std::lround(photo.width() * scale))),
                              std::max(1, static_cast<int>(std::lround(photo.height() * scale)))));
    } catch (const cv::Exception& e) {
        result = QImage();
        return Status::failure(Text::tr("Drawing the print failed: %1.").arg(QString::fromStdString(e.msg).trimmed()));
    } catch (const std::bad_alloc&) {
        result = QImage();
        return Status::failure(Text::tr("There is not enough memory for a %1 x %2 print.")
                                   .arg(request.pixels.width())
                                   .arg(request.pixels.height()));
    }
    return {};
}

QImage photoForPrint(const WorkingPhoto& photo, QSize pixels, const DrawingEdits& edits)
{
    if (photo.image.size() == photo.pixels || photo.file.isEmpty())
        return photo.image;
    // What the whole photo needs for its kept part to have the print's pixels.
    const QSize kept = editedSize(edits, photo.pixels);
    const double scale = std::min(1.0, std::max(static_cast<double>(pixels.width()) / kept.width(),
                                                static_cast<double>(pixels.height()) / kept.height()));
    const QSize needed(static_cast<int>(std::ceil(photo.pixels.width() * scale)),
                       static_cast<int>(std::ceil(photo.pixels.height() * scale)));
    if (photo.image.width() >= needed.width() && photo.image.height() >= needed.height())
        return photo.image;
    if (!photo.fileUnchanged())
        return photo.image;
    const DecodedImage again = decodeImageFile(photo.file, [needed](const QSize&) { return needed; });
    return again.ok() && again.fullSize == photo.pixels ? again.image : photo.image;
}

PrintRequest printRequestFor(const DocumentCore& document, QSize pixels, int dpi)
{
    PrintRequest request;
    request.photo = document.photo();
    request.settings = document.settings();
    request.edits = document.edits();
    request.pixels = pixels;
    request.dpi = dpi;
    request.variantSeed = document.variantSeed();
    if (const std::optional<int> frame = document.shownRandomFrame())
        request.randomFrame = frame;
    return request;
}

} // namespace strakel
