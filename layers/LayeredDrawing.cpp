/*
 * Takes a document's rendered drawing apart into pictures that can be stacked again. It makes the
 * hatching without outlines, the outlines as a factor and, where used, the colour and the frame
 * mask, puts the first three through the same edits so that they line up, and has them split into
 * layers. Pen strokes get a picture of their own on top. The document must have been rendered
 * first; saving builds the same layers and writes them with the flat drawing.
 */
#include "layers/LayeredDrawing.h"

#include <cstring>

#include <QCoreApplication>

#include <opencv2/imgproc.hpp>

#include "Source/DrawingLayers.h"
#include "Source/FormHatching.h"
#include "Source/Outline.h"
#include "controller/document/DocumentCore.h"
#include "controller/document/DrawingEdits.h"
#include "controller/document/DrawingSettings.h"

namespace strakel {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(LayeredDrawing)
};

// The drawing of the last render with the outlines left out: the same
// variants, tables and field, so the strokes are the very same.
cv::Mat hatchingOf(const WorkingSet& set, const DocumentCore& core)
{
    cv::Mat hatching(set.sketch.size(), CV_8UC4);
    drawSetHatching(set, core.sketchPara().adj_brightness, 0, core.strokes(), hatching);
    return hatching;
}

// The outlines' factor on each drawing byte, as grey R,G,B,A, so that the
// edits turn and cut it like the drawing.
cv::Mat outlineFactorOf(const WorkingSet& set, int amount)
{
    const auto factor = outlineFactors(amount);
    cv::Mat table(1, 256, CV_8UC1);
    // The factors for all 256 values are worked out once and then looked up for each pixel.
    // Without an outline picture the factor is 255 everywhere.
    for (int i = 0; i < 256; ++i)
        table.at<uint8_t>(i) = static_cast<uint8_t>(factor[i]);
    cv::Mat grey;
    if (set.outline.empty())
        grey = cv::Mat(set.sketch.size(), CV_8UC1, cv::Scalar(255));
    else
        cv::LUT(set.outline, table, grey);
    cv::Mat rgba;
    cv::cvtColor(grey, rgba, cv::COLOR_GRAY2RGBA);
    return rgba;
}

// With paper frames 3 to 10 this accepts 1 to 10, the fixed and the random frame included; 0 is no
// frame.
bool isFramed(int frameType) { return frameType >= 1 && frameType <= kFirstPaperFrameType + 7; }

// The frame mask on the shaped drawing: the frame composed over black is
// the mask itself, by the same steps the document frames with.
Status frameMaskOf(const WorkingSet& set, const DocumentCore& core, cv::Size shaped, cv::Mat& mask)
{
    int frameType = core.frameType();
    if (frameType == 2) {
        // Type 2 only says that the frame was drawn by lot, so the one shown is asked for; another
        // draw could give a mask that does not belong to this drawing.
        const std::optional<int> shown = core.shownRandomFrame();
        if (!shown)
            return Status::failure(Text::tr("The random frame of this drawing cannot be told: draw it again."));
        frameType = *shown;
    }
    const cv::Mat black(shaped, CV_8UC4, cv::Scalar(0, 0, 0, 255));
    cv::Mat framed(shaped, CV_8UC4);
    const cv::Size working(set.sketch.cols, set.sketch.rows);
    const FrameSheet sheet = frameSheet(core.edits(), QSize(working.width, working.height));
    bool done = true;
    if (!sheet.upright)
        done = frameDrawingOnSheet(set.engine.get(), black, framed, frameType, working, affineOf(sheet.unitToOutput),
                                   set.leanEngine);
    else if (!set.leanEngine)
        frameDrawing(set.engine.get(), black, framed, frameType);
    else
        done = frameDrawingFitted(set.engine.get(), black, framed, frameType, working);
    if (!done)
        return resourceFailure();
    cv::extractChannel(framed, mask, 0);
    return {};
}

