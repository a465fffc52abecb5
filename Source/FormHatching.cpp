#include "Source/FormHatching.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "Source/DirectionField.h"
#include "Source/HatchingLevels.h"
#include "Source/HatchingTone.h"
#include "Source/Outline.h"
#include "Source/Precondition.h"
#include "Source/ResourceCache.h"
#include "Source/Strakel.h"
#include "platform/Log.h"
#include "platform/ResourceLookup.h"

#define FORM_ASSERT(cond) STRAKEL_PRECONDITION(cond, #cond, "Source/FormHatching")

namespace strakel {

namespace {

constexpr int kLevels = kHatchingLevels;

// Each texture is turned so that its strongest stroke direction (the
// first hatching direction in the light levels; in the darkest, crossed by
// several families, whichever carries the most contrast) runs along the
// field, to the two nearest of kAngles fixed angles over half a turn:
// 11.25 degrees apart, close enough that the blend of two neighbours reads
// as one stroke direction.
constexpr int kAngles = 16;

// The paper: from kPaperTo up to kPaperFrom a floor rises to the darkness
// below which kPaperShare of the texels lie; what is below it is paper, and
// the strokes left press harder (at most kMaxPressure times, at most
// kMaxDarkness dark) to keep the tone.
constexpr double kPaperFrom = 242.0;
constexpr double kPaperTo = 185.0;
constexpr double kPaperShare = 0.65;
constexpr double kMaxPressure = 3.0;
constexpr double kMaxDarkness = 243.0;
constexpr int kSamples = 2048; // texels sampled to set a tone's floor

// The darks are layered: the darker levels cross their strokes in three or
// four families of equal weight, which reads as flat mottle, so from
// kLayerFrom down to kLayerTo their own contrast fades to kLayerBase and the
// strokes of kFamilyLevel (the darkest level of one stroke family), turned
// along the field at the same place, are pressed on top at up to
// kLayerStroke of their contrast: one family stays readable in the darks.
constexpr int kFamilyLevel = 3;
constexpr double kLayerFrom = 225.0;
constexpr double kLayerTo = 120.0;
constexpr double kLayerBase = 0.3;
constexpr double kLayerStroke = 0.7;

// Per drawing tone: the lighter of the two levels (-1: the paper itself),
// the darker one's weight (0..256), and the floor and pressure (8.8 fixed).
struct ToneSplit {
    int8_t lighter;
    uint16_t weight;
    int16_t floor;    // darkness units * 16
    uint16_t gain;    // * 256
    int32_t mean;     // the blend's mean darkness * 256
    uint16_t contrast; // * 256: what the blend's deviations from its mean are scaled by
    uint16_t stroke;   // * 256: the dominant stroke family's deviations added on top
};


} // namespace

struct FormHatchingTables {
    std::array<ToneSplit, 256> split{};
    std::array<double, kLevels> degrees{}; // each texture's strongest stroke direction
    std::array<int, kLevels> mean{};       // each texture's mean darkness * 256
};

namespace {

using Tables = FormHatchingTables;

double levelMean(int level) { return level < 0 ? 255.0 : kLevelMeanGrey[level]; }

ToneSplit splitFor(int d)
{
    ToneSplit s{};
    if (d <= kLevelMeanGrey[kLevels - 1]) {
        s.lighter = kLevels - 2;
        s.weight = 256;
        return s;
    }
    int lighter = -1;
    while (!(d <= levelMean(lighter) && d > levelMean(lighter + 1)))
        ++lighter;
    s.lighter = static_cast<int8_t>(lighter);
    s.weight = static_cast<uint16_t>(
        std::lround(256.0 * (levelMean(lighter) - d) / (levelMean(lighter) - levelMean(lighter + 1))));
    return s;
}

// A texture as the tables see it: its darkness at kSamples fixed places
// (the same places in every level: levels nest, so a place is a stroke in a
// light level and under more strokes in the darker ones), and a hash of them.
struct TextureSample {
    std::vector<uint8_t> darkness;
    double mean = 0.0, deviation = 0.0;
    uint64_t hash = 1469598103934665603ull;
};

TextureSample sampleOf(const cv::Mat* texture)
{
    TextureSample sample;
    sample.darkness.resize(kSamples);
    cv::RNG rng(0x5eed);
    for (int i = 0; i < kSamples; ++i) {
        const int x = rng.uniform(0, 1 << 30), y = rng.uniform(0, 1 << 30);
        sample.darkness[i] =
            texture ? static_cast<uint8_t>(255 - texture->at<uint8_t>(y % texture->rows, x % texture->cols)) : 0;
        sample.hash = (sample.hash ^ sample.darkness[i]) * 1099511628211ull;
    }
    if (texture)
        sample.hash ^= static_cast<uint64_t>(texture->rows) << 40;
    for (const uint8_t a : sample.darkness)
        sample.mean += a;
    sample.mean /= kSamples;
    for (const uint8_t a : sample.darkness)
        sample.deviation += (a - sample.mean) * (a - sample.mean);
    sample.deviation = std::sqrt(sample.deviation / kSamples);
    return sample;
}

// The photo grey a drawing tone came from: the drawing tone eases the
// photo's darks onto the darkest level's mean (so that the old render's
// levels keep every dark apart); drawn with pressure, they go back to the
// photo's own blacks.
double photoGreyFor(int d)
{
    static const std::array<double, 256> grey = [] {
        std::array<double, 256> g{};
        int p = 0;
        for (int t = 0; t < 256; ++t) {
            while (p < 255 && drawingToneFor(p + 1, 0) <= t)
                ++p;
            const int at = drawingToneFor(p, 0);
            if (at > t) {
                g[t] = 0.0; // below what the darkest photo grey becomes
            } else {
                const int next = p < 255 ? drawingToneFor(p + 1, 0) : at;
                g[t] = next > at ? p + static_cast<double>(t - at) / (next - at) : p;
            }
        }
        return g;
    }();
    return grey[d];
}

// The darkest pressures. The photo's black is drawn at kDarkestGrey, a
// little above the darkest a pencil lays (255 - kMaxDarkness), and the
// darks up to kDarkSoftTo ease onto it (the photo's own grey from there
// up), so that they keep their order instead of merging into one flat
// black. Pressed strokes keep their deviations in proportion to how far
// their mean lies above kPressBase, so the darkest tones still show strokes
// lighter and darker than their mean instead of being clipped flat (a
// base below black keeps them almost at their own contrast).
constexpr double kDarkestGrey = 18.0;
constexpr double kDarkSoftTo = 38.0; // > 2 kDarkestGrey: the ease keeps rising
constexpr double kPressBase = -30.0;

double softDarks(double grey)
{
    if (grey >= kDarkSoftTo)
        return grey;
    const double ease = 1.0 - std::max(0.0, grey) / kDarkSoftTo;
    return std::max(0.0, grey) + kDarkestGrey * ease * ease;
}

// photoGreyFor between whole tones, and beyond white as itself.
double photoGreyAt(double d)
{
    if (d >= 255.0)
        return d;
    const int lo = static_cast<int>(std::floor(std::max(0.0, d)));
    const double f = std::max(0.0, d) - lo;
    return lo >= 255 ? photoGreyFor(255) : photoGreyFor(lo) * (1.0 - f) + photoGreyFor(lo + 1) * f;
}

// What the brightness curve multiplies every tone by (brightnessCurve).
double brightnessScale(float brightness) { return 1.0 + toneCurveFactor(static_cast<int>(brightness * 255.0f)); }

// The mean grey wanted for render tone d (after the brightness, which
// scaled the drawing tone by `scale`): a darker drawing scales the photo's
// own grey, as the brightness does every lighter tone, rather than the
// drawing tone's eased darks, which would send every photo grey up to 90 /
// scale to black; a lighter one keeps the photo's blacks as the tone has them.
double wantedGrey(int d, double scale)
{
    const double s = std::min(1.0, scale);
    return softDarks(s * photoGreyAt(d / s));
}

// The floor and pressure of the tones drawn between one pair of textures
// (the lighter one empty for the paper itself), for the tones of that pair only.
using PairSplits = std::array<ToneSplit, 256>;

PairSplits makePairSplits(const TextureSample& light, const TextureSample& darker, const TextureSample& family,
                          int lighter, double strokeContrast)
{
    PairSplits splits{};
    std::vector<double> dark(kSamples), sorted(kSamples);
    for (int d = 0; d < 256; ++d) {
        ToneSplit s = splitFor(d);
        if (s.lighter != lighter)
            continue;
        const double w = s.weight / 256.0;
        // A weighted blend of two textures is flatter than either (their
        // strokes only partly coincide): its deviations from the mean are
        // scaled back to the contrast between the two levels', so a tone
        // between levels keeps crisp strokes and the darks their blacks.
        const double mean = (1.0 - w) * light.mean + w * darker.mean;
        double spread = 0.0;
        for (int i = 0; i < kSamples; ++i) {
            const double deviation = (1.0 - w) * light.darkness[i] + w * darker.darkness[i] - mean;
            spread += deviation * deviation;
        }
        spread = std::sqrt(spread / kSamples);
        const double wantedSpread = (1.0 - w) * light.deviation + w * darker.deviation;
        const double xs = std::clamp((kLayerFrom - d) / (kLayerFrom - kLayerTo), 0.0, 1.0);
        const double layered = xs * xs * (3.0 - 2.0 * xs);
        // The tables draw each tone at its blend's own mean; the render
        // presses the darks from there to the grey the photo asks for.
        const double target = mean;
        const double own = (spread > 0.0 ? wantedSpread / spread : 1.0) * (1.0 - (1.0 - kLayerBase) * layered);
        auto strokesAt = [&](double gain) {
            s.contrast = static_cast<uint16_t>(std::lround(gain * own * 256.0));
            s.stroke = static_cast<uint16_t>(std::lround(gain * kLayerStroke * layered * 256.0));
            double drawn = 0.0;
            for (int i = 0; i < kSamples; ++i) {
                dark[i] = target +
                          ((1.0 - w) * light.darkness[i] + w * darker.darkness[i] - mean) * s.contrast / 256.0 +
                          (family.darkness[i] - family.mean) * s.stroke / 256.0;
                drawn += std::clamp(dark[i], 0.0, kMaxDarkness);
            }
            return drawn / kSamples;
        };
        s.mean = static_cast<int32_t>(std::lround(target * 256.0));
        // Extra contrast in the darks would be clipped at the darkest a pencil
        // lays, lifting their mean: it is given up as far as that needs.
        const double drawnMean = strokesAt(strokeContrast);
        if (strokeContrast > 1.0 && drawnMean < target - 0.25) {
            double lo = 1.0, hi = strokeContrast;
            for (int step = 0; step < 10; ++step) {
                const double mid = 0.5 * (lo + hi);
                (strokesAt(mid) >= target - 0.25 ? lo : hi) = mid;
            }
            strokesAt(lo);
        }
        const double wanted = target * kSamples;
        // The floor rises smoothly from nothing at kPaperTo to the darkness
        // below which kPaperShare of the texels lie at kPaperFrom, so strokes
        // fade in without a band edge; where the strokes left above it cannot
        // keep the tone without pressing harder than a pencil can, it is lower.
        const double x = std::clamp((d - kPaperTo) / (kPaperFrom - kPaperTo), 0.0, 1.0);
        const double ramp = x * x * (3.0 - 2.0 * x);
        double floor = 0.0, gain = 1.0;
        auto keptAbove = [&](double f) {
            double kept = 0.0;
            for (double a : dark)
                kept += std::max(0.0, a - f);
            return kept;
        };
        if (ramp > 0.0 && wanted > 0.0) {
            sorted = dark;
            std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(kPaperShare * (kSamples - 1)),
                             sorted.end());
            const double most = ramp * sorted[static_cast<size_t>(kPaperShare * (kSamples - 1))];
            double lo = 0.0, hi = most; // the pressure needed at lo is within reach
            if (wanted <= kMaxPressure * keptAbove(most)) {
                lo = most;
            } else {
                for (int step = 0; step < 10; ++step) {
                    const double mid = 0.5 * (lo + hi);
                    (wanted <= kMaxPressure * keptAbove(mid) ? lo : hi) = mid;
                }
            }
            floor = lo;
            gain = wanted / keptAbove(lo);
        }
        s.floor = static_cast<int16_t>(std::lround(floor * 16.0));
        s.gain = static_cast<uint16_t>(std::lround(gain * 256.0));
        splits[d] = s;
    }
    return splits;
}

// The direction the strokes of a texture run in, on the whole: its
// structure tensor (taken over one corner, which holds hundreds of strokes).
double strongestDirection(const cv::Mat& texture)
{
    const int side = std::min(256, texture.rows);
    cv::Mat corner, dx, dy;
    texture(cv::Rect(0, 0, side, side)).convertTo(corner, CV_32F);
    cv::GaussianBlur(corner, corner, {0, 0}, 1.0);
    cv::Sobel(corner, dx, CV_32F, 1, 0, 3);
    cv::Sobel(corner, dy, CV_32F, 0, 1, 3);
    const double xx = cv::mean(dx.mul(dx))[0], yy = cv::mean(dy.mul(dy))[0], xy = cv::mean(dx.mul(dy))[0];
    if (xx + yy <= 0.0)
        return kCalmStrokeDegrees;
    return 0.5 * std::atan2(2.0 * xy, xx - yy) * 180.0 / CV_PI + 90.0;
}

// The tables depend only on the textures' pixels: each pair's part is made
// once per pair of texture contents (a level pair has at most 16 variant
// pairs, so this stays small) and kept for good.
Tables tablesFor(const cv::Mat* const (&textures)[8], double strokeContrast = 1.0)
{
    TextureSample samples[kLevels + 1]; // [0]: the paper
    samples[0] = sampleOf(nullptr);
    for (int level = 0; level < kLevels; ++level)
        samples[level + 1] = sampleOf(textures[level]);
    using Key = std::tuple<uint64_t, uint64_t, double>;
    // Never destroyed: a drawing may still be running on another thread while the process exits.
    static auto* const mutex = new std::mutex;
    static auto* const made = new std::map<Key, std::unique_ptr<PairSplits>>;
    static auto* const directions = new std::map<uint64_t, double>;
    Tables t;
    std::lock_guard lock(*mutex);
    for (int level = 0; level < kLevels; ++level) {
        auto found = directions->find(samples[level + 1].hash);
        if (found == directions->end())
            found = directions->emplace(samples[level + 1].hash, strongestDirection(*textures[level])).first;
        t.degrees[level] = found->second;
        t.mean[level] = static_cast<int>(std::lround(samples[level + 1].mean * 256.0));
    }
    for (int lighter = -1; lighter < kLevels - 1; ++lighter) {
        const TextureSample& light = samples[lighter + 1];
        const TextureSample& dark = samples[lighter + 2];
        auto& entry = (*made)[Key(light.hash * 31 ^ samples[kFamilyLevel + 1].hash, dark.hash, strokeContrast)];
        if (!entry)
            entry = std::make_unique<PairSplits>(
                makePairSplits(light, dark, samples[kFamilyLevel + 1], lighter, strokeContrast));
        for (int d = 0; d < 256; ++d) {
            if (splitFor(d).lighter == lighter)
                t.split[d] = (*entry)[d];
        }
    }
    return t;
}

// The lightest tones are eased towards the paper, so that most of a light
// area is paper and its strokes come in gradually as the tone darkens:
// none of this from kEaseFrom down, up to kEaseMost of the way to white.
constexpr double kEaseFrom = 185.0;
constexpr double kEaseTo = 235.0;
constexpr double kEaseMost = 0.9;

// Highlights are paper on any ground: from kHighlightFrom to kHighlightTo
// the ease a grain keeps back is given again (a water drop's glint, a
// star, the sheen on a board), so only the light tones below keep theirs.
constexpr double kHighlightFrom = 235.0;
constexpr double kHighlightTo = 250.0;

int towardsPaper(int d, int flatness = 255)
{
    const double x = std::clamp((d - kEaseFrom) / (kEaseTo - kEaseFrom), 0.0, 1.0);
    const double h = std::clamp((d - kHighlightFrom) / (kHighlightTo - kHighlightFrom), 0.0, 1.0);
    const double flat = std::max(flatness / 255.0, h * h * (3.0 - 2.0 * h));
    const double share = flatness >= 255 ? 1.0 : kGrainEase + (1.0 - kGrainEase) * flat;
    const double ease = kEaseMost * x * x * (3.0 - 2.0 * x) * share;
    return static_cast<int>(std::lround(d + (255 - d) * ease));
}

// The render reads the ease at this many steps of flatness (0..kFlatSteps).
constexpr int kFlatSteps = 16;

void checkTextures(const cv::Mat* const (&textures)[8])
{
    for (const cv::Mat* tx : textures) {
        FORM_ASSERT(tx != nullptr && tx->type() == CV_8UC1 && tx->rows == tx->cols && tx->rows > 0);
        FORM_ASSERT((tx->rows & (tx->rows - 1)) == 0);
    }
}

} // namespace

