#pragma once

#include <atomic>
#include <optional>

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <opencv2/core.hpp>

#include "Source/Outline.h"
#include "Source/Strakel.h"
#include "controller/document/DrawingEdits.h"
#include "controller/document/DrawingSettings.h"
#include "controller/document/DrawingSize.h"
#include "controller/document/WorkingSet.h"
#include "platform/ImageDecoder.h"
#include "platform/ImageProperties.h"
#include "platform/Status.h"

namespace strakel {

// The composition levels, by the work they do (DrawingWork::Reframe and
// DrawingWork::Recompose).
inline constexpr int kReframeLevel = 0;
inline constexpr int kRecomposeLevel = 1;

// The document's working state without any window: the decoded source with
// its metadata and type, the size factor, the working rasters and the sketch
// engine, and the steps that rebuild, render and compose them.
//
// Threads: a document belongs to one thread. The background jobs do not
// touch it: they run buildWorkingSet and renderWorkingSet (WorkingSet.h) on a working set
// of their own (a new one, or the document's handed over with
// takeWorkingSet), and the owner adopts the result. Every step that draws
// from the process-wide random generator holds randomGeneratorMutex()
// (RandomGenerator.h), so that renders on several threads keep their draws
// apart. The size arithmetic is DrawingSize.h's, the image conversion
// RasterImage.h's.
//
// Failures: operations that can fail return a Status, false with the
// reason in sentences; nothing throws, and a failed step keeps what was there before
// (rasters are either the complete set or none).
class DocumentCore {
public:
    // What the jobs make and read (controller/document/WorkingSet.h).
    using WorkingSet = strakel::WorkingSet;
    using Photo = WorkingPhoto;

    static constexpr int kDefaultSizeTenths = DrawingSettings::kDefaultSizeTenths;
    static constexpr int kDefaultFrameType = DrawingSettings::kDefaultFrameType;
    static constexpr int kDefaultOutline = DrawingSettings::kDefaultOutline;

    DocumentCore();
    ~DocumentCore();
    DocumentCore(const DocumentCore&) = delete;
    DocumentCore& operator=(const DocumentCore&) = delete;

    // Source intake. A source whose working size would have no pixels at the
    // current size factor is refused and the previous source stays. A JPEG
    // decodes only as many pixels as the current size needs (photo()).
    Status openImageURL(const QString& path);
    // The same for a file decoded elsewhere (decodeImageFile of `path`).
    Status openDecodedImage(const QString& path, DecodedImage decoded);
    Status openImageData(const QImage& image); // in-memory: no metadata, type kept, name "Untitled"

    // The photo as decoded: at the file's size, or reduced (by 2, 4 or 8 per
    // side, never below the working size) when only the drawing needed fewer pixels.
    const QImage& photo() const { return photo_; }
    // The size of the photo's image in its file (upright), which the working
    // size follows whatever photo() holds; photo().size() for image data.
    QSize photoPixels() const { return photoPixels_; }
    // What identifies the photo opened: its first image's cacheKey(), kept
    // when a rebuild replaces a reduced photo by a sharper one.
    qint64 photoKey() const { return photoKey_; }
    // The photo as a rebuild takes it.
    Photo currentPhoto() const;
    const ImageProperties& imageProperties() const { return imageProperties_; }
    const QByteArray& imageUTType() const { return imageUTType_; }
    // The opened file's path, "Untitled" for an in-memory image, empty before any.
    const QString& representedFilename() const { return representedFilename_; }
    // Whether the photo came from a file (which can be opened again), not image data.
    bool photoIsFile() const { return photoIsFile_; }
    QStringList openWarnings() const { return openWarnings_; }

    // Size factor in tenths. Refused (false) when the current source would get
    // a working size without pixels; the factor then stays as it was.
    int sizeTenths() const { return settings_.sizeTenths; }
    Status setSizeTenths(int sizeTenths);
    // Why a size factor cannot be used for the photo open; success when it can.
    Status sizeProblem(int sizeTenths) const;

    // The working size, (0, 0) without a source.
    QSizeF currentSketchSize() const;
    QString currentSizeLabel() const;
    // The dpi a saved drawing of this photo at `sizeTenths` states (drawingDpi
    // of the drawing as rendered: a turn or a cut keeps the scale).
    int savedDpi(int sizeTenths) const;

    // Cache step: rebuilds the six rasters and the outline layer from `image`
    // at the given size factor, then the engine (didUpdateCache). The
    // document's own photo is built at its file's size (photoPixels()) and
    // decoded again when reduced too far for the size.
    Status createBuffersWithImage(const QImage& image, int sizeTenths);
    // The whole chain for the photo open, on this thread: the cache step at
    // the current size, the render step and the composition from the frame.
    Status drawPhoto();
    // drawPhoto as a photo is drawn once, for a file: the variants from
    // `seed` (none: a fresh one) and with the random frame the paper frame
    // `randomFrame` (3..10, none: one drawn) instead of the one drawn.
    Status drawPhotoOnce(std::optional<unsigned> seed, std::optional<int> randomFrame);
    // Replaces the engine by one made for the current rasters.
    Status didUpdateCache();
    // Render step: the grey drawing with the outline layer multiplied in at
    // the outline setting read when the step starts, then the coloured one,
    // with `para`.
    Status renderDrawings(const SketchPara& para);
    // Display refresh composition: kReframeLevel turns and cuts the drawing
    // as the edits say, frames it and makes the output raster,
    // kRecomposeLevel only remakes the output raster (background, then the
    // pen strokes), other levels leave it. False (nothing changes) before the
    // first render.
    Status updateResultImageFromLevel(int level);
    // The output raster as an image (sharing its pixels: the next
    // composition writes into the other buffer), null before the first
    // composition.
    QImage resultImage() const;

