#pragma once

#include <optional>
#include <span>

#include <QString>

#include "Source/Outline.h"
#include "Source/Strakel.h"
#include "platform/DrawingRanges.h"

namespace strakel {

// The settings that shape a drawing, with their defaults and ranges, in one
// place: the setting commands, the window's controls, the menu steps and their
// validation all take the ranges from here.
//
// `brightness` is lighter above 0 and darker below; `sizeTenths` is the size
// in tenths of the photo capped at 1024 pixels; `frameType` 1 is the fixed
// frame, 2 a random one, 3..10 one of the eight paper frames by choice, any
// other value none; `outline` is the strength of the contour strokes in
// percent; `followForm` turns the strokes along the photo's form (else they
// run in one direction everywhere).
// What a change of settings costs, least first: remake the output from the
// framed drawing (the background), frame the drawing again (frame, colour),
// render it (brightness, outlines), or rebuild the working rasters and the
// engine first (size).
enum class DrawingWork { None, Recompose, Reframe, Render, Rebuild };

// The frame setting's kinds: none, the fixed frame, a new random one at every
// change, then the paper frames by choice (kFirstPaperFrameType up to
// DrawingSettings::kLastFrameType).
inline constexpr int kNoFrame = 0;
inline constexpr int kFixedFrame = 1;
inline constexpr int kRandomFrame = 2;
inline constexpr int kFirstPaperFrameType = 3;

struct DrawingSettings {
    template <typename T>
    struct Range {
        T minimum;
        T maximum;
        constexpr bool contains(T value) const { return value >= minimum && value <= maximum; }
    };

    // The ranges are strakel-render's too (platform/DrawingRanges.h). The
    // brightness slider and menu move in even steps of what the drawing
    // shows (brightnessAtSliderPosition), not of the value.
    static constexpr Range<double> kBrightnessRange{kMinBrightness, kMaxBrightness};
    static constexpr int kBrightnessSliderReach = 12; // slider positions on each side of 0
    static constexpr int kBrightnessMenuStep = 2;     // slider positions a menu step moves
    static constexpr Range<int> kSizeRange{kMinSizeTenths, kMaxSizeTenths};
    static constexpr int kDefaultSizeTenths = 10;
    static constexpr int kDefaultFrameType = kRandomFrame;
    static constexpr int kLastFrameType = 10;
    static constexpr Range<int> kOutlineRange{kMinOutline, kMaxOutline};
    static constexpr int kDefaultOutline = kDefaultOutlineAmount; // what the layer was tuned for

    double brightness = 0.0;
    int sizeTenths = kDefaultSizeTenths;
    int outline = kDefaultOutline;
    int frameType = kDefaultFrameType;
    bool color = false;
    bool transparent = false;
    // Strokes that follow the form (the default), or one direction everywhere.
    bool followForm = true;

    bool operator==(const DrawingSettings&) const = default;

