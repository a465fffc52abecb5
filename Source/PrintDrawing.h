#pragma once

// Drawings at paper size. The on-screen engine stretches its textures to the
// drawing, so a larger drawing only gets wider, softer strokes, and holds
// 41 matrices of the drawing's size. This one draws any size in horizontal
// bands, with the hatching textures tiled at a fixed scale on paper (a
// stroke keeps a pencil's width whatever the sheet), so that no layer but
// the output exists at the full size. The same settings as on screen: tone
// curve, outline layer, colour, paper frame, transparency.
// Plain functions over 8-bit OpenCV matrices, no Qt; a broken precondition
// throws cv::Exception (Error::StsAssert) naming the expression.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <opencv2/core.hpp>

namespace strakel {

// Texture pixels per inch of paper: a hatching stroke, two to three texture
// pixels wide, comes out 0.35 to 0.5 mm wide, an HB pencil's line, as the
// 1024 pixel drawing shows it on a screen; a texture repeats every 17.3 cm.
constexpr double kTexelsPerInch = 150.0;
// The side of a scaled texture tile at most (16 MB each); past it texture
// pixels are repeated, which at such resolutions no eye resolves.
constexpr int kMaxTileSide = 4096;

// The layers made from the photo for a print (its outline strokes, its
// colours' tone offset) have one pixel per texture pixel on paper, so that
// their lines are as wide as the hatching's strokes, as on a screen where
// both are the drawing's pixels; at most this many on the long side.
constexpr int kMaxPrintLayerSide = 2560;
// That size for a print of `output` pixels at dpi (72..1200).
cv::Size printLayerSize(cv::Size output, int dpi);

// The frame mask of a print: none, or one drawn with random().
constexpr int kNoPrintFrame = -1;
constexpr int kRandomPrintFrame = -2;

struct PrintPara {
    float adj_brightness = 0.0f; // as SketchPara: -0.6..1.6
    int outline = 0;             // 0..100 percent of the outline layer
    bool colour = false;
    bool transparent = false;
    int dpi = 300;      // 72..1200: sets the texture scale
    int bandRows = 256; // > 0: rows drawn at once
    // The screen's drawing (FormHatching.h): strokes by density, paper in the
    // lights, along the form when followForm. false: the straight hatching
    // picked level by level from the dithered tone.
    bool formHatching = false;
    bool followForm = true;
    // Where the frame mask lies (placeFrameMask's unitToOutput, output
    // pixels): empty stretches it over the whole output.
    std::optional<cv::Matx23d> frameSheet;
};

// How many output pixels one repeat of a 1024 pixel texture covers at dpi (72..1200).
int texturePeriod(int dpi);

// The random choices of a print: one texture variant per level (0..3) and
// the frame mask (0..8, or kNoPrintFrame).
struct PrintChoices {
    int variant[8];
    int frameMask;
};
// frameMask: 0..8, kNoPrintFrame or kRandomPrintFrame. Draws random() eight
// times, as tovraStrakel does, then once more for kRandomPrintFrame, as
// applyFrame does: with the same seed, the same textures and frame as on screen.
PrintChoices choosePrintTextures(int frameMask);

// Called after each band with the rows done and the rows in all, on the calling thread.
using PrintProgress = std::function<void(int done, int total)>;

// photo: CV_8UC4 R,G,B,A premultiplied, any non-empty size, stretched over the
// output; outline: empty or CV_8UC1 (255 = no stroke) of any size, stretched
// the same way; kept: the outline of what is drawn, in output pixels (empty:
// all of it), outside it plain paper, as where a turn or cut left the
// photo; output: CV_8UC4 allocated by the caller at the print size,
// written R,G,B,A premultiplied. The textures and frame are those of
// `choices`, read from the resource files (ResourceCache.h). Draws nothing
// from random(). cancel, when given and set, stops before the next band. Returns false
// when stopped (the output is then partly drawn) or when a resource file
// cannot be read (logged, as createPencilEngine does).
bool drawForPrint(const cv::Mat& photo, const cv::Mat& outline, const std::vector<cv::Point2f>& kept,
                  const PrintPara& para, const PrintChoices& choices, cv::Mat& output,
                  const std::atomic<bool>* cancel = nullptr, const PrintProgress& progress = {});

} // namespace strakel
