#pragma once

// The sketch engine: a photograph raster becomes a hatched graphite drawing by
// painting every pixel from one of eight hatching levels, each level from one
// of four textures. Plain functions over 8-bit OpenCV matrices; the caller
// allocates every output. A broken precondition throws cv::Exception
// (Error::StsAssert) naming the expression, the function and Source/Strakel.

#include <cstdint>
#include <memory>

#include <opencv2/core.hpp>

namespace strakel {

// clang-format off
struct SegmentPara { int32_t segment, space, color, max_level; };
struct StrokePara { int32_t stroke, sensitive; };
struct SketchPara { float adj_brightness; int32_t frame_type; SegmentPara segment_para; StrokePara stroke_para; };

// texture[level][variant]: 8-bit BGR at the working size, level 0 lightest.
// frame[k]: 8-bit grey masks at the working size, 255 = paper; 8 is the fixed frame.
struct PencilEngine { cv::Mat texture[8][4]; cv::Mat frame[9]; uint8_t toneLevel[256]; SketchPara para; };
// clang-format on

// source: any non-empty matrix; only its rows and cols (the working size) are used.
// Returns nullptr (and logs a "***" line naming the file) when a resource is missing or undecodable.
// Reseeds the process-wide random() generator with the current time.
PencilEngine* createPencilEngine(const cv::Mat& source);
// The same engine, leaving random() as it was: for a caller that guards the
// generator only around its own reseed, not across the whole fitting.
// source: any non-empty matrix, as for createPencilEngine.
PencilEngine* createPencilEngineKeepingSeed(const cv::Mat& source);
// An engine with only its nine frame masks fitted (the textures left empty),
// leaving random() as it was: for drawings that read the hatching textures at
// their own size and only frame through the engine. source: as above.
PencilEngine* createFramePencilEngine(const cv::Mat& source);

// Copies all of para into engine->para. engine: non-null.
void setSketchPara(PencilEngine* engine, SketchPara para);

// Frees the engine and its 41 matrices. engine: non-null.
void releasePencilEngine(PencilEngine* engine);

// image: CV_8U with 1 or >= 3 channels, changed in place (channels 0..2 only);
// brightness, contrast: useful range -255..255 (any int accepted); threshold: low 8 bits used.
void adjustBrightnessContrast(cv::Mat& image, int brightness, int contrast, int threshold);

// The tone curve's factor for a brightness or contrast x (any int): with contrast 0
// the curve scales every tone by 1 + factor, clamped at white. Positive x below 255 grow
// steeply (204 gives 4), 255 and above fall back to x / 255, below -254 it is -1.
float toneCurveFactor(int x);

// source: CV_8UC3/CV_8UC4 (R,G,B[,A]); output: CV_8U with >= 3 channels, source's size;
// engine: created for this size, parameters set. Draws random() exactly eight times.
void tovraStrakel(PencilEngine* engine, const cv::Mat& source, cv::Mat& output);

// The same drawing with an outline layer multiplied in during the same pass:
// the bytes of tovraStrakel followed by applyOutline(output, outline, amount).
// outline: empty or CV_8UC1 of the source's size; amount: 0..100.
void tovraStrakel(PencilEngine* engine, const cv::Mat& source, cv::Mat& output, const cv::Mat& outline, int amount);

// The tone curve tovraStrakel applies for adj_brightness (-0.6..1.6):
// table[t] is tone t after it; the identity for 0. table: 256 entries, written.
void brightnessCurve(float brightness, uint8_t table[256]);

// photo: CV_8UC3 (R,G,B); drawing: CV_8UC4; output: CV_8UC4; all the same size.
void colorStrakel(const cv::Mat& photo, const cv::Mat& drawing, cv::Mat& output);

// drawing, framed: CV_8UC4, same size; frameType 1 = fixed frame (frame[8]), 2 = random
// frame (one random() draw), anything else = no frame (a copy). engine: non-null.
void applyFrame(PencilEngine* engine, const cv::Mat& drawing, cv::Mat& framed, int frameType);

// One frame mask by its index: drawing, framed: CV_8UC4, same size; maskIndex 0..8
// (8 = the fixed frame); engine: non-null. Draws nothing from random().
void applyPaperFrame(PencilEngine* engine, const cv::Mat& drawing, cv::Mat& framed, int maskIndex);

// drawing: CV_8U with >= 3 channels; mask: CV_8UC1 of the drawing's size;
// framed: drawing's size and type. Channel 3 of framed is not written.
void blendingWithWhiteFrame(const cv::Mat& drawing, const cv::Mat& mask, cv::Mat& framed);

// A frame mask laid on a drawing by an affine map instead of stretched over
// it, for a frame that turns with the drawing: writes rows y0 .. y0 +
// band.rows of a mask for an output band.cols wide. unitToOutput (2x3) maps
// the mask's unit square (its corners at 0 and 1) to output coordinates
// (pixel edges at whole numbers); what lies outside the mask is paper (255).
// mask: CV_8UC1, non-empty; band: CV_8UC1, allocated by the caller; y0 >= 0.
void placeFrameMask(const cv::Mat& mask, const cv::Matx23d& unitToOutput, int y0, cv::Mat& band);

// source, result: CV_8UC4, same size. Inverse of compositing over white.
void whiteToTransparent(const cv::Mat& source, cv::Mat& result);

// raster: CV_8UC4; sets channel 3 of every pixel to value.
void fillAlpha(cv::Mat& raster, uint8_t value);

// --- One drawing's resources only --------------------------------------------
// A drawing reads eight of the 32 textures (one variant per level) and at most
// one frame mask. A lean engine starts with every slot empty and has only
// those fitted, for a fraction of the memory and the fitting time; drawing
// with it gives the bytes the full engine gives for the same variants.

// An engine with no resource fitted and default parameters. Draws nothing
// from random() and does not reseed it.
PencilEngine* createLeanPencilEngine();

// The variant of each level, drawn from random() as tovraStrakel draws them
// (eight draws, level 0 first). variant: eight ints, written.
void drawTextureVariants(int variant[8]);

// The frame mask applyFrame uses for frameType: 8 for 1, one random() draw
// modulo 8 for 2, -1 (no frame, nothing drawn) for anything else.
int drawFrameMask(int frameType);

// Fits texture[level][variant[level]] of every level at size and empties the
// other texture slots; a slot already fitted at size is kept. When all eight
// files are stored grey they are fitted grey (CV_8UC1: the colour fit of a grey
// file has that byte in every channel), otherwise all as B,G,R (CV_8UC3).
// engine: non-null; variant[level]: 0..3; size: positive. False (and a "***"
// line naming the file) when a file is missing or cannot be decoded.
bool fitTextureVariants(PencilEngine* engine, const int variant[8], cv::Size size);

// Fits frame[maskIndex] at size and empties the other frame slots; kept when
// already fitted at size. engine: non-null; maskIndex: 0..8; size: positive.
// False (and a "***" line) when the file is missing or cannot be decoded.
bool fitFrameMask(PencilEngine* engine, int maskIndex, cv::Size size);

// tovraStrakel with the variants given instead of drawn: the same bytes, and
// nothing drawn from random(). The named textures: all CV_8UC1 or all CV_8UC3;
// the rest as for tovraStrakel.
void tovraStrakelWithVariants(PencilEngine* engine, const int variant[8], const cv::Mat& source, cv::Mat& output,
                              const cv::Mat& outline, int amount);

// Owns an engine; releases it through releasePencilEngine.
struct PencilEngineDeleter {
    void operator()(PencilEngine* engine) const
    {
        if (engine)
            releasePencilEngine(engine);
    }
};
using PencilEnginePtr = std::unique_ptr<PencilEngine, PencilEngineDeleter>;

} // namespace strakel
