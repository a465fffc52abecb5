/*
 * Holds one table that describes each drawing setting by key, title, range, default, accessors and
 * the work its change costs; the work a change needs and its name are read off that table. Beside
 * it stand the lists of frames and outlines, the lookups between a frame's number and its name,
 * the choice of engine call for a frame number, and the arithmetic of brightness steps. The lists
 * have static storage, so the spans handed out stay valid.
 */
#include "controller/DrawingSettings.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QRegularExpression>

namespace strakel {

namespace {

// Slack for comparing a stepped brightness with the ends of its range: added steps carry binary
// residue (0.1 + 0.2 gives slightly more than 0.3), and a sum a hair past the end must still count
// as on it.
constexpr double kRounding = 1e-9;

} // namespace

// Values pass as double whatever the member's type, so callers can treat the rows alike. Setting a
// whole-number row rounds (12.6 becomes 13) and a flag is on from 0.5 up. The setters do not
// clamp: checking the range is the caller's part.
std::span<const DrawingSettings::Field> DrawingSettings::fields()
{
    using S = DrawingSettings;
    // The titles are only marked for translation here; whoever shows one must translate it in the
    // context "DrawingSettings", as settingsChangeName does.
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
    };
    return table;
}

DrawingWork workFor(const DrawingSettings& before, const DrawingSettings& after)
{
    // The largest work among the changed fields wins, which relies on DrawingWork being declared
    // in ascending order, with each kind covering the ones before it. Equal settings leave None.
    DrawingWork work = DrawingWork::None;
    for (const DrawingSettings::Field& field : DrawingSettings::fields()) {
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
        // A second difference settles the answer: no single title fits, so the remaining rows need
        // no look.
        if (changed)
            return QCoreApplication::translate("DrawingSettings", "Drawing Settings");
        changed = &field;
    }
    return changed ? QCoreApplication::translate("DrawingSettings", changed->title) : QString();
}

std::span<const FrameChoice> frameChoices()
{
    // The paper frames in the order of the resources "frame 0" to "frame 7".
    static constexpr FrameChoice choices[] = {
        {0, "No Frame"},       {1, "Fixed Frame"},   {2, "Random Frame"},    {3, "Ragged Brush"},
        {4, "Torn Edge"},      {5, "Oval Vignette"}, {6, "Pencil Border"},   {7, "Corner Fades"},
        {8, "Cloud Vignette"}, {9, "Dry Brush"},     {10, "Eraser Smudges"},
    };
    // Ties the list to kLastFrameType: a new frame needs both changed. Only the count is checked,
    // not the numbers in the rows.
    static_assert(std::size(choices) == DrawingSettings::kLastFrameType + 1);
    return choices;
}

std::optional<int> frameTypeNamed(const QString& name)
{
    // Spelling is compared without case, spaces, underscores and hyphens, so "Ragged_Brush" and
    // "ragged-brush" both become "raggedbrush".
    auto plain = [](QString text) {
        text = text.toLower();
        text.remove(QRegularExpression(QStringLiteral("[\\s_-]")));
        return text;
    };
    bool isNumber = false;
    const int number = name.trimmed().toInt(&isNumber);
    // A number is returned as it stands, without a range check: "42" gives 42, so the caller must
    // check it.
    if (isNumber)
        return number;
    const QString wanted = plain(name);
    if (wanted.isEmpty())
        return std::nullopt;
    // The name frameName gives for 0; the title "No Frame" matches only "noframe" and "no".
    if (wanted == QLatin1String("none"))
        return 0;
    for (const FrameChoice& choice : frameChoices()) {
        const QString title = plain(QString::fromLatin1(choice.title));
        // The word "frame" may be left out: "Fixed Frame" becomes "fixedframe", and chopping 5
        // letters lets "fixed" match too.
        if (wanted == title || (title.endsWith(QLatin1String("frame")) && wanted == title.chopped(5)))
            return choice.frameType;
    }
    return std::nullopt;
}

// Gives names that frameTypeNamed reads back: 1 gives "fixed", 3 gives "ragged brush". An unknown
// number gives a null string.
QString frameName(int frameType)
{
    for (const FrameChoice& choice : frameChoices()) {
        if (choice.frameType != frameType)
            continue;
        QString title = QString::fromLatin1(choice.title).toLower();
        if (frameType == 0)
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
    // Near 1e6 neighbouring doubles already lie about 1e-10 apart, so there is nothing left to
    // round at twelve decimals. Infinities and NaN come back unchanged.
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

// Paper frames are applied by their own index, counted from kFirstPaperFrameType; every other
// number, unknown ones included, is left to applyFrame.
void frameDrawing(PencilEngine* engine, const cv::Mat& drawing, cv::Mat& framed, int frameType)
{
    if (frameType >= kFirstPaperFrameType && frameType <= DrawingSettings::kLastFrameType)
        applyPaperFrame(engine, drawing, framed, frameType - kFirstPaperFrameType);
    else
        applyFrame(engine, drawing, framed, frameType);
}

bool frameDrawingFitted(PencilEngine* engine, const cv::Mat& drawing, cv::Mat& framed, int frameType, cv::Size working)
{
    const bool byName = frameType >= kFirstPaperFrameType && frameType <= DrawingSettings::kLastFrameType;
    // The mask is settled once, and the same number is fitted to the working size and then
    // applied, so the mask drawn is the one that was fitted.
    const int mask = byName ? frameType - kFirstPaperFrameType : drawFrameMask(frameType);
    if (mask < 0) {
        applyFrame(engine, drawing, framed, 0); // no frame: a copy
        return true;
    }
    // Leaves before `framed` is written, so on false the caller has no framed drawing to use.
    if (!fitFrameMask(engine, mask, working))
        return false;
    applyPaperFrame(engine, drawing, framed, mask);
    return true;
}

std::span<const OutlineChoice> outlineChoices()
{
    static constexpr OutlineChoice choices[] = {
        {0, "None"},
        {40, "Light"},
        {DrawingSettings::kDefaultOutline, "Medium"},
        {100, "Strong"},
    };
    // The first and last choices must be the ends of the outline range; changing the range without
    // the list stops the build.
    static_assert(choices[0].percent == DrawingSettings::kOutlineRange.minimum);
    static_assert(choices[std::size(choices) - 1].percent == DrawingSettings::kOutlineRange.maximum);
    return choices;
}

double steppedBrightness(double brightness, int tag)
{
    const auto range = DrawingSettings::kBrightnessRange;
    const double stepped =
        tag == 0 ? brightness + DrawingSettings::kBrightnessStep : brightness - DrawingSettings::kBrightnessStep;
    // A step past the end stops at the end, but a value already beyond it stays put rather than
    // jumping back. With a maximum of 1 and a step of 0.1, 0.95 would give 1 and 1.2 would stay
    // 1.2.
    if (stepped > range.maximum + kRounding)
        return std::max(brightness, range.maximum);
    if (stepped < range.minimum - kRounding)
        return std::min(brightness, range.minimum);
    return stepped;
}

bool brightnessStepEnabled(double brightness, int tag)
{
    const auto range = DrawingSettings::kBrightnessRange;
    const double half = DrawingSettings::kBrightnessStep / 2;
    // Within half a step of the end counts as being there, so residue from earlier steps cannot
    // keep the command enabled at the limit.
    return tag == 0 ? brightness < range.maximum - half : brightness > range.minimum + half;
}

} // namespace strakel