    // Every setting by a stable key, as a number (a flag as 0 or 1), with
    // its range, its default and the work a change of it costs: what
    // storing, restoring and applying the settings walk, so that a new
    // setting is one more row.
    struct Field {
        const char* key;
        const char* title; // names an undo step of this setting alone (translated in context "DrawingSettings")
        double minimum;
        double maximum;
        double fallback;
        double (*get)(const DrawingSettings&);
        void (*set)(DrawingSettings&, double);
        DrawingWork work;
        // What a damaged or out-of-range stored value becomes, when not the fallback.
        std::optional<double> whenDamaged = std::nullopt;
    };
    static std::span<const Field> fields();
};

// The least work that brings a drawing made with `before` to `after`: the
// most any changed setting costs.
DrawingWork workFor(const DrawingSettings& before, const DrawingSettings& after);

// The name of the change from `before` to `after`, as the Edit menu's undo
// entry shows it: the one setting that changed, else "Drawing Settings".
QString settingsChangeName(const DrawingSettings& before, const DrawingSettings& after);

// The frame choices the menu and the panel offer, in order; a choice's index
// is its frame type (0 none, 1 fixed, 2 random, 3..10 the paper frames).
struct FrameChoice {
    int frameType;
    const char* title;
};
std::span<const FrameChoice> frameChoices();
// The frame type a name stands for, as a person types it: a choice's title
// ("Torn Edge", "torn-edge"), a title without its "Frame" ("fixed",
// "random"), "none", or a frame type's number (any other number is no
// frame, as the setting takes it). Case, spaces, "-" and "_" do not count.
std::optional<int> frameTypeNamed(const QString& name);
// The name a settings file writes for a frame type, which frameTypeNamed
// reads back: "none", "fixed", "random" or the paper frame's title in
// lower case ("torn edge"); empty for a type no choice has.
QString frameName(int frameType);

// A setting's value as it is stored: the menu's steps of 0.2 add up in
// double precision (0.6000000000000001, and 5.551115123125783e-17 on the
// way back to 0), while the engine reads brightness in single precision.
// Rounded to 12 decimals, which removes the residue and keeps the value
// the engine reads.
double withoutResidue(double value);

// Frames the drawing as the frame setting says: 1 fixed, 2 random, 3..10 the
// paper frame of that choice, any other value none (the engine's frame step
// keeps its own numbering; the paper frames have an entry of their own).
void frameDrawing(PencilEngine* engine, const cv::Mat& drawing, cv::Mat& framed, int frameType);
// The same for a lean engine (createLeanPencilEngine), which fits the mask
// the frame type picks, at `working` size, before framing: the same bytes
// and random() draws. False when that mask's file cannot be loaded.
bool frameDrawingFitted(PencilEngine* engine, const cv::Mat& drawing, cv::Mat& framed, int frameType, cv::Size working);
// Either of those with the mask laid on the drawing by `unitToDrawing` (the
// sheet of a turned drawing, frameSheet) instead of stretched over it: the
// same mask and random() draws. `fit`: a lean engine, fitted first.
bool frameDrawingOnSheet(PencilEngine* engine, const cv::Mat& drawing, cv::Mat& framed, int frameType, cv::Size working,
                         const cv::Matx23d& unitToDrawing, bool fit);

// The outline strengths the menu offers, weakest first; the slider sets
// any percent between them.
struct OutlineChoice {
    int percent;
    const char* title;
};
std::span<const OutlineChoice> outlineChoices();

// Brightness as the drawing shows it. The tone curve scales every tone by a
// gain: 0.4 at the range's lower end (−0.6) and 1 at 0; above 0 it grows
// steeply (0.6 gives 2.5, 0.8 gives 5, 0.9 almost 10: nearly all paper),
// then falls back to 2 at 1.0 and 2.6 at the upper end (1.6). So equal
// steps of the value are far from equal steps of the drawing, and from 0.8
// to 1.0 a step up even darkens it. The useful range is the gains from 0.4
// to 2.6, which the values −0.6 to 0.615 give in order: the slider's
// positions step evenly through that range in the gain's logarithm, the
// menu takes two positions a step, and every stored value keeps its
// drawing (1.2 still draws with a gain of 2.2).
double brightnessGain(double brightness);
// The value at a slider position (clamped to ±kBrightnessSliderReach): the
// gain's logarithm evenly spaced, rounded to thousandths (near the top a
// hundredth of the value is a twentieth of the gain).
double brightnessAtSliderPosition(int position);
// The position whose gain is nearest the value's (a value past the useful
// range sits at its end).
int brightnessSliderPosition(double brightness);
// A brightness menu step: tag 0 lighter, any other tag darker: the next
// menu position whose drawing is lighter (darker) than the value's; the
// value itself when there is none.
double steppedBrightness(double brightness, int tag);
// Whether the lighter (tag 0) or darker step leads anywhere from `brightness`.
bool brightnessStepEnabled(double brightness, int tag);

} // namespace strakel
