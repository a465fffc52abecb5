#include "controller/document/DocumentCore.h"
#include "controller/document/DocumentSteps.h"
#include "controller/document/DrawingSize.h"
#include "controller/document/RandomGenerator.h"
#include "controller/document/RasterImage.h"

#include <cstdio>
#include <cstring>
#include <new>

#include <QCoreApplication>
#include <QDir>

#include <opencv2/imgproc.hpp>

#include "Source/HatchingTone.h"
#include "Source/ResourceCache.h"
#include "platform/FileAccess.h"
#include "platform/ImageDecoder.h"
#include "platform/ImageWriter.h"
#include "platform/ResourceLookup.h"

namespace strakel {

using namespace document_steps;

DocumentCore::DocumentCore() = default;
DocumentCore::~DocumentCore() = default;

void DocumentCore::releaseWorkingSet() { adoptWorkingSet({}, false); }

DocumentCore::WorkingSet DocumentCore::takeWorkingSet()
{
    set_.variantSeed = variantSeed_;
    WorkingSet set = std::move(set_);
    set_ = WorkingSet();
    rendered_ = false;
    composed_ = false;
    return set;
}

void DocumentCore::adoptWorkingSet(WorkingSet set, bool rendered)
{
    if (!set.sharperPhoto.isNull()) {
        // Only for the photo it was decoded for: one opened since stays.
        if (set.photo == photoKey_ && set.sharperPhoto.size() != photo_.size()) {
            // The file stays known: a smaller size decodes it reduced again.
            photo_ = std::move(set.sharperPhoto);
        }
        set.sharperPhoto = QImage();
    }
    set_ = std::move(set);
    rendered_ = rendered && !set_.empty();
    composed_ = false;
}

Status DocumentCore::acceptSource(const QImage& image, const QSize& pixels, const QString& name)
{
    if (rasterSize(sketchSize(pixels, settings_.sizeTenths)).isEmpty())
        return fail(tooSmallMessage(pixels, settings_.sizeTenths));
    photo_ = image;
    photoPixels_ = pixels;
    photoKey_ = image.cacheKey();
    reducedFile_.clear();
    representedFilename_ = name;
    edits_ = {};
    return {};
}

Status DocumentCore::openImageURL(const QString& path)
{
    return openDecodedImage(path, decodeImageFile(path, workingPixels(settings_.sizeTenths)));
}

Status DocumentCore::openDecodedImage(const QString& path, DecodedImage decoded)
{
    if (!decoded.ok())
        return decoded.status;
    const QSize pixels = decoded.fullSize.isValid() ? decoded.fullSize : decoded.image.size();
    if (Status accepted = acceptSource(decoded.image, pixels, path); !accepted)
        return accepted;
    if (pixels != decoded.image.size()) {
        // By the string and the name's bytes, so that any name is found again.
        const FileStamp stamp = fileStamp(path).value_or(FileStamp{});
        reducedFile_ = QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path);
        reducedFileBytes_ = stamp.bytes;
        reducedFileTime_ = stamp.modifiedMs;
    }
    imageProperties_ = std::move(decoded.properties);
    photoIsFile_ = true;
    imageUTType_ = decoded.type;
    openWarnings_ = decoded.warnings;
    return {};
}

Status DocumentCore::openImageData(const QImage& image)
{
    if (image.isNull())
        return fail(Text::tr("There is no image."));
    const QImage working = inWorkingFormat(image);
    if (working.isNull())
        return fail(Text::tr("There is not enough memory for a %1 x %2 image.").arg(image.width()).arg(image.height()));
    if (Status accepted = acceptSource(working, working.size(), QStringLiteral("Untitled")); !accepted)
        return accepted;
    imageProperties_ = ImageProperties();
    photoIsFile_ = false;
    openWarnings_.clear();
    return {};
}

Status DocumentCore::sizeProblem(int sizeTenths) const
{
    if (sizeTenths <= 0)
        return fail(Text::tr("The size must be positive, not %1.").arg(sizeTenths));
    if (!photo_.isNull() && rasterSize(sketchSize(photoPixels_, sizeTenths)).isEmpty())
        return fail(tooSmallMessage(photoPixels_, sizeTenths));
    return {};
}

