/*
 * Holds the settings as one table of rows and builds on it the cost and name of a change, the
 * frame names, the framing of a drawing and the brightness scale. Comparing two settings means
 * walking that table, so a row's get and work decide what gets redrawn. The framing functions turn
 * a frame type into a mask number once and then lay that mask, because picking the random frame
 * advances random(). Brightness moves between the stored value, its gain and a slider position,
 * with the gain's logarithm as the common measure for slider and menu.
 */
#include "controller/document/DrawingSettings.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QRegularExpression>

namespace strakel {

// The table is static, so the returned span and the pointers taken into it stay valid while the
// program runs. The row order is also the order in which formatDrawingSettings writes its lines.
std::span<const DrawingSettings::Field> DrawingSettings::fields()
{
    using S = DrawingSettings;
    // The titles are only marked for translation here and looked up when shown. The lambdas
    // capture nothing, which lets them convert to plain function pointers. Flags travel as 0 or 1
    // and are read back with a threshold of 0.5.
    static const Field table[] = {
        {"brightness", QT_TRANSLATE_NOOP("DrawingSettings", "Brightness"), kBrightnessRange.minimum,
         kBrightnessRange.maximum, 0.0, [](const S& s) { return s.brightness; },
         [](S& s, double v) { s.brightness = v; }, DrawingWork::Render},
        {"size", QT_TRANSLATE_NOOP("DrawingSettings", "Size"), kSizeRange.minimum, kSizeRange.maximum,
         kDefaultSizeTenths, [](const S& s) { return double(s.sizeTenths); },
         [](S& s, double v) { s.sizeTenths = int(std::lround(v)); }, DrawingWork::Rebuild},
        {"outline", QT_TRANSLATE_NOOP("DrawingSettings", "Outlines"), kOutlineRange.minimum, kOutlineRange.maximum,
         kDefaultOutline, [](const S& s) { return double(s.outline); },
         [](S& s, double v) { s.outline = int(std::lround(v)); }, DrawingWork::Render},
        {"frame", QT_TRANSLATE_NOOP("DrawingSettings", "Frame"), 0, kLastFrameType, kDefaultFrameType,
         [](const S& s) { return double(s.frameType); }, [](S& s, double v) { s.frameType = int(std::lround(v)); },
         DrawingWork::Reframe,
         // A frame number this version does not know: no frame rather than a surprise.
         0.0},
        {"color", QT_TRANSLATE_NOOP("DrawingSettings", "Colour"), 0, 1, 0,
         [](const S& s) { return s.color ? 1.0 : 0.0; }, [](S& s, double v) { s.color = v >= 0.5; },
         DrawingWork::Reframe},
        {"transparent", QT_TRANSLATE_NOOP("DrawingSettings", "Background"), 0, 1, 0,
         [](const S& s) { return s.transparent ? 1.0 : 0.0; }, [](S& s, double v) { s.transparent = v >= 0.5; },
         DrawingWork::Recompose},
        {"strokes", QT_TRANSLATE_NOOP("DrawingSettings", "Strokes"), 0, 1, 1,
         [](const S& s) { return s.followForm ? 1.0 : 0.0; }, [](S& s, double v) { s.followForm = v >= 0.5; },
         DrawingWork::Render},
    };
    return table;
}

// The maximum relies on DrawingWork being declared least first. A new frame (Reframe) together
// with a new brightness (Render) gives Render; reordering the enumerators would change that
// answer.
DrawingWork workFor(const DrawingSettings& before, const DrawingSettings& after)
{
    DrawingWork work = DrawingWork::None;
    for (const DrawingSettings::Field& field : DrawingSettings::fields()) {
        // The comparison is exact, so a brightness that differs only in its last bits still counts
        // as a change.
        if (field.get(before) != field.get(after))
            work = std::max(work, field.work);
    }
    return work;
}

QString settingsChangeName(const DrawingSettings& before, const DrawingSettings& after)
{
    const DrawingSettings::Field* changed = nullptr;
    for (const DrawingSettings::Field& field : DrawingSettings::fields()) {
        if (field.get(before) == field.get(after))
            continue;
        // A second difference settles the name, so the walk stops here.
        if (changed)
            return QCoreApplication::translate("DrawingSettings", "Drawing Settings");
        changed = &field;
    }
    // Equal settings give a null string. The title is translated now, in the language in use at
    // the call.
    return changed ? QCoreApplication::translate("DrawingSettings", changed->title) : QString();
}

std::span<const FrameChoice> frameChoices()
{
    // The paper frames in the order of the resources "frame 0" to "frame 7".
    static constexpr FrameChoice choices[] = {
        {0, QT_TRANSLATE_NOOP("strakel::ControllerWindow", "No Frame")},
        {1, QT_TRANSLATE_NOOP("strakel::ControllerWindow", "Fixed Frame")},
        {2, QT_TRANSLATE_NOOP("strakel::ControllerWindow", "Random Frame")},
        {3, QT_TRANSLATE_NOOP("strakel::ControllerWindow", "Ragged Brush")},
        {4, QT_TRANSLATE_NOOP("strakel::ControllerWindow", "Torn Edge")},
        {5, QT_TRANSLATE_NOOP("strakel::ControllerWindow", "Oval Vignette")},
        {6, QT_TRANSLATE_NOOP("strakel::ControllerWindow", "Pencil Border")},
        {7, QT_TRANSLATE_NOOP("strakel::ControllerWindow", "Corner Fades")},
        {8, QT_TRANSLATE_NOOP("strakel::ControllerWindow", "Cloud Vignette")},
        {9, QT_TRANSLATE_NOOP("strakel::ControllerWindow", "Dry Brush")},
        {10, QT_TRANSLATE_NOOP("strakel::ControllerWindow", "Eraser Smudges")},
    };
    // Raising kLastFrameType without adding a row stops the build. Only the count is checked: the
    // numbers in the rows must be kept in order by hand.
    static_assert(std::size(choices) == DrawingSettings::kLastFrameType + 1);
    return choices;
}

std::optional<int> frameTypeNamed(const QString& name)
{
    // Both "Torn Edge" and "torn-edge" become "tornedge".
    auto plain = [](QString text) {
        text = text.toLower();
        text.remove(QRegularExpression(QStringLiteral("[\\s_-]")));
        return text;
    };
    // The number is tried on the text as typed, before plain() could strip the minus from "-3" and
    // make it 3. It is not checked against the range: "42" gives 42.
    bool isNumber = false;
    const int number = name.trimmed().toInt(&isNumber);
    if (isNumber)
        return number;
    const QString wanted = plain(name);
    if (wanted.isEmpty())
        return std::nullopt;
    // This needs its own case, since the title "No Frame" becomes "noframe" and would match only
    // that or "no".
    if (wanted == QLatin1String("none"))
        return 0;
    for (const FrameChoice& choice : frameChoices()) {
        const QString title = plain(QString::fromLatin1(choice.title));
        // "fixedframe" less its last five letters is "fixed", so the short form is accepted for
        // titles ending in "frame" and for no others.
        if (wanted == title || (title.endsWith(QLatin1String("frame")) && wanted == title.chopped(5)))
            return choice.frameType;
    }
    return std::nullopt;
}

QString frameName(int frameType)
{
    for (const FrameChoice& choice : frameChoices()) {
        if (choice.frameType != frameType)
            continue;
        QString title = QString::fromLatin1(choice.title).toLower();
        // Without this case type 0 would lose its " frame" below and be named "no".
        if (frameType == kNoFrame)
            return QStringLiteral("none");
        if (title.endsWith(QLatin1String(" frame")))
            title.chop(6);
        return title;
    }
    return {};
}

double withoutResidue(double value)
{
    constexpr double kDecimals = 1e12;
    // From a million up, doubles lie further apart than the twelfth decimal, so there is nothing
    // to round. NaN and infinities pass through unchanged.
    if (!std::isfinite(value) || std::abs(value) >= 1e6)
        return value;
    double rounded = std::round(value * kDecimals) / kDecimals;
    if (rounded == 0)
        rounded = 0; // not -0
    // Where rounding would cross to another single-precision value, the
    // engine would draw otherwise: the value stays as it is (but what is
    // that close to 0 is a step's residue, which draws as 0 does).
    const bool sameForEngine = static_cast<float>(rounded) == static_cast<float>(value)
                               || std::abs(value) < 1 / kDecimals;
    return sameForEngine ? rounded : value;
}

void frameDrawing(PencilEngine* engine, const cv::Mat& drawing, cv::Mat& framed, int frameType)
{
    // Types 3 to 10 become paper frame indexes 0 to 7.
    if (frameType >= kFirstPaperFrameType && frameType <= DrawingSettings::kLastFrameType)
        applyPaperFrame(engine, drawing, framed, frameType - kFirstPaperFrameType);
    else
        applyFrame(engine, drawing, framed, frameType);
}

namespace {

// The mask a frame type picks (one random() draw for the random frame), -1 for none.
int frameMaskOf(int frameType)
{
    // Call this once per framing: a second call for the random frame would draw again and could
    // pick another mask.
    const bool byName = frameType >= kFirstPaperFrameType && frameType <= DrawingSettings::kLastFrameType;
    return byName ? frameType - kFirstPaperFrameType : drawFrameMask(frameType);
}

} // namespace

// Picks the mask, fits it if asked, places it on a raster of the drawing's size and blends the
// drawing with that. When fitting fails it returns before writing `framed`.
bool frameDrawingOnSheet(PencilEngine* engine, const cv::Mat& drawing, cv::Mat& framed, int frameType, cv::Size working,
                         const cv::Matx23d& unitToDrawing, bool fit)
{
    const int mask = frameMaskOf(frameType);
    // Fitting has to come before engine->frame[mask] is looked at below.
    if (mask >= 0 && fit && !fitFrameMask(engine, mask, working))
        return false;
    if (mask < 0 || engine->frame[mask].empty()) {
        // Type 0 is passed instead of frameType because the choice of mask has already been made
        // above.
        applyFrame(engine, drawing, framed, 0); // no frame: a copy
        return true;
    }
    cv::Mat placed(drawing.rows, drawing.cols, CV_8UC1);
    placeFrameMask(engine->frame[mask], unitToDrawing, 0, placed);
    blendingWithWhiteFrame(drawing, placed, framed);
    return true;
}

bool frameDrawingFitted(PencilEngine* engine, const cv::Mat& drawing, cv::Mat& framed, int frameType, cv::Size working)
{
    const int mask = frameMaskOf(frameType);
    if (mask < 0) {
        applyFrame(engine, drawing, framed, 0); // no frame: a copy
        return true;
    }
    if (!fitFrameMask(engine, mask, working))
        return false;
    // The fixed and random frames also go through the paper frame entry here, by mask number, so
    // the random pick made above is the one used.
    applyPaperFrame(engine, drawing, framed, mask);
    return true;
}

std::span<const OutlineChoice> outlineChoices()
{
    static constexpr OutlineChoice choices[] = {
        {0, QT_TRANSLATE_NOOP("strakel::ControllerWindow", "None")},
        {40, QT_TRANSLATE_NOOP("strakel::ControllerWindow", "Light")},
        {DrawingSettings::kDefaultOutline, QT_TRANSLATE_NOOP("strakel::ControllerWindow", "Medium")},
        {100, QT_TRANSLATE_NOOP("strakel::ControllerWindow", "Strong")},
    };
    // These two checks tie the menu's ends to the range, so changing one without the other stops
    // the build.
    static_assert(choices[0].percent == DrawingSettings::kOutlineRange.minimum);
    static_assert(choices[std::size(choices) - 1].percent == DrawingSettings::kOutlineRange.maximum);
    return choices;
}

// The truncation makes the gain move in steps of 1/255: 0.5 becomes 127.5, then 127. Values within
// one such step share a gain.
double brightnessGain(double brightness)
{
    // As the render forms it: in single precision, truncated.
    return 1.0 + toneCurveFactor(static_cast<int>(static_cast<float>(brightness) * 255.0f));
}

namespace {

// The gain's logarithm from the lower end to the upper end of the range.
double darkestLogGain() { return std::log(brightnessGain(DrawingSettings::kBrightnessRange.minimum)); }
double lightestLogGain() { return std::log(brightnessGain(DrawingSettings::kBrightnessRange.maximum)); }

// Each side has its own scale, so 0 gives exactly 0 while -12 and 12 reach the two ends. The
// multiplication by a double comes first, which keeps the division by `reach` from being an
// integer one.
double logGainAt(int position)
{
    const int reach = DrawingSettings::kBrightnessSliderReach;
    position = std::clamp(position, -reach, reach);
    return position * (position < 0 ? -darkestLogGain() : lightestLogGain()) / reach;
}

// The smallest value below 1 whose gain is `gain` (the curve's steep part
// above 0, where its gain is 1 / (1 - value)).
double brightnessForGain(double gain) { return gain <= 1.0 ? gain - 1.0 : 1.0 - 1.0 / gain; }

} // namespace

double brightnessAtSliderPosition(int position)
{
    const double value = brightnessForGain(std::exp(logGainAt(position)));
    return std::clamp(std::round(value * 1000.0) / 1000.0, DrawingSettings::kBrightnessRange.minimum,
                      DrawingSettings::kBrightnessRange.maximum);
}

// Tries each position and keeps the nearest in logarithm. A stored 1.2 has gain 2.2, logarithm
// 0.788, and at about 0.08 a position lands on 10.
int brightnessSliderPosition(double brightness)
{
    const double logGain = std::log(brightnessGain(brightness));
    const int reach = DrawingSettings::kBrightnessSliderReach;
    int nearest = 0;
    for (int p = -reach; p <= reach; ++p) {
        // The strict comparison keeps the earlier find on a tie, starting from 0.
        if (std::abs(logGainAt(p) - logGain) < std::abs(logGainAt(nearest) - logGain))
            nearest = p;
    }
    return nearest;
}

double steppedBrightness(double brightness, int tag)
{
    // A step leads to a drawing at least a tenth of a step lighter or darker.
    const int step = DrawingSettings::kBrightnessMenuStep;
    // About 0.016. Position 2 is stored as 0.147, whose gain is slightly below that position's
    // own; without the margin a lighter step from there would return 0.147 again.
    const double margin = lightestLogGain() / DrawingSettings::kBrightnessSliderReach * step / 10.0;
    const double here = std::log(brightnessGain(brightness));
    const int reach = DrawingSettings::kBrightnessSliderReach;
    if (tag == 0) {
        // The reach is a multiple of the step, so the walk meets both ends and 0. Starting at the
        // dark end, the first match is the nearest lighter one. From 1.2 it gives 0.615: a smaller
        // value, but a lighter drawing.
        for (int p = -reach; p <= reach; p += step) {
            if (logGainAt(p) > here + margin)
                return brightnessAtSliderPosition(p);
        }
    } else {
        for (int p = reach; p >= -reach; p -= step) {
            if (logGainAt(p) < here - margin)
                return brightnessAtSliderPosition(p);
        }
    }
    return brightness;
}

// Exact comparison works because steppedBrightness hands back its argument untouched when no
// position qualifies. At 0.8, with a gain of 5, the lighter step is therefore off.
bool brightnessStepEnabled(double brightness, int tag) { return steppedBrightness(brightness, tag) != brightness; }

} // namespace strakel
