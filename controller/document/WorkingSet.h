#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

#include <QImage>
#include <QSize>
#include <QString>

#include <opencv2/core.hpp>

#include "Source/FormHatching.h"
#include "Source/Strakel.h"
#include "controller/document/RandomGenerator.h"
#include "platform/Status.h"

namespace strakel {

// What a rebuild makes for one photo and size: the working rasters, the
// outline layer, the hatching tone, the drawing buffers and the engine.
// The jobs own one while they run (built, or handed over to render into)
// and give it back with their result; the document adopts it.
struct WorkingSet {
    cv::Mat source;    // CV_8UC4 R, G, B, A premultiplied, working size
    cv::Mat sourceRgb; // CV_8UC3 R, G, B
    cv::Mat sketch;    // CV_8UC4 grey drawing
    cv::Mat colour;    // CV_8UC4 coloured drawing
    cv::Mat framed;    // CV_8UC4 drawing in its frame
    cv::Mat output;    // CV_8UC4 output with its final alpha: a view of outputs[current]
    // The output's pixels live in images, so that the drawing reaches the
    // viewer without a copy; two of them, so that a composition never
    // writes into the one the viewer still shows.
    QImage outputs[2];
    int current = 0;
    cv::Mat outline; // CV_8UC1 contour strokes of the source, 255 = none
    // CV_8UC4 the drawing tone (grey, undithered): the render applies the
    // brightness to it and draws it by stroke density.
    cv::Mat tone;
    cv::Mat field;         // CV_8UC1 the stroke directions that follow the form (DirectionField.h)
    cv::Mat flatness;      // CV_8UC1 how flat the photo is, for the lightest tones' ease (paperFlatness)
    cv::Mat straightField; // CV_8UC1 one direction everywhere, made at the first straight drawing
    cv::Mat textures[8][4]; // [level][variant] as drawFormHatching reads them (shared, never written)
    // The tables of the last drawing's variants: a photo keeps its variants, so redraws reuse them.
    std::array<int, 8> tableVariants{};
    double tableContrast = 1.0; // the stroke contrast the tables were made with
    std::shared_ptr<const FormHatchingTables> tables;
    PencilEnginePtr engine;
    // The engine frames the drawing; a lean one holds only the frame mask
    // the last composition fitted (usesLeanEngine).
    bool leanEngine = false;
    qint64 photo = 0; // the photo's key (DocumentCore::photoKey())
    // The photo the rebuild decoded again from the file because the one it
    // was given had too few pixels for the size, or many more than the
    // size's reduced decode (the memory of a photo a larger size needed
    // whole); the document takes it in place of its photo when adopting the set.
    QImage sharperPhoto;
    // Seeds the random generator before a render, so that the same seed
    // draws the same texture variants; none leaves the generator's stream alone.
    std::optional<unsigned> variantSeed;
    // Where the seeded render's draws ended: a random frame drawn on from
    // here is the one a render and frame made after one srandom() give.
    std::optional<RandomState> afterVariants;
    bool empty() const { return source.empty(); }
};

// A photo as a rebuild takes it: the image, the size of the file's image
// (larger than the image when the file was decoded reduced), the file to
// decode again when a size needs more pixels than the image has (empty
// for image data), and the key its working set is made for.
struct WorkingPhoto {
    QImage image;
    QSize pixels;
    QString file;
    qint64 fileBytes = 0; // the file's size and time when it was decoded:
    qint64 fileTime = 0;  // a file changed since is not decoded again
    qint64 key = 0;

    // Whether `file` may be decoded again: named, and as it was when decoded.
    bool fileUnchanged() const;
};

// Whether a working set of `working` pixels gets a lean engine. A full one
// (every frame fitted; the render reads the textures at their own size)
// reframes fastest, but costs 9 bytes per working pixel; above two
// megapixels (sizes past about 15) the composition fits only the frame it
// uses instead.
inline constexpr qint64 kFullEngineMaxPixels = qint64(2) << 20;
bool usesLeanEngine(const QSize& working);
// A program that draws each photo once (strakel-render) has no redraws for a
// full engine to speed up: lean engines at every size, for the whole process.
void setLeanEngineAtEverySize(bool lean);

// The two jobs as functions of their input alone, for any thread: a
// rebuild makes a working set for a photo and size (`set` is replaced
// only on success); a render draws into a working set with an engine
// (the grey drawing with the outline layer at `outline` percent, then
// the coloured one).
// `cancel`, when given and set, stops a rebuild at its next step.
Status buildWorkingSet(const QImage& photo, int sizeTenths, WorkingSet& set, const std::atomic<bool>* cancel = nullptr);
// The same for a photo that may have been decoded reduced: the working
// size follows photo.pixels; when photo.image has fewer pixels than that
// size needs, the file is decoded again at a sufficient scale (the set
// carries that image as sharperPhoto). A file that cannot be decoded
// again, or has changed, leaves the drawing to the image there is, with
// a note saying so.
Status buildWorkingSet(const WorkingPhoto& photo, int sizeTenths, WorkingSet& set,
                       const std::atomic<bool>* cancel = nullptr);
// Strokes that follow the form (the default), or one direction everywhere;
// both draw the tone by stroke density and leave light areas paper.
Status renderWorkingSet(WorkingSet& set, const SketchPara& para, int outline,
                        StrokeStyle strokes = StrokeStyle::FollowForm);
// The strokes of a rendered set as its render draws them: the variants its
// tables were made for, the field of `strokes`, `outline` percent of the
// outline layer (0: none), into `out` (CV_8UC4 of the tone's size). Throws
// cv::Exception on a set that was never rendered.
void drawSetHatching(const WorkingSet& set, float adjBrightness, int outline, StrokeStyle strokes, cv::Mat& out);
// The sketch engine for a working set's source (replacing the one it has),
// lean or full as usesLeanEngine says; a failure names the first resource
// file at fault (a lean engine's files are read when it draws).
Status createEngine(WorkingSet& set);
// Why the engine's resource files cannot be loaded, naming the first at fault.
Status resourceFailure();

} // namespace strakel