QImage imageOf(const cv::Mat& rgba)
{
    QImage image(rgba.cols, rgba.rows, QImage::Format_RGBA8888);
    // Thrown rather than returned, so layeredDrawing reports it like any other lack of memory.
    if (image.isNull())
        throw std::bad_alloc();
    // Copied line by line because the two may pad their lines differently; the copy also lets the
    // image outlive the matrix.
    for (int r = 0; r < rgba.rows; ++r)
        std::memcpy(image.scanLine(r), rgba.ptr(r), static_cast<size_t>(rgba.cols) * 4);
    return image;
}

} // namespace

// out is written only at the very end, so a failure leaves it as it was. OpenCV errors and lack of
// memory while the layers are made come back as a Status.
Status layeredDrawing(const DocumentCore& core, LayeredDrawing& out)
{
    const QImage flat = core.resultImage();
    const WorkingSet& set = core.workingSet();
    if (flat.isNull() || !core.hasRendered() || !set.tables || set.engine == nullptr)
        return Status::failure(Text::tr("There is no drawing yet."));
    try {
        const DrawingEdits& edits = core.edits();
        const cv::Mat hatching = shapeDrawing(hatchingOf(set, core), edits);
        const cv::Mat factor = shapeDrawing(outlineFactorOf(set, core.outline()), edits);
        const cv::Mat coloured = core.color() ? shapeDrawing(set.colour, edits) : cv::Mat();
        cv::Mat mask;
        if (isFramed(core.frameType())) {
            const Status framed = frameMaskOf(set, core, hatching.size(), mask);
            if (!framed)
                return framed;
        }
        DrawingLayerRasters rasters;
        splitDrawingLayers(hatching, factor, coloured, mask, core.transparent(), rasters);

        LayeredDrawing layered;
        layered.flat = flat;
        layered.dpi = core.savedDpi(core.sizeTenths());
        cv::Mat paper(hatching.size(), CV_8UC4, cv::Scalar(255, 255, 255, 255));
        // Layers are added from the bottom up. The paper is there for a transparent drawing too,
        // but marked invisible.
        layered.layers.push_back({Text::tr("Paper"), imageOf(paper), "svg:src-over", !core.transparent()});
        layered.layers.push_back({Text::tr("Hatching"), imageOf(rasters.hatching)});
        layered.layers.push_back({Text::tr("Outlines"), imageOf(rasters.outlines)});
        if (!rasters.colour.empty())
            layered.layers.push_back({Text::tr("Colour"), imageOf(rasters.colour)});
        // An erasing frame removes what lies below it (dst-out) instead of covering it.
        if (!rasters.frame.empty())
            layered.layers.push_back(
                {Text::tr("Frame"), imageOf(rasters.frame), rasters.frameErases ? "svg:dst-out" : "svg:src-over"});
        if (!edits.pen.isEmpty()) {
            QImage pen(flat.size(), QImage::Format_RGBA8888_Premultiplied);
            if (pen.isNull())
                throw std::bad_alloc();
            // Painted premultiplied on a clear ground, then converted to straight alpha like the
            // other layers.
            pen.fill(Qt::transparent);
            paintPenStrokes(pen, edits, QSize(set.sketch.cols, set.sketch.rows));
            layered.layers.push_back({Text::tr("Pen strokes"), pen.convertToFormat(QImage::Format_RGBA8888)});
        }
        out = std::move(layered);
    } catch (const cv::Exception& e) {
        return Status::failure(Text::tr("Making the layers failed: %1.").arg(QString::fromStdString(e.msg)));
    } catch (const std::bad_alloc&) {
        return Status::failure(Text::tr("There is not enough memory for the layers."));
    }
    return {};
}

Status saveLayeredDrawing(const DocumentCore& core, const QString& path, WriteFault* fault)
{
    // Set beforehand, because a failure to make the layers returns before saveOpenRaster is given
    // the pointer.
    if (fault)
        *fault = WriteFault::Other;
    LayeredDrawing layered;
    const Status made = layeredDrawing(core, layered);
    if (!made)
        return made;
    return saveOpenRaster(path, layered.layers, layered.flat, layered.dpi, fault);
}

} // namespace strakel