Status DocumentCore::setSizeTenths(int sizeTenths)
{
    if (Status problem = sizeProblem(sizeTenths); !problem)
        return problem;
    settings_.sizeTenths = sizeTenths;
    return {};
}

Status DocumentCore::setSettings(const DrawingSettings& next)
{
    if (Status problem = sizeProblem(next.sizeTenths); !problem)
        return problem;
    if (Status problem = outlineProblem(next.outline); !problem)
        return problem;
    settings_ = next;
    setBrightness(next.brightness); // and the engine's parameter with it
    return {};
}

QSizeF DocumentCore::currentSketchSize() const { return sketchSize(photoPixels_, settings_.sizeTenths); }

DocumentCore::Photo DocumentCore::currentPhoto() const
{
    return {photo_, photoPixels_, reducedFile_, reducedFileBytes_, reducedFileTime_, photoKey_};
}

std::optional<int> DocumentCore::shownRandomFrame() const
{
    if (settings_.frameType != kRandomFrame || (frameSeed_ == 0 && !set_.afterVariants))
        return std::nullopt;
    // The frame step's own draw, made again from the state it started from.
    std::lock_guard lock(randomGeneratorMutex());
    if (frameSeed_ != 0) {
        srandom(frameSeed_);
        return kFirstPaperFrameType + static_cast<int>(random() % 8);
    }
    RandomState onFromRender = *set_.afterVariants;
    const OwnRandomState continued(onFromRender);
    return kFirstPaperFrameType + static_cast<int>(random() % 8);
}

int DocumentCore::savedDpi(int sizeTenths) const
{
    return drawingDpi(imageProperties_.photoResolution(), rasterSize(sketchSize(photoPixels_, sizeTenths)));
}

QString DocumentCore::currentSizeLabel() const
{
    return photo_.isNull() ? QCoreApplication::translate("MainWindow", "Resolution") : sizeLabel(currentSketchSize(), edits_);
}

Status DocumentCore::createBuffersWithImage(const QImage& image, int sizeTenths)
{
    WorkingSet set;
    const bool ownPhoto = !photo_.isNull() && image.cacheKey() == photo_.cacheKey();
    const Status built =
        ownPhoto ? buildWorkingSet(currentPhoto(), sizeTenths, set) : buildWorkingSet(image, sizeTenths, set);
    if (!built)
        return built;
    adoptWorkingSet(std::move(set), false);
    return built;
}

Status DocumentCore::drawPhoto()
{
    Status step = createBuffersWithImage(photo_, settings_.sizeTenths);
    if (step)
        step = renderDrawings(sketchPara_);
    if (step)
        step = updateResultImageFromLevel(kReframeLevel);
    return step;
}

Status DocumentCore::drawPhotoOnce(std::optional<unsigned> seed, std::optional<int> randomFrame)
{
    // The variants from the seed, on a generator state of the drawing's own,
    // and the random frame on from where they ended: no other drawing can
    // take draws from this one's sequence, and each step holds the generator
    // only for its own draws. Without a seed, a seed of its own: the
    // process's stream would start alike in every run.
    setVariantSeed(seed ? *seed : freshSeed());
    if (randomFrame && settings_.frameType == kRandomFrame)
        setFrameType(*randomFrame);
    return drawPhoto();
}

Status DocumentCore::didUpdateCache()
{
    if (set_.empty())
        return fail(Text::tr("There is no working image to make the sketch engine for."));
    const Status made = createEngine(set_);
    rendered_ = rendered_ && made;
    return made;
}

Status DocumentCore::renderDrawings(const SketchPara& para)
{
    set_.variantSeed = variantSeed_; // as a render job is handed it (takeWorkingSet)
    const Status drawn = renderWorkingSet(set_, para, outline(), strokes());
    if (drawn)
        rendered_ = true;
    return drawn;
}