bool formHatchingTextures(const int variant[8], cv::Mat (&textures)[8])
{
    FORM_ASSERT(variant != nullptr);
    for (int level = 0; level < kLevels; ++level) {
        FORM_ASSERT(variant[level] >= 0 && variant[level] < 4);
        const PencilResource resource = pencilResource(level * 4 + variant[level]);
        const auto path = pathForResource(resource.name, resource.type);
        cv::Mat decoded = path.empty() ? cv::Mat() : decodeResourceFile(path, resource.colour);
        if (decoded.empty()) {
            logLine("*** drawFormHatching - cannot load resource \"" + resource.name + "." + resource.type + "\"");
            return false;
        }
        if (decoded.channels() != 1)
            cv::cvtColor(decoded, decoded, cv::COLOR_BGR2GRAY);
        textures[level] = decoded;
    }
    return true;
}

double screenTexelsPerPixel(cv::Size size)
{
    FORM_ASSERT(size.width > 0 && size.height > 0);
    return 1024.0 / std::max(size.width, size.height);
}

double enlargedStrokeContrast(double texelsPerPixel)
{
    FORM_ASSERT(texelsPerPixel > 0.0);
    // Linear in the enlargement 1 / texelsPerPixel, from 4/3 to 2.
    const double x = std::clamp((1.0 / texelsPerPixel - 4.0 / 3.0) / (2.0 - 4.0 / 3.0), 0.0, 1.0);
    return 1.0 + x * (kPrintStrokeContrast - 1.0);
}

