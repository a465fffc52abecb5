/*
 * Prepares the rasters, engine and textures for drawing one photo at one size, and draws with
 * them. buildWorkingSet chooses the pixels, decoding the file again when the copy in memory is too
 * small or larger than needed, derives the rasters from them, creates the engine and only then
 * replaces the caller's set. renderWorkingSet draws the texture variants under the generator's
 * mutex, renews the tables when they no longer fit, and fills the sketch and then the colour
 * raster. Failures come back as a Status with a message for the user.
 */
#include "controller/document/WorkingSet.h"

#include <cstdlib>
#include <ctime>
#include <new>
#include <random>

#include <opencv2/imgproc.hpp>

#include "Source/DirectionField.h"
#include "Source/ColourTone.h"
#include "Source/HatchingTone.h"
#include "Source/Outline.h"
#include "Source/ResourceCache.h"
#include "controller/document/DrawingSize.h"
#include "controller/document/RandomGenerator.h"
#include "controller/document/DocumentSteps.h"
#include "platform/FileAccess.h"
#include "platform/ImageDecoder.h"
#include "platform/ResourceLookup.h"

namespace strakel {

using namespace document_steps;

namespace {

// One switch for the whole process. It announces no other data, so relaxed loads and stores are
// enough.
std::atomic<bool> leanAtEverySize{false};

} // namespace

// Both size and time must match what was noted for the photo. A photo without a file never counts
// as unchanged, so no empty path is decoded.
bool WorkingPhoto::fileUnchanged() const
{
    return !file.isEmpty() && fileStamp(file) == FileStamp{fileBytes, fileTime};
}

bool usesLeanEngine(const QSize& working)
{
    // Multiplied as qint64, because the product of two int sides can overflow: 50000 x 50000 is
    // 2.5 billion.
    return leanAtEverySize.load(std::memory_order_relaxed)
           || qint64(working.width()) * working.height() > kFullEngineMaxPixels;
}

void setLeanEngineAtEverySize(bool lean) { leanAtEverySize.store(lean, std::memory_order_relaxed); }

Status buildWorkingSet(const QImage& image, int sizeTenths, WorkingSet& set, const std::atomic<bool>* cancel)
{
    // The image stands for the whole photo: its own size is the full size, and with no file it is
    // never decoded again. A larger drawing is simply scaled up from it, without a note.
    return buildWorkingSet(WorkingPhoto{image, image.size(), {}, 0, 0, image.cacheKey()}, sizeTenths, set, cancel);
}

Status buildWorkingSet(const WorkingPhoto& photo, int sizeTenths, WorkingSet& set, const std::atomic<bool>* cancel)
{
    // Without a flag the work cannot be cancelled. The flag is looked at between the costly steps,
    // so a step that has begun runs to its end.
    auto cancelled = [cancel] { return cancel && cancel->load(std::memory_order_acquire); };
    if (photo.image.isNull())
        return fail(Text::tr("There is no source image."));
    const QSize cells = rasterSize(sketchSize(photo.pixels, sizeTenths));
    if (cells.isEmpty())
        return fail(tooSmallMessage(photo.pixels, sizeTenths));

    // A reduced photo with fewer pixels than this size needs: the file again,
    // at a scale that has them.
    QImage image = photo.image;
    QImage sharper;
    Status note;
    if (image.width() < cells.width() || image.height() < cells.height()) {
        const QString name = displayName(photo.file);
        DecodedImage again;
        if (photo.fileUnchanged())
            again = decodeImageFile(photo.file, workingPixels(sizeTenths));
        // The full size must still be the one `cells` was worked out from; a file that now holds
        // another size is not used.
        if (again.ok() && again.fullSize == photo.pixels) {
            image = sharper = again.image;
        } else if (!photo.file.isEmpty()) {
            // A note, not a failure: the work goes on with the smaller copy, and the note is
            // returned with the finished set.
            note =
                Status::noted(withSizes(Text::tr("“%1” has changed or cannot be read since it was opened, so "
                                                 "this %2 x %3 drawing is made from the %4 x %5 copy kept in memory.")
                                            .arg(name),
                                        cells, image.size()));
        }
        if (cancelled())
            return fail(Text::tr("The work was cancelled."));
    } else if (const int reduction = decodeReduction(photo.pixels, sizeTenths);
               !photo.file.isEmpty() && reduction > 1
               && image.width() > (photo.pixels.width() + reduction - 1) / reduction) {
        // Back from a size that needed the whole photo: the reduced decode
        // again, as the photo was opened, instead of keeping the whole one.
        if (photo.fileUnchanged()) {
            // Reached only when the copy is wider than a reduced decode, whose width is rounded
            // up: 4001 pixels at reduction 4 make 1001, so a copy of 1001 is left alone.
            const DecodedImage again = decodeImageFile(photo.file, workingPixels(sizeTenths));
            // If the new decode fails or does not cover `cells`, the larger image already held
            // serves as well, so no note is needed.
            if (again.ok() && again.fullSize == photo.pixels && again.image.width() >= cells.width()
                && again.image.height() >= cells.height())
                image = sharper = again.image;
        }
        if (cancelled())
            return fail(Text::tr("The work was cancelled."));
    }

    // Built aside and moved into `set` at the very end, so that a failure or a cancel leaves the
    // caller's set as it was.
    WorkingSet made;
    try {
        const QImage pixels = inWorkingFormat(image);
        // Qt reports a failed allocation as a null image; thrown as bad_alloc, it ends in the same
        // message as a failed cv::Mat.
        if (pixels.isNull())
            throw std::bad_alloc();
        // Borrows the pixels of `pixels`, which must live and stay unchanged until the resize is
        // done.
        const cv::Mat full = viewOf(pixels);
        made.outputs[0] = QImage(cells.width(), cells.height(), QImage::Format_RGBA8888_Premultiplied);
        if (made.outputs[0].isNull())
            throw std::bad_alloc();
        // Shares the buffer of outputs[0], so drawing into `output` fills that image without a
        // copy. Anything that makes the QImage detach would part the two.
        made.output = viewOf(made.outputs[0]);
        made.source.create(cells.height(), cells.width(), CV_8UC4);
        cv::resize(full, made.source, made.source.size(), 0, 0, cv::INTER_LINEAR);
        made.sourceRgb.create(made.source.rows, made.source.cols, CV_8UC3);
        cv::cvtColor(made.source, made.sourceRgb, cv::COLOR_RGBA2RGB);
        // These three start out fully transparent; the rasters made with create() hold undefined
        // values until they are written.
        made.sketch = cv::Mat::zeros(made.source.rows, made.source.cols, CV_8UC4);
        made.framed = cv::Mat::zeros(made.source.rows, made.source.cols, CV_8UC4);
        made.colour = cv::Mat::zeros(made.source.rows, made.source.cols, CV_8UC4);
        made.outline.create(made.source.rows, made.source.cols, CV_8UC1);
        if (cancelled())
            return fail(Text::tr("The work was cancelled."));
        computeOutline(made.sourceRgb, made.outline);
        calmCrowdedOutline(made.outline);
        if (cancelled())
            return fail(Text::tr("The work was cancelled."));
        made.tone.create(made.source.rows, made.source.cols, CV_8UC4);
        drawingTone(made.source, made.tone);
        {
            // Colours of one grey kept apart, before the brightness and the split.
            cv::Mat offset(made.source.rows, made.source.cols, CV_16SC1);
            colourToneOffset(made.source, offset);
            addToneOffset(made.tone, offset);
        }
        made.field.create(made.source.rows, made.source.cols, CV_8UC1);
        directionField(made.sourceRgb, made.field);
        made.flatness.create(made.source.rows, made.source.cols, CV_8UC1);
        paperFlatness(made.sourceRgb, made.flatness);
        made.photo = photo.key;
        // Stays null unless the file was decoded again above.
        made.sharperPhoto = sharper;
    } catch (const cv::Exception& e) {
        return fail(Text::tr("The %1 x %2 working image cannot be prepared: %3.")
                        .arg(cells.width())
                        .arg(cells.height())
                        .arg(libraryText(e)));
    } catch (const std::bad_alloc&) {
        return fail(
            withSizes(Text::tr("There is not enough memory to prepare a %1 x %2 working image from a %3 x %4 source."),
                      cells, image.size()));
    }
    if (cancelled())
        return fail(Text::tr("The work was cancelled."));
    // Needs the finished `source`, and decides made.leanEngine, which the loop below goes by.
    if (Status engine = createEngine(made); !engine)
        return engine;
    // With a full engine, every variant of every level, shared with the
    // decoded-file cache: the renders read no file, and a file broken later
    // leaves this set drawable. A lean one (large drawings, strakel-render)
    // reads only the variants a render draws, when it draws them.
    for (int variant = 0; variant < 4 && !made.leanEngine; ++variant) {
        // formHatchingTextures takes one variant for each level. Asking for the same one at all
        // eight fills one column of the table, so four calls load the 32 textures.
        const int same[8] = {variant, variant, variant, variant, variant, variant, variant, variant};
        cv::Mat textures[8];
        if (!formHatchingTextures(same, textures))
            return resourceFailure();
        // Assigning a cv::Mat shares its pixels, so these textures must not be written to.
        for (int level = 0; level < 8; ++level)
            made.textures[level][variant] = textures[level];
    }
    set = std::move(made);
    return note;
}

Status resourceFailure()
{
    // Name the first file at fault, so that a broken installation can be repaired.
    QString culprit;
    // Tries the resources one after another and stops at the first that is missing or cannot be
    // decoded. If all of them load this time, `culprit` stays empty.
    for (int i = 0; i < kPencilResourceCount && culprit.isEmpty(); ++i) {
        const PencilResource resource = pencilResource(i);
        const auto file = pathForResource(resource.name, resource.type);
        const QString name =
            QStringLiteral("%1.%2").arg(QString::fromStdString(resource.name), QLatin1String(resource.type));
        if (file.empty())
            culprit = Text::tr("“%1” is missing.").arg(name);
        else if (decodeResourceFile(file, resource.colour).empty())
            culprit = Text::tr("“%1” cannot be decoded.").arg(name);
    }
    return fail(Status::joinSentences(Text::tr("The hatching textures and paper frames could not be loaded from %1.")
                                          .arg(QString::fromStdString(resourceDirectory().string())),
                                      culprit));
}

Status createEngine(WorkingSet& set)
{
    // The old engine goes first, so a failure below leaves the set without one and
    // renderWorkingSet refuses to draw.
    set.engine.reset();
    set.leanEngine = usesLeanEngine(QSize(set.source.cols, set.source.rows));
    try {
        // The fitting draws nothing from the generator: only the reseed that
        // ends a full engine's creation holds it, so that a drawing made
        // meanwhile (the window's, while a batch creates engines) need not
        // wait for the whole fitting. A lean engine fits at each drawing and
        // leaves the generator alone.
        set.engine.reset(set.leanEngine ? createLeanPencilEngine() : createFramePencilEngine(set.source));
        if (set.engine && !set.leanEngine) {
            std::lock_guard lock(randomGeneratorMutex());
            srandom(static_cast<unsigned>(time(nullptr)));
        }
    } catch (const cv::Exception& e) {
        return fail(Text::tr("The sketch engine cannot be created: %1.").arg(libraryText(e)));
    } catch (const std::bad_alloc&) {
        return fail(Text::tr("There is not enough memory for the sketch engine."));
    }
    // No engine and no exception is taken to mean that its resources could not be loaded.
    return set.engine ? Status() : resourceFailure();
}

void drawSetHatching(const WorkingSet& set, float adjBrightness, int outline, StrokeStyle strokes, cv::Mat& out)
{
    // The tables must be there already; renderWorkingSet makes them before it calls this.
    CV_Assert(set.tables && !set.tone.empty());
    const cv::Mat* tex[8];
    // Takes the variants the tables were made from and draws no new ones, so a call with another
    // brightness or outline keeps the same textures and leaves the generator alone.
    for (int level = 0; level < 8; ++level)
        tex[level] = &set.textures[level][set.tableVariants[level]];
    FormHatchingPara form;
    form.adj_brightness = adjBrightness;
    form.outline = outline;
    form.texelsPerPixel = screenTexelsPerPixel(set.tone.size());
    form.fullAngleContrast = enlargedAngleContrast(form.texelsPerPixel);
    drawFormHatching(tex, *set.tables, set.tone, strokes == StrokeStyle::Straight ? set.straightField : set.field,
                     set.outline, set.flatness, form, out);
}

Status renderWorkingSet(WorkingSet& set, const SketchPara& para, int outline, StrokeStyle strokes)
{
    if (set.empty())
        return fail(Text::tr("There is no working image to draw."));
    if (!set.engine)
        return fail(Text::tr("There is no sketch engine to draw with."));
    // Held to the end, because the variants come from the process-wide random() and a seeded
    // drawing switches its state meanwhile.
    std::lock_guard lock(randomGeneratorMutex());
    // Cleared first, so that a failed or unseeded drawing does not leave the state of an earlier
    // one.
    set.afterVariants.reset();
    try {
        // Declared before `seeded`, so that on an early return or an exception the generator is
        // switched back while this buffer still exists.
        RandomState state{};
        std::optional<OwnRandomState> seeded;
        if (set.variantSeed)
            seeded.emplace(state, *set.variantSeed);
        setSketchPara(set.engine.get(), para);
        // The same draws as tovraStrakel; the textures at their own size.
        int variant[8];
        drawTextureVariants(variant);
        bool fetched = true;
        for (int level = 0; level < 8; ++level)
            fetched = fetched && !set.textures[level][variant[level]].empty();
        // A full engine's set has every texture by now. Otherwise one missing level is enough to
        // ask for all eight, and they stay in the set for later drawings.
        if (!fetched) {
            cv::Mat textures[8];
            if (!formHatchingTextures(variant, textures))
                return resourceFailure();
            for (int level = 0; level < 8; ++level)
                set.textures[level][variant[level]] = textures[level];
        }
        const cv::Mat* tex[8];
        for (int level = 0; level < 8; ++level)
            tex[level] = &set.textures[level][variant[level]];
        // Made at the first straight drawing and kept, since it depends on nothing but the size.
        if (strokes == StrokeStyle::Straight && set.straightField.size() != set.tone.size()) {
            set.straightField.create(set.tone.rows, set.tone.cols, CV_8UC1);
            uniformDirectionField(set.straightField);
        }
        const std::array<int, 8> drawn = std::to_array(variant);
        // A drawing larger than the photo draws its strokes as crisp as a print.
        const double contrast = enlargedStrokeContrast(screenTexelsPerPixel(set.tone.size()));
        // The tables depend on the variants and the contrast alone; when both are as before, a
        // change of brightness, outline or strokes reuses them.
        if (!set.tables || set.tableVariants != drawn || set.tableContrast != contrast) {
            set.tables = contrast > 1.0 ? formHatchingTables(tex, contrast) : formHatchingTables(tex);
            set.tableVariants = drawn;
            set.tableContrast = contrast;
        }
        drawSetHatching(set, para.adj_brightness, outline, strokes, set.sketch);
        // Works from the sketch just drawn, so it has to follow the hatching.
        colorStrakel(set.sourceRgb, set.sketch, set.colour);
        if (seeded) {
            seeded.reset(); // back to the shared stream; `state` is where the draws ended
            // Copied only after the reset, because switching away is what stores the generator's
            // position in `state`.
            set.afterVariants = state;
        }
    } catch (const cv::Exception& e) {
        return fail(Text::tr("Drawing failed: %1.").arg(libraryText(e)));
    } catch (const std::bad_alloc&) {
        return fail(Text::tr("There is not enough memory to draw."));
    }
    return {};
}

} // namespace strakel