    // Settings.
    const DrawingSettings& settings() const { return settings_; }
    double brightness() const { return settings_.brightness; }
    void setBrightness(double brightness);
    const SketchPara& sketchPara() const { return sketchPara_; }
    int frameType() const { return settings_.frameType; }
    void setFrameType(int frameType) { settings_.frameType = frameType; }
    bool color() const { return settings_.color; }
    void setColor(bool color) { settings_.color = color; }
    bool transparent() const { return settings_.transparent; }
    void setTransparent(bool transparent) { settings_.transparent = transparent; }
    StrokeStyle strokes() const { return settings_.followForm ? StrokeStyle::FollowForm : StrokeStyle::Straight; }
    void setFollowForm(bool followForm) { settings_.followForm = followForm; }
    // What the user did by hand to this photo's drawing; a new photo starts without.
    const DrawingEdits& edits() const { return edits_; }
    void setEdits(const DrawingEdits& edits) { edits_ = edits; }
    // The random draws of a render (the texture variants) and of the random
    // frame come from these seeds (none, and frame seed 0: from the
    // generator as it stands), so that a drawing made again with the same
    // settings and seeds is the same drawing.
    std::optional<unsigned> variantSeed() const { return variantSeed_; }
    void setVariantSeed(std::optional<unsigned> seed) { variantSeed_ = seed; }
    // Without a frame seed, the random frame of a drawing rendered with a
    // variant seed goes on from where the render's draws ended: the frame
    // strakel-render --seed gives, which seeds once for both.
    unsigned frameSeed() const { return frameSeed_; }
    void setFrameSeed(unsigned seed) { frameSeed_ = seed; }
    // With the random frame: the paper frame (its frame type, 3..10) the
    // drawing shows, which choosing it by name keeps; none otherwise.
    std::optional<int> shownRandomFrame() const;
    // Outline strokes, 0..100 percent; refused (with the reason, kept) outside.
    int outline() const { return settings_.outline; }
    Status setOutline(int percent);
    static Status outlineProblem(int percent);
    // Every setting at once, refused as a whole (nothing changes) when the
    // size or the outline strength cannot be used.
    Status setSettings(const DrawingSettings& settings);

    // The jobs themselves are free functions of their input alone
    // (buildWorkingSet, renderWorkingSet in controller/document/WorkingSet.h).
    // The document's working set handed to a job and taken back from one
    // (`rendered`: it holds a drawing); the one before is released.
    WorkingSet takeWorkingSet();
    const WorkingSet& workingSet() const { return set_; }
    void adoptWorkingSet(WorkingSet set, bool rendered);

    // Working state, read by the owner while no step runs.
    bool hasBuffers() const { return !set_.empty(); }
    const cv::Mat& sourceRaster() const { return set_.source; }
    const cv::Mat& sourceRaster24() const { return set_.sourceRgb; }
    const cv::Mat& sketchRaster() const { return set_.sketch; }
    const cv::Mat& colorSketchRaster() const { return set_.colour; }
    const cv::Mat& framedRaster() const { return set_.framed; }
    const cv::Mat& outputRaster() const { return set_.output; }
    const cv::Mat& outlineRaster() const { return set_.outline; }
    const cv::Mat& toneRaster() const { return set_.tone; }
    const cv::Mat& directionFieldRaster() const { return set_.field; }
    const cv::Mat& flatnessRaster() const { return set_.flatness; }
    PencilEngine* pencil() const { return set_.engine.get(); }
    bool hasRendered() const { return rendered_; }
    // The photo the working rasters (and so the drawing) were made from, as
    // its photoKey(); 0 without rasters. Compare with photoKey(): a photo
    // opened since has another key.
    qint64 rastersPhoto() const { return set_.photo; }

    // Releases the six rasters and the engine together, as after a failed
    // job, so that neither a half-built set nor a stale one stays behind.
    void releaseWorkingSet();

private:
    Status acceptSource(const QImage& image, const QSize& pixels, const QString& name);

    QImage photo_;
    QSize photoPixels_;
    qint64 photoKey_ = 0;
    // The file photo_ was decoded reduced from: set while photo_ is a
    // reduced decode of it, or was and a size needed it decoded again.
    QString reducedFile_;
    qint64 reducedFileBytes_ = 0;
    qint64 reducedFileTime_ = 0;
    ImageProperties imageProperties_;
    QByteArray imageUTType_;
    QString representedFilename_;
    bool photoIsFile_ = false;
    QStringList openWarnings_;

    WorkingSet set_;
    bool rendered_ = false;
    bool composed_ = false;

    DrawingSettings settings_;
    DrawingEdits edits_;
    std::optional<unsigned> variantSeed_;
    unsigned frameSeed_ = 0;
    SketchPara sketchPara_{};
};

} // namespace strakel
