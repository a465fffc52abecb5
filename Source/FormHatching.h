#pragma once

// Hatching that follows the form. The hatching textures are laid at the
// angle a direction field asks for at each pixel (the textures turned to a
// few fixed angles, each pixel blending the two nearest, so no seam shows
// where the angle changes), and a tone is drawn by the stroke density and
// pressure of the two levels around it, blended by weight, not by a dither
// that speckles pixel by pixel. Darker levels already carry a second and
// third stroke family across the first, so cross-hatching builds with
// darkness and turns with the field. Where the tone is light the faint
// strokes and the paper's grain give way to clean paper: the lightest tones
// are the paper itself, and strokes come in gradually as the tone darkens.
// Plain functions over 8-bit OpenCV matrices, no Qt; a broken precondition
// throws cv::Exception (Error::StsAssert) naming the expression.

#include <memory>

#include <opencv2/core.hpp>

namespace strakel {

// How the strokes run: one direction everywhere, or along the photo's form.
enum class StrokeStyle { Straight, FollowForm };

struct FormHatchingPara {
    float adj_brightness = 0.0f; // as SketchPara: -0.6..1.6, on the tone before it is split between levels
    int outline = 0;             // 0..100 percent of the outline layer
    double texelsPerPixel = 1.0; // > 0: texture pixels per output pixel (1: the textures at their own size)
    cv::Point origin{0, 0};      // where the output's top left lies in the whole drawing (for bands)
    // true: each blend of a level's two angles scaled back about the level's
    // mean to one texture's contrast. Far from the origin the two turned
    // copies are unrelated, so their blend is flatter than either; on screen
    // the photo's own detail fills that in, at paper scale it is enlarged
    // and the strokes alone must stay crisp.
    bool fullAngleContrast = false;
};

// textures: eight CV_8UC1 textures, level 0 lightest, each square with a
// power-of-two side (they wrap around); tone: the drawing tone before any
// dither, CV_8UC1, or CV_8UC3/CV_8UC4 as drawingTone makes it (channel 0
// read; with four channels never above the alpha, after the brightness); field: CV_8UC1 direction field of tone's size
// (DirectionField.h); outline: empty or CV_8UC1 of tone's size, 255 = no
// stroke; output: CV_8U with >= 3 channels of tone's size, written grey with
// channels past the third 255. Draws nothing from random().
void drawFormHatching(const cv::Mat* const (&textures)[8], const cv::Mat& tone, const cv::Mat& field,
                      const cv::Mat& outline, const FormHatchingPara& para, cv::Mat& output);

// What drawFormHatching derives from its eight textures (each tone's split
// between two levels, its paper floor and pressure, each texture's stroke
// direction): made once for a set of textures and handed to the drawings
// made with them, so that a redraw only draws. textures: as for drawFormHatching.
struct FormHatchingTables;
std::shared_ptr<const FormHatchingTables> formHatchingTables(const cv::Mat* const (&textures)[8]);
// The same with the strokes' deviations from each tone's mean scaled by
// strokeContrast (1..3; 1: the tables above), the paper's floor and the
// pressure set again so that each tone keeps its mean.
std::shared_ptr<const FormHatchingTables> formHatchingTables(const cv::Mat* const (&textures)[8],
                                                             double strokeContrast);
// The same drawing with the tables made before for these textures (non-null).
void drawFormHatching(const cv::Mat* const (&textures)[8], const FormHatchingTables& tables, const cv::Mat& tone,
                      const cv::Mat& field, const cv::Mat& outline, const FormHatchingPara& para, cv::Mat& output);
// The same with the ease of the lightest tones towards the paper scaled by
// flatness (empty, or CV_8UC1 of tone's size as paperFlatness makes it): in
// full where it is 255 (as above), down to kGrainEase of it at 0, so a light
// area with a grain of its own keeps its tone and its strokes.
void drawFormHatching(const cv::Mat* const (&textures)[8], const FormHatchingTables& tables, const cv::Mat& tone,
                      const cv::Mat& field, const cv::Mat& outline, const cv::Mat& flatness,
                      const FormHatchingPara& para, cv::Mat& output);

// The hatching textures of the given variants (one per level, 0..3) as
// drawFormHatching reads them: the files at their own size, grey, shared with
// the decoded-file cache (never write into them). False (and a "***" line
// naming the file) when one is missing or cannot be decoded.
bool formHatchingTextures(const int variant[8], cv::Mat (&textures)[8]);

// Texture pixels per output pixel on screen: the textures span the longer
// side of a drawing, as the stretched textures do. size: positive.
double screenTexelsPerPixel(cv::Size size);

// On paper the photo is enlarged, so its own fine detail is gone from the
// pixels and the strokes alone carry it: they are drawn with this much more
// contrast about each tone's mean than on screen (the mean kept), and each
// blend of two angles at one texture's contrast.
constexpr double kPrintStrokeContrast = 2.75;

// A drawing larger than the photo enlarges the photo, so its own fine
// detail is gone from the pixels and the strokes alone must carry it, as on
// paper: the stroke contrast for tables drawn at texelsPerPixel (> 0), 1
// down to 0.75 texel per pixel, rising to the print's at 0.5 and below.
double enlargedStrokeContrast(double texelsPerPixel);
// Whether a drawing at texelsPerPixel (> 0) blends its angles at one
// texture's contrast (FormHatchingPara::fullAngleContrast): where the
// stroke contrast is raised.
bool enlargedAngleContrast(double texelsPerPixel);

// The tone drawn for drawing tone d (0..255, after brightness): the
// lightest tones eased towards the paper, the rest as they are.
int easedTowardsPaper(int d);
// The same where the photo's flatness (0..255, paperFlatness) is as given:
// at 255 as above, at 0 kGrainEase of that ease.
int easedTowardsPaper(int d, int flatness);
// What is left of the ease towards the paper where the photo has a grain
// all around (flatness 0).
constexpr double kGrainEase = 0.08;

// The mean grey drawn for drawing tone d (0..255, after brightness): the
// lightest tones eased towards the paper, mid tones as they are, and the
// darks, which the drawing tone eases onto the darkest level's mean, back
// at the photo's own grey (pressed harder), the deepest eased onto grey 18
// (a little above the darkest a pencil lays, 12) so that they keep their
// order and their strokes.
double drawnGreyFor(int d);
// The same for a drawing at brightness (-0.6..1.6; d after it): a darker
// drawing scales the photo's own grey by the brightness's factor, as it
// does every lighter tone, before the deepest are eased onto grey 18; a
// lighter one draws d as drawnGreyFor(d).
double drawnGreyFor(int d, float brightness);
// The same where the photo's flatness (0..255) is as given.
double drawnGreyFor(int d, float brightness, int flatness);

} // namespace strakel
