#include "Source/HatchingTone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "Source/HatchingLevels.h"
#include "Source/Precondition.h"
#include "Source/Strakel.h"

#define TONE_ASSERT(cond) STRAKEL_PRECONDITION(cond, #cond, "Source/HatchingTone")

namespace strakel {

namespace {

constexpr int kLevels = kHatchingLevels;

// The dither: noise without its coarse part (so two levels mix evenly, with
// no clumps that read as flecks or blotches), drawn out into short streaks
// along the lightest levels' hatching direction, and turned into evenly
// spread values 0..255 by rank so that a share t of any area's pixels falls
// below 256 t.
constexpr float kCoarseSigma = 1.0f;   // what is taken out: the noise blurred this much
constexpr int kStreak = 2;             // half the length of a streak, pixels
constexpr double kStreakAngle = -58.0; // the lightest levels' hatching direction
constexpr int kTile = 512;             // wraps around; larger than any stroke
constexpr uint64_t kSeed = 0x70e9a17;

const cv::Mat& ditherTile()
{
    static const cv::Mat tile = [] {
        cv::Mat noise(kTile, kTile, CV_32F);
        cv::RNG rng(kSeed);
        rng.fill(noise, cv::RNG::NORMAL, 0.0, 1.0);
        {
            constexpr int pad = 8;
            cv::Mat wrapped, coarse;
            cv::copyMakeBorder(noise, wrapped, pad, pad, pad, pad, cv::BORDER_WRAP);
            cv::GaussianBlur(wrapped, coarse, {0, 0}, kCoarseSigma);
            noise -= coarse(cv::Rect(pad, pad, kTile, kTile));
        }
        cv::Mat padded;
        cv::copyMakeBorder(noise, padded, kStreak, kStreak, kStreak, kStreak, cv::BORDER_WRAP);

        cv::Mat streak = cv::Mat::zeros(2 * kStreak + 1, 2 * kStreak + 1, CV_32F);
        const double a = kStreakAngle * CV_PI / 180.0;
        const cv::Point along(static_cast<int>(std::lround(kStreak * std::cos(a))),
                              static_cast<int>(std::lround(kStreak * std::sin(a))));
        const cv::Point centre(kStreak, kStreak);
        cv::line(streak, centre - along, centre + along, cv::Scalar(1.0), 1, cv::LINE_AA);
        cv::Mat streaked;
        cv::filter2D(padded, streaked, CV_32F, streak, {-1, -1}, 0, cv::BORDER_CONSTANT);
        const cv::Mat inner = streaked(cv::Rect(kStreak, kStreak, kTile, kTile)).clone();

        std::vector<std::pair<float, int>> ranked(static_cast<size_t>(kTile) * kTile);
        const auto* values = inner.ptr<float>();
        for (size_t i = 0; i < ranked.size(); ++i)
            ranked[i] = {values[i], static_cast<int>(i)};
        std::sort(ranked.begin(), ranked.end());
        cv::Mat out(kTile, kTile, CV_8UC1);
        for (size_t rank = 0; rank < ranked.size(); ++rank)
            out.data[ranked[rank].second] = static_cast<uint8_t>(rank * 256 / ranked.size());
        return out;
    }();
    return tile;
}

// Level L's band of render tones, [low, high).
int bandHigh(int level) { return kLevelBounds[std::clamp(kLevels - 1 - level, 0, kLevels - 1)]; }
int bandLow(int level) { return level >= kLevels - 1 ? 0 : bandHigh(level + 1); }

// Below this photo grey the darks are eased onto the darkest level's graphite.
constexpr double kDarkKnee = 2.5 * kLevelMeanGrey[kLevels - 1];

int computeDrawingTone(int grey)
{
    const double darkest = kLevelMeanGrey[kLevels - 1];
    const double p = grey;
    if (p >= kDarkKnee)
        return grey;
    // p + darkest (1 - p/knee)^2: darkest at 0, the photo's own tone from the
    // knee on, rising all the way (its slope at 0 is 1 - 2 darkest / knee).
    const double ease = 1.0 - p / kDarkKnee;
    return static_cast<int>(std::lround(p + darkest * ease * ease));
}

int computeRenderTone(int d, int dither)
{
    const double* m = kLevelMeanGrey;
    if (d >= m[0]) {
        // Level 0 alone; white stays white.
        const double f = (d - m[0]) / (255.0 - m[0]);
        return bandLow(0) + static_cast<int>(std::lround(f * (bandHigh(0) - 1 - bandLow(0))));
    }
    if (d <= m[kLevels - 1]) {
        // The darkest level alone, in the lower half of its band.
        const double f = d / m[kLevels - 1];
        return static_cast<int>(std::lround(f * (bandHigh(kLevels - 1) - 1) / 2.0));
    }
    int level = 0;
    while (!(d < m[level] && d >= m[level + 1]))
        ++level;
    // A share t of the pixels takes the darker level; each side's tones
    // spread over half its band, so that brightness moves the mix smoothly.
    const double t = (m[level] - d) / (m[level] - m[level + 1]);
    const double u = (dither + 0.5) / 256.0;
    const int bound = bandLow(level); // the lighter level starts here
    if (u < t) {
        const double reach = (bandHigh(level + 1) - bandLow(level + 1)) / 2.0 - 1.0;
        const int v = bound - 1 - static_cast<int>((t - u) / t * reach);
        return std::max(v, bandLow(level + 1));
    }
    const double reach = (bandHigh(level) - bandLow(level)) / 2.0 - 1.0;
    const int v = bound + static_cast<int>((u - t) / (1.0 - t) * reach);
    return std::min(v, bandHigh(level) - 1);
}

// The lift towards paper: from this photo grey on it grows, full from
// kLiftFull; full lift takes kPaperLift of the way to white where the
// photo's local deviation is 0, none from kRoughDeviation grey levels on.
constexpr int kLiftFrom = 160;
constexpr int kLiftFull = 210;
constexpr float kPaperLift = 0.3f;
constexpr float kRoughDeviation = 5.0f; // mean absolute deviation, about 0.8 of the standard one

// The eraser along thin light lines. The Sobel responses of the 8-bit grey
// blurred by kRidgeSigma: a one-pixel line 40 grey levels above its ground
// curves by about 60 across itself; an edge's curvature stays below half
// its slope.
constexpr double kRidgeSigma = 1.0;
constexpr float kRidgeFrom = 15.0f;  // below: no line
constexpr float kRidgeFull = 60.0f;  // from here: the whole lift
constexpr float kSlopeWeight = 0.5f; // an edge's slope outweighs its curvature
constexpr float kEraser = 0.9f;      // of the way to the paper at the whole lift

struct Tables {
    std::array<uint8_t, 256> drawingTone{};
    std::array<std::array<uint8_t, 256>, 256> paperLift{};  // [photo grey][flatness]
    std::array<std::array<uint8_t, 256>, 256> renderTone{}; // [drawing tone][dither]
};

const Tables& tables()
{
    static const Tables t = [] {
        Tables made;
        for (int g = 0; g < 256; ++g) {
            made.drawingTone[g] = static_cast<uint8_t>(std::clamp(computeDrawingTone(g), 0, 255));
            const float light = std::clamp(static_cast<float>(g - kLiftFrom) / (kLiftFull - kLiftFrom), 0.0f, 1.0f);
            for (int flat = 0; flat < 256; ++flat) {
                const float lift = kPaperLift * light * (flat / 255.0f) * (255 - made.drawingTone[g]);
                made.paperLift[g][flat] = static_cast<uint8_t>(lift + 0.5f);
            }
        }
        for (int d = 0; d < 256; ++d) {
            for (int u = 0; u < 256; ++u)
                made.renderTone[d][u] = static_cast<uint8_t>(std::clamp(computeRenderTone(d, u), 0, 255));
        }
        return made;
    }();
    return t;
}

} // namespace

int drawingToneFor(int photoGrey, int flatness)
{
    TONE_ASSERT(photoGrey >= 0 && photoGrey <= 255 && flatness >= 0 && flatness <= 255);
    const Tables& t = tables();
    return t.drawingTone[photoGrey] + (photoGrey > kLiftFrom ? t.paperLift[photoGrey][flatness] : 0);
}

int renderToneFor(int drawingTone, int dither)
{
    TONE_ASSERT(drawingTone >= 0 && drawingTone <= 255 && dither >= 0 && dither <= 255);
    return tables().renderTone[drawingTone][dither];
}

void hatchingTone(const cv::Mat& photo, cv::Mat& tone) { hatchingTone(photo, tone, cv::Point(0, 0)); }

void hatchingTone(const cv::Mat& photo, cv::Mat& tone, cv::Point ditherOrigin)
{
    TONE_ASSERT(ditherOrigin.x >= 0 && ditherOrigin.y >= 0);
    TONE_ASSERT(!photo.empty() && (photo.type() == CV_8UC3 || photo.type() == CV_8UC4));
    TONE_ASSERT(tone.type() == photo.type() && tone.rows == photo.rows && tone.cols == photo.cols);
    drawingTone(photo, tone);
    splitTone(tone, tone, 0.0f, ditherOrigin);
}

void drawingTone(const cv::Mat& photo, cv::Mat& tone)
{
    TONE_ASSERT(!photo.empty() && (photo.type() == CV_8UC3 || photo.type() == CV_8UC4));
    TONE_ASSERT(tone.type() == photo.type() && tone.rows == photo.rows && tone.cols == photo.cols);
    // The render's own luma (premultiplied, as it reads the result).
    cv::Mat grey;
    cv::cvtColor(photo, grey, photo.channels() == 4 ? cv::COLOR_RGBA2GRAY : cv::COLOR_RGB2GRAY);

    const int rows = photo.rows, cols = photo.cols;
    // Light, smooth areas (skies, soft backgrounds) are lifted towards the
    // paper, so that they get fewer and fainter strokes, as an artist leaves
    // them: by how smooth the photo is around the pixel (its mean absolute
    // deviation from the local mean, pooled) and how light. Both vary
    // smoothly, so the lift makes no bands. 8-bit filters: this runs on
    // every photo, in the job the user waits for.
    cv::Mat flatness;
    {
        cv::Mat mean, deviation;
        cv::blur(grey, mean, {7, 7});
        cv::absdiff(grey, mean, deviation);
        cv::blur(deviation, deviation, {9, 9});
        deviation.convertTo(flatness, CV_8U, -255.0 / kRoughDeviation, 255.0); // 255 = flat
    }
    // Thin light lines on a darker ground (whiskers, a lattice, lettering):
    // the hatching is lifted along them, like an eraser stroke. A bright
    // ridge curves down steeply across itself (the Hessian's most negative
    // eigenvalue) where the slope is small; an edge has the slope, a flat
    // area neither, so neither gets a line the photo does not have.
    cv::Mat smooth, dxx, dyy, dxy, dx, dy;
    cv::GaussianBlur(grey, smooth, {5, 5}, kRidgeSigma);
    cv::Sobel(smooth, dxx, CV_16S, 2, 0, 3);
    cv::Sobel(smooth, dyy, CV_16S, 0, 2, 3);
    cv::Sobel(smooth, dxy, CV_16S, 1, 1, 3);
    cv::Sobel(smooth, dx, CV_16S, 1, 0, 3);
    cv::Sobel(smooth, dy, CV_16S, 0, 1, 3);
    const Tables& t = tables();
    const int cn = photo.channels();
    cv::parallel_for_(cv::Range(0, rows), [&](const cv::Range& band) {
        for (int r = band.start; r < band.end; ++r) {
            const uint8_t* in = photo.ptr<uint8_t>(r);
            const uint8_t* g = grey.ptr<uint8_t>(r);
            const uint8_t* flat = flatness.ptr<uint8_t>(r);
            const int16_t* xx = dxx.ptr<int16_t>(r);
            const int16_t* yy = dyy.ptr<int16_t>(r);
            const int16_t* xy = dxy.ptr<int16_t>(r);
            const int16_t* gx = dx.ptr<int16_t>(r);
            const int16_t* gy = dy.ptr<int16_t>(r);
            uint8_t* out = tone.ptr<uint8_t>(r);
            for (int c = 0; c < cols; ++c, in += cn, out += cn) {
                const int alpha = cn == 4 ? in[3] : 255;
                int d = t.drawingTone[g[c]];
                if (g[c] > kLiftFrom)
                    d += t.paperLift[g[c]][flat[c]];
                // The cheap test first: a ridge needs a negative Laplacian.
                if (xx[c] + yy[c] < -kRidgeFrom) {
                    const float half = 0.5f * (xx[c] - yy[c]);
                    const float across = -(0.5f * (xx[c] + yy[c]) - std::sqrt(half * half + float(xy[c]) * xy[c]));
                    const float slope = std::sqrt(float(gx[c]) * gx[c] + float(gy[c]) * gy[c]);
                    const float ridge = across - kSlopeWeight * slope;
                    if (ridge > kRidgeFrom) {
                        const float e = std::min(1.0f, (ridge - kRidgeFrom) / (kRidgeFull - kRidgeFrom));
                        d += static_cast<int>(kEraser * e * (255 - d) + 0.5f);
                    }
                }
                out[0] = out[1] = out[2] = static_cast<uint8_t>(std::min(d, 255));
                if (cn == 4)
                    out[3] = static_cast<uint8_t>(alpha);
            }
        }
    });
}


namespace {

// The grain is measured on the photo reduced kGrainReduce times from the
// tuned size (so a clear sky's noise averages out and the measure is cheap):
// its departure from the mean over kGrainWindow reduced pixels, as an rms
// over kGrainWindow, and the least of that over kGrainWindow (an edge's
// departure is a narrow band, which the least drops, while a grain fills
// the window). Flat up to kFlatBelow grey levels (clear skies and soft
// clouds, 0.2 to 0.5), grain from kGrainFrom (weathered boards, even where
// they are out of focus, about 1 to 2; sand, fabric, fur more).
constexpr int kGrainReduce = 2;
constexpr int kGrainMean = 3;
constexpr int kGrainWindow = 9;
constexpr float kFlatBelow = 0.7f;
constexpr float kGrainFrom = 2.0f;

} // namespace

void paperFlatness(const cv::Mat& photo, cv::Mat& flatness)
{
    TONE_ASSERT(!photo.empty() && (photo.type() == CV_8UC3 || photo.type() == CV_8UC4));
    TONE_ASSERT(flatness.type() == CV_8UC1 && flatness.rows == photo.rows && flatness.cols == photo.cols);
    const double f = std::min(1.0, static_cast<double>(kFlatnessSide) / std::max(photo.rows, photo.cols)) / kGrainReduce;
    const cv::Size reduced(std::max(1, static_cast<int>(std::lround(photo.cols * f))),
                           std::max(1, static_cast<int>(std::lround(photo.rows * f))));
    cv::Mat grey, small, mean;
    cv::cvtColor(photo, grey, photo.channels() == 4 ? cv::COLOR_RGBA2GRAY : cv::COLOR_RGB2GRAY);
    grey.convertTo(grey, CV_32F);
    cv::resize(grey, small, reduced, 0, 0, cv::INTER_AREA);
    const cv::Size window(kGrainWindow, kGrainWindow);
    cv::blur(small, mean, {kGrainMean, kGrainMean});
    small -= mean;
    cv::multiply(small, small, small);
    cv::blur(small, small, window);
    cv::erode(small, small, cv::getStructuringElement(cv::MORPH_RECT, window));
    cv::sqrt(cv::max(small, 0.0f), small);
    // 255 up to kFlatBelow, 0 from kGrainFrom, linear in the rms between.
    small.convertTo(small, CV_8U, -255.0 / (kGrainFrom - kFlatBelow), 255.0 * kGrainFrom / (kGrainFrom - kFlatBelow));
    cv::resize(small, flatness, flatness.size(), 0, 0, cv::INTER_LINEAR);
}

void splitTone(const cv::Mat& drawing, cv::Mat& tone, float brightness, cv::Point ditherOrigin)
{
    TONE_ASSERT(ditherOrigin.x >= 0 && ditherOrigin.y >= 0);
    TONE_ASSERT(!drawing.empty() && (drawing.type() == CV_8UC3 || drawing.type() == CV_8UC4));
    TONE_ASSERT(tone.type() == drawing.type() && tone.rows == drawing.rows && tone.cols == drawing.cols);

    // The brightness curve acts on the wanted tone, before the split: on the
    // two level means of a split it would turn every mix into one level.
    uint8_t bright[256];
    brightnessCurve(brightness, bright);

    const cv::Mat& tile = ditherTile();
    const Tables& t = tables();
    const int cn = drawing.channels();
    const int cols = drawing.cols;
    cv::parallel_for_(cv::Range(0, drawing.rows), [&](const cv::Range& band) {
        for (int r = band.start; r < band.end; ++r) {
            const uint8_t* in = drawing.ptr<uint8_t>(r);
            const uint8_t* dither = tile.ptr<uint8_t>((r + ditherOrigin.y) % kTile);
            uint8_t* out = tone.ptr<uint8_t>(r);
            for (int c = 0; c < cols; ++c, in += cn, out += cn) {
                const int alpha = cn == 4 ? in[3] : 255;
                const int v = std::min<int>(t.renderTone[bright[in[0]]][dither[(c + ditherOrigin.x) % kTile]], alpha);
                out[0] = out[1] = out[2] = static_cast<uint8_t>(v);
                if (cn == 4)
                    out[3] = static_cast<uint8_t>(alpha);
            }
        }
    });
}

} // namespace strakel