bool enlargedAngleContrast(double texelsPerPixel) { return enlargedStrokeContrast(texelsPerPixel) > 1.0; }

int easedTowardsPaper(int d)
{
    FORM_ASSERT(d >= 0 && d <= 255);
    return towardsPaper(d);
}

double drawnGreyFor(int d)
{
    FORM_ASSERT(d >= 0 && d <= 255);
    return wantedGrey(towardsPaper(d), 1.0);
}

double drawnGreyFor(int d, float brightness) { return drawnGreyFor(d, brightness, 255); }

int easedTowardsPaper(int d, int flatness)
{
    FORM_ASSERT(d >= 0 && d <= 255 && flatness >= 0 && flatness <= 255);
    return towardsPaper(d, flatness);
}

double drawnGreyFor(int d, float brightness, int flatness)
{
    FORM_ASSERT(d >= 0 && d <= 255 && flatness >= 0 && flatness <= 255);
    FORM_ASSERT(brightness >= -0.6f - 1e-4f && brightness <= 1.6f + 1e-4f);
    // As the render reads it: flatness to the nearest of its steps.
    const int step = (flatness * kFlatSteps + 127) / 255;
    return wantedGrey(towardsPaper(d, step * 255 / kFlatSteps), brightnessScale(brightness));
}