Status DocumentCore::updateResultImageFromLevel(int level)
{
    if (set_.sketch.empty())
        return fail(Text::tr("There is no drawing yet."));
    if (level != kReframeLevel && level != kRecomposeLevel)
        return {};
    if (level == kReframeLevel && !set_.engine)
        return fail(Text::tr("There is no sketch engine to frame the drawing with."));
    std::lock_guard lock(randomGeneratorMutex());
    try {
        if (level == kReframeLevel) {
            // Cut before framing: the frame wraps what the user kept.
            const cv::Mat shaped = shapeDrawing(settings_.color ? set_.colour : set_.sketch, edits_);
            set_.framed.create(shaped.rows, shaped.cols, CV_8UC4);
            // The random frame's draw: from its own seed, else on from where
            // a seeded render's draws ended, else from the stream as it stands.
            RandomState onFromRender{};
            std::optional<OwnRandomState> continued;
            if (frameSeed_ != 0 && settings_.frameType == kRandomFrame)
                srandom(frameSeed_);
            else if (set_.afterVariants && settings_.frameType == kRandomFrame) {
                onFromRender = *set_.afterVariants; // a copy: framing again draws the same frame
                continued.emplace(onFromRender);
            }
            const cv::Size working(set_.sketch.cols, set_.sketch.rows);
            // A free turn turns the frame with the drawing's sheet.
            const FrameSheet sheet = frameSheet(edits_, QSize(working.width, working.height));
            bool framed = true;
            if (!sheet.upright)
                framed = frameDrawingOnSheet(set_.engine.get(), shaped, set_.framed, settings_.frameType, working,
                                             affineOf(sheet.unitToOutput), set_.leanEngine);
            else if (!set_.leanEngine)
                frameDrawing(set_.engine.get(), shaped, set_.framed, settings_.frameType);
            else
                framed = frameDrawingFitted(set_.engine.get(), shaped, set_.framed, settings_.frameType, working);
            if (!framed)
                return resourceFailure();
        }
        // A buffer nobody else holds (the viewer and the session keep the
        // last drawing), the spare first; a new one only when both are held.
        // Every byte of the output is written below.
        const QSize size(set_.framed.cols, set_.framed.rows);
        int pick = -1;
        for (const int k : {1 - set_.current, set_.current}) {
            const QImage& buffer = set_.outputs[k];
            if (pick < 0 && !buffer.isNull() && buffer.isDetached() && buffer.size() == size)
                pick = k;
        }
        if (pick < 0) {
            pick = 1 - set_.current;
            set_.outputs[pick] = QImage(size, QImage::Format_RGBA8888_Premultiplied);
            if (set_.outputs[pick].isNull())
                throw std::bad_alloc();
        }
        QImage& target = set_.outputs[pick];
        set_.output =
            cv::Mat(size.height(), size.width(), CV_8UC4, target.bits(), static_cast<size_t>(target.bytesPerLine()));
        set_.current = pick;
        if (settings_.transparent) {
            whiteToTransparent(set_.framed, set_.output);
            // Un-compositing from white yields straight colour, but the output
            // raster is read as premultiplied: without this, coloured strokes
            // would come out too bright (and invalid) on screen and in files.
            cv::cvtColor(set_.output, set_.output, cv::COLOR_RGBA2mRGBA);
        } else {
            set_.framed.copyTo(set_.output);
            fillAlpha(set_.output, 255);
        }
        paintPenStrokes(target, edits_, QSize(set_.sketch.cols, set_.sketch.rows));
    } catch (const cv::Exception& e) {
        return fail(Text::tr("Composing the result failed: %1.").arg(libraryText(e)));
    } catch (const std::bad_alloc&) {
        return fail(Text::tr("There is not enough memory for the drawing."));
    }
    composed_ = true;
    return {};
}

QImage DocumentCore::resultImage() const { return composed_ ? set_.outputs[set_.current] : QImage(); }

Status DocumentCore::outlineProblem(int percent)
{
    constexpr auto range = DrawingSettings::kOutlineRange;
    if (!range.contains(percent))
        return fail(Text::tr("The outline strength must be %1 to %2 percent, not %3.")
                        .arg(range.minimum)
                        .arg(range.maximum)
                        .arg(percent));
    return {};
}

Status DocumentCore::setOutline(int percent)
{
    if (Status problem = outlineProblem(percent); !problem)
        return problem;
    settings_.outline = percent;
    return {};
}

void DocumentCore::setBrightness(double brightness)
{
    settings_.brightness = brightness;
    sketchPara_.adj_brightness = static_cast<float>(brightness);
}

} // namespace strakel