std::shared_ptr<const FormHatchingTables> formHatchingTables(const cv::Mat* const (&textures)[8])
{
    checkTextures(textures);
    return std::make_shared<const FormHatchingTables>(tablesFor(textures));
}

std::shared_ptr<const FormHatchingTables> formHatchingTables(const cv::Mat* const (&textures)[8],
                                                             double strokeContrast)
{
    checkTextures(textures);
    FORM_ASSERT(strokeContrast >= 1.0 && strokeContrast <= 3.0);
    return std::make_shared<const FormHatchingTables>(tablesFor(textures, strokeContrast));
}

void drawFormHatching(const cv::Mat* const (&textures)[8], const cv::Mat& tone, const cv::Mat& field,
                      const cv::Mat& outline, const FormHatchingPara& para, cv::Mat& output)
{
    checkTextures(textures);
    drawFormHatching(textures, tablesFor(textures), tone, field, outline, para, output);
}

void drawFormHatching(const cv::Mat* const (&textures)[8], const FormHatchingTables& tables, const cv::Mat& tone,
                      const cv::Mat& field, const cv::Mat& outline, const FormHatchingPara& para, cv::Mat& output)
{
    drawFormHatching(textures, tables, tone, field, outline, cv::Mat(), para, output);
}

void drawFormHatching(const cv::Mat* const (&textures)[8], const FormHatchingTables& tables, const cv::Mat& tone,
                      const cv::Mat& field, const cv::Mat& outline, const cv::Mat& flatness,
                      const FormHatchingPara& para, cv::Mat& output)
{
    checkTextures(textures);
    FORM_ASSERT(tone.depth() == CV_8U && tone.channels() != 2 && tone.channels() <= 4 && !tone.empty());
    FORM_ASSERT(field.type() == CV_8UC1 && field.size() == tone.size());
    FORM_ASSERT(outline.empty() || (outline.type() == CV_8UC1 && outline.size() == tone.size()));
    FORM_ASSERT(flatness.empty() || (flatness.type() == CV_8UC1 && flatness.size() == tone.size()));
    FORM_ASSERT(output.depth() == CV_8U && output.channels() >= 3 && output.size() == tone.size());
    FORM_ASSERT(para.outline >= 0 && para.outline <= 100);
    FORM_ASSERT(para.texelsPerPixel > 0.0 && para.origin.x >= 0 && para.origin.y >= 0);
    FORM_ASSERT(para.adj_brightness >= -0.6f - 1e-4f && para.adj_brightness <= 1.6f + 1e-4f);

    // The brightness first, then the ease towards the paper at each step of
    // the photo's flatness (the last step: the whole ease).
    uint8_t bright[256];
    brightnessCurve(para.adj_brightness, bright);
    std::array<std::array<uint8_t, 256>, kFlatSteps + 1> curves{};
    for (int q = 0; q <= kFlatSteps; ++q) {
        for (int d = 0; d < 256; ++d)
            curves[q][d] = static_cast<uint8_t>(towardsPaper(bright[d], q * 255 / kFlatSteps));
    }
    std::array<uint8_t, 256> stepOf{};
    for (int v = 0; v < 256; ++v)
        stepOf[v] = static_cast<uint8_t>((v * kFlatSteps + 127) / 255);
    const std::vector<uint8_t> flatRow(flatness.empty() ? static_cast<size_t>(tone.cols) : 0, 255);

    // Each field value's two neighbouring angles and the weight of the
    // second; angle kAngles is half a turn, the texture point-reflected.
    struct Turn {
        int first;
        int weight; // 0..256
    };
    std::array<std::array<Turn, 256>, kLevels> turn{};
    for (int level = 0; level < kLevels; ++level) {
        for (int v = 0; v < 256; ++v) {
            double steps = (v * kFieldDegreesPerStep - tables.degrees[level]) / (180.0 / kAngles);
            steps = std::fmod(steps, static_cast<double>(kAngles));
            if (steps < 0)
                steps += kAngles;
            const int first = std::min(kAngles - 1, static_cast<int>(steps));
            turn[level][v] = {first, static_cast<int>(std::lround((steps - first) * 256.0))};
        }
    }
    // Texture coordinates (16.16 fixed) of output pixel (x, y) at angle k:
    // u = ux x + uy y, v = vx x + vy y: the texture turned by k steps. Only
    // the bits from 16 up to the texture's side matter, so they are kept
    // modulo 2^32, where the wrap-around drops only bits above them.
    struct Axis {
        uint32_t ux, uy, vx, vy;
    };
    std::array<Axis, kAngles + 1> axis{};
    for (int k = 0; k <= kAngles; ++k) {
        const double a = k * CV_PI / kAngles;
        const double s = para.texelsPerPixel * 65536.0;
        // Sampling at R(-a) p turns the texture's strokes by +a.
        axis[k] = {static_cast<uint32_t>(std::llround(std::cos(a) * s)),
                   static_cast<uint32_t>(std::llround(std::sin(a) * s)),
                   static_cast<uint32_t>(std::llround(-std::sin(a) * s)),
                   static_cast<uint32_t>(std::llround(std::cos(a) * s))};
    }

    const std::array<uint16_t, 256> factor = outlineFactors(para.outline);
    const bool outlined = !outline.empty() && para.outline > 0;
    const int cn = output.channels();
    const int tcn = tone.channels();
    const int side = textures[0]->rows;
    // All the textures have one side: the coordinates wrap with one mask.
    for (const cv::Mat* tx : textures)
        FORM_ASSERT(tx->rows == side);
    const uint32_t mask = static_cast<uint32_t>(side - 1);
    const uint8_t* texels[kLevels];
    size_t steps[kLevels];
    for (int level = 0; level < kLevels; ++level) {
        texels[level] = textures[level]->ptr<uint8_t>();
        steps[level] = textures[level]->step[0];
    }
    // Per drawing tone: the split with the paper's "level" taken as level 0
    // at weight 0; a lighter level of weight 0 is not read, which saves reads
    // over light areas.
    // What the tables ask for, mean + contrast * (the levels' blend - its
    // mean) + stroke * (the family - its mean), is linear in the texels: each
    // tone's three weights and one offset, so a pixel costs what a plain
    // blend of two levels does. The family's strokes sit at the same place as
    // level 3's (the same texture, turned alike): where level 3 is one of the
    // two levels, its weight takes the family's and no more texels are read.
    struct Pair {
        int lighter, darker, lightWeight, darkWeight, strokeWeight, offset, floor, gain;
        bool paper;
    };
    std::array<Pair, 256> pairs{};
    const double scale = brightnessScale(para.adj_brightness);
    for (int d = 0; d < 256; ++d) {
        const ToneSplit& s = tables.split[d];
        const int lighter = std::max<int>(s.lighter, 0), darker = s.lighter + 1;
        // Pressed harder than the blend's own mean: darker, and the strokes'
        // deviations in proportion, so that none is clipped.
        double mean = s.mean, relative = 1.0;
        const double wanted = 255.0 - wantedGrey(d, scale), own = s.mean / 256.0;
        if (wanted > own) {
            relative = std::clamp((255.0 - wanted - kPressBase) / (255.0 - own - kPressBase), 0.0, 1.0);
            mean = wanted * 256.0;
        }
        const double contrast = relative * s.contrast / 256.0;
        double light = s.lighter < 0 ? 0.0 : contrast * (256 - s.weight), dark = contrast * s.weight,
               stroke = relative * s.stroke;
        const double offset = mean - (light * tables.mean[lighter] + dark * tables.mean[darker] +
                                      stroke * tables.mean[kFamilyLevel]) / 256.0;
        if (lighter == kFamilyLevel && s.lighter >= 0)
            light += stroke, stroke = 0.0;
        else if (darker == kFamilyLevel)
            dark += stroke, stroke = 0.0;
        pairs[d] = {lighter,
                    darker,
                    static_cast<int>(std::lround(light)),
                    static_cast<int>(std::lround(dark)),
                    static_cast<int>(std::lround(stroke)),
                    static_cast<int>(std::lround(offset)),
                    s.floor,
                    s.gain,
                    s.lighter < 0 && s.weight == 0};
    }

    // A blend of two unrelated copies by weight w has sqrt(w^2 + (1-w)^2) of
    // one copy's contrast about the mean: what scales it back (* 256).
    std::array<int, 257> restore{};
    for (int w = 0; w <= 256; ++w) {
        const double a = w / 256.0;
        restore[w] = static_cast<int>(std::lround(256.0 / std::sqrt(a * a + (1.0 - a) * (1.0 - a))));
    }

    // The choice is made once, outside the pixels: a flag read through the
    // parameters inside the loop is read again after every byte written.
    auto drawRows = [&](auto fullContrast) {
        cv::parallel_for_(cv::Range(0, tone.rows), [&](const cv::Range& rows) {
            // Each angle's coordinates at the row's first pixel, rounding included.
            uint32_t rowU[kAngles + 1], rowV[kAngles + 1];
            for (int r = rows.start; r < rows.end; ++r) {
                const uint8_t* t = tone.ptr<uint8_t>(r);
                const uint8_t* f = field.ptr<uint8_t>(r);
                const uint8_t* o = outlined ? outline.ptr<uint8_t>(r) : nullptr;
                const uint8_t* flat = flatness.empty() ? flatRow.data() : flatness.ptr<uint8_t>(r);
                uint8_t* out = output.ptr<uint8_t>(r);
                const auto x0 = static_cast<uint32_t>(para.origin.x);
                const auto y = static_cast<uint32_t>(r + para.origin.y);
                for (int k = 0; k <= kAngles; ++k) {
                    rowU[k] = axis[k].ux * x0 + axis[k].uy * y + 32768u;
                    rowV[k] = axis[k].vx * x0 + axis[k].vy * y + 32768u;
                }
                for (int c = 0; c < tone.cols; ++c, out += cn) {
                    const uint8_t* here = t + c * tcn;
                    const uint8_t* curve = curves[stepOf[flat[c]]].data();
                    const Pair& s = pairs[tcn == 4 ? std::min(curve[here[0]], here[3]) : curve[here[0]]];
                    int grey = 255;
                    if (!s.paper) {
                        const auto x = static_cast<uint32_t>(c);
                        // darkness * 256: a level at its two angles, by weight.
                        auto level = [&](int l, int levelWeight) {
                            const Turn& tn = turn[l][f[c]];
                            const uint8_t* tx = texels[l];
                            const size_t step = steps[l];
                            const int k = tn.first;
                            const uint32_t u0 = ((rowU[k] + axis[k].ux * x) >> 16) & mask;
                            const uint32_t v0 = ((rowV[k] + axis[k].vx * x) >> 16) & mask;
                            const uint32_t u1 = ((rowU[k + 1] + axis[k + 1].ux * x) >> 16) & mask;
                            const uint32_t v1 = ((rowV[k + 1] + axis[k + 1].vx * x) >> 16) & mask;
                            int texel = (255 - tx[v0 * step + u0]) * (256 - tn.weight) +
                                        (255 - tx[v1 * step + u1]) * tn.weight;
                            if constexpr (decltype(fullContrast)::value)
                                texel = tables.mean[l] + (((texel - tables.mean[l]) * restore[tn.weight]) >> 8);
                            return texel * levelWeight;
                        };
                        int sum = level(s.darker, s.darkWeight);
                        if (s.lightWeight > 0)
                            sum += level(s.lighter, s.lightWeight);
                        if (s.strokeWeight > 0)
                            sum += level(kFamilyLevel, s.strokeWeight);
                        const int blended = s.offset + (sum >> 8);
                        const int above = std::max(0, (blended >> 4) - s.floor);
                        grey = 255 - std::min(static_cast<int>(kMaxDarkness), (above * s.gain + 2048) >> 12);
                    }
                    if (outlined)
                        grey = (grey * factor[o[c]] + 127) / 255;
                    out[0] = out[1] = out[2] = static_cast<uint8_t>(grey);
                    for (int k = 3; k < cn; ++k)
                        out[k] = 255;
                }
            }
        });
    };
    if (para.fullAngleContrast)
        drawRows(std::true_type{});
    else
        drawRows(std::false_type{});
}

} // namespace strakel
