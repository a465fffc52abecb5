#include "Source/ColourTone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "Source/Precondition.h"

#define COLOUR_ASSERT(cond) STRAKEL_PRECONDITION(cond, #cond, "Source/ColourTone")

namespace strakel {

namespace {

constexpr int kTunedSide = 1024;

// Apparent lightness after Fairchild and Pirrotta (1991), in CIELAB:
// L** = L* + (2.5 - 0.025 L*) (0.116 |sin((h - 90 deg) / 2)| + 0.085) C*.
// Chroma below kNeutral counts as grey: the 8-bit conversion's rounding
// leaves a grey photo's a* and b* a unit off zero here and there.
constexpr float kNeutral = 1.5f;
constexpr float kGreyPerLstar = 2.55f; // grey levels per unit of L*
// Only this share of the local excess is drawn: the full estimate would
// turn a pure blue as light as a mid-grey, which reads as a hole.
constexpr float kStrength = 0.9f;
constexpr float kInnerSigma = 1.5f;   // the colours' own grain smoothed away
constexpr float kSurroundSigma = 12.f; // how far from a boundary the offset reaches
constexpr float kGreyContrast = 5.f;   // a grey band this strong halves the offset
constexpr int kSurroundReduction = 4;  // the surround is smooth: blurred at a quarter size

// The contour: the colour's slope (Delta E ab per pixel, after a blur of
// kLineSigma) less kGreyWeight times the lightness's slope (L* per pixel),
// so an edge the grey already draws gets no line. JPEG's chroma noise stays
// below kLineFrom.
constexpr float kLineSigma = 1.0f;
constexpr float kGreyWeight = 4.0f;
constexpr float kLineFrom = 4.0f;
constexpr float kLineFull = 12.0f;
constexpr float kLineDepth = 40.0f; // grey levels at full strength
constexpr int kLineFromSquared = static_cast<int>(64 * kLineFrom * kLineFrom); // eight times the slope, squared

// CIELAB from sRGB (D65), as 8-bit L* * 255 / 100, a* + 128, b* + 128, by
// tables of our own: OpenCV's conversion builds its tables on first use, at
// some 75 ms a process, more than the whole offset costs.
constexpr int kCubeSteps = 4096; // f(t) = t^(1/3) sampled over t in [0, kCubeTop]
constexpr float kCubeTop = 1.125f;

struct Tables {
    std::vector<float> excess;          // [a * 256 + b]: (0.116 |sin((h - 90) / 2)| + 0.085) C*
    std::array<float, 256> lightness{}; // [L]: (2.5 - 0.025 L*) in grey levels
    std::array<float, 256> linear{};    // sRGB byte to linear light
    std::vector<float> cube;            // CIELAB's f(t), kCubeSteps + 2 samples
};

const Tables& tables()
{
    static const Tables t = [] {
        Tables made;
        made.excess.resize(256 * 256);
        for (int a = 0; a < 256; ++a) {
            for (int b = 0; b < 256; ++b) {
                const double da = a - 128.0, db = b - 128.0;
                const double chroma = std::max(0.0, std::hypot(da, db) - kNeutral);
                const double hue = std::atan2(db, da); // radians
                const double weight = 0.116 * std::abs(std::sin((hue - CV_PI / 2.0) / 2.0)) + 0.085;
                made.excess[static_cast<size_t>(a * 256 + b)] = static_cast<float>(weight * chroma);
            }
        }
        for (int l = 0; l < 256; ++l) {
            const double lstar = l * 100.0 / 255.0;
            made.lightness[static_cast<size_t>(l)] = static_cast<float>((2.5 - 0.025 * lstar) * kGreyPerLstar);
            const double v = l / 255.0;
            made.linear[static_cast<size_t>(l)] =
                static_cast<float>(v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        made.cube.resize(kCubeSteps + 2);
        for (int i = 0; i < kCubeSteps + 2; ++i) {
            const double t = static_cast<double>(i) * kCubeTop / kCubeSteps;
            made.cube[static_cast<size_t>(i)] =
                static_cast<float>(t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0);
        }
        return made;
    }();
    return t;
}

float smoothstep(float x)
{
    const float t = std::clamp(x, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float cubeOf(const Tables& t, float v)
{
    const float at = std::clamp(v, 0.0f, kCubeTop) * (kCubeSteps / kCubeTop);
    const int i = static_cast<int>(at);
    const float* c = t.cube.data() + i;
    return c[0] + (at - static_cast<float>(i)) * (c[1] - c[0]);
}

// One R,G,B pixel to 8-bit CIELAB (see Tables).
void toLab(const Tables& t, const uint8_t* rgb, uint8_t* lab)
{
    const float r = t.linear[rgb[0]], g = t.linear[rgb[1]], b = t.linear[rgb[2]];
    const float fx = cubeOf(t, (0.4124564f * r + 0.3575761f * g + 0.1804375f * b) / 0.95047f);
    const float fy = cubeOf(t, 0.2126729f * r + 0.7151522f * g + 0.0721750f * b);
    const float fz = cubeOf(t, (0.0193339f * r + 0.1191920f * g + 0.9503041f * b) / 1.08883f);
    const float l = (116.0f * fy - 16.0f) * (255.0f / 100.0f);
    lab[0] = static_cast<uint8_t>(std::clamp(cvRound(l), 0, 255));
    lab[1] = static_cast<uint8_t>(std::clamp(cvRound(500.0f * (fx - fy)) + 128, 0, 255));
    lab[2] = static_cast<uint8_t>(std::clamp(cvRound(200.0f * (fy - fz)) + 128, 0, 255));
}

// Where cv::resize's bilinear enlargement from `from` to `to` samples: the
// lower source index and the weight of the next one, per destination index.
void bilinearTaps(int from, int to, std::vector<int>& index, std::vector<float>& weight)
{
    index.resize(static_cast<size_t>(to));
    weight.resize(static_cast<size_t>(to));
    const float scale = static_cast<float>(from) / to;
    for (int i = 0; i < to; ++i) {
        const float at = std::clamp((i + 0.5f) * scale - 0.5f, 0.0f, static_cast<float>(from - 1));
        const int low = std::min(static_cast<int>(at), std::max(0, from - 2));
        index[static_cast<size_t>(i)] = low;
        weight[static_cast<size_t>(i)] = from > 1 ? at - low : 0.0f;
    }
}

// The offset of a photo at most kTunedSide pixels long. rgb: CV_8UC3.
// Few and small planes: on these machines fresh memory costs more to fault
// in than the filters cost to run.
void offsetAtTunedSize(const cv::Mat& rgb, cv::Mat& offset)
{
    const int rows = rgb.rows, cols = rgb.cols;
    cv::Mat lab(rows, cols, CV_8UC3), luma;
    cv::cvtColor(rgb, luma, cv::COLOR_RGB2GRAY); // the grey the drawing tone follows

    // The excess of every pixel, in sixteenths of a grey level; the luma
    // takes the place of L* in `lab`, whose slopes the contour compares.
    constexpr float kFixed = 16.0f;
    const Tables& t = tables();
    cv::Mat excess(rows, cols, CV_16UC1);
    cv::parallel_for_(cv::Range(0, rows), [&](const cv::Range& band) {
        for (int r = band.start; r < band.end; ++r) {
            const uint8_t* in = rgb.ptr<uint8_t>(r);
            uint8_t* p = lab.ptr<uint8_t>(r);
            const uint8_t* g = luma.ptr<uint8_t>(r);
            uint16_t* e = excess.ptr<uint16_t>(r);
            for (int x = 0; x < cols; ++x, p += 3, in += 3) {
                toLab(t, in, p);
                e[x] = static_cast<uint16_t>(
                    kFixed * t.lightness[p[0]] * t.excess[static_cast<size_t>(p[1] * 256 + p[2])] + 0.5f);
                p[0] = g[x];
            }
        }
    });

    // The local part of the excess: the excess (its grain smoothed) less its
    // surround; a flat colour has none. The same band of the luma says where
    // the grey already parts the areas: there the excess is not needed, and
    // drawing it would only move the photo's own edges. The surrounds are
    // smooth: blurred at a quarter size and sampled back bilinearly.
    cv::Mat innerExcess, innerLuma;
    cv::GaussianBlur(excess, innerExcess, {0, 0}, kInnerSigma);
    cv::GaussianBlur(luma, innerLuma, {0, 0}, kInnerSigma);
    const cv::Size reduced(std::max(1, cols / kSurroundReduction), std::max(1, rows / kSurroundReduction));
    auto surroundOf = [&](const cv::Mat& plane, double scale) {
        cv::Mat small;
        cv::resize(plane, small, reduced, 0, 0, cv::INTER_AREA);
        small.convertTo(small, CV_32F, scale);
        cv::GaussianBlur(small, small, {0, 0}, kSurroundSigma / kSurroundReduction);
        return small;
    };
    const cv::Mat surroundExcess = surroundOf(excess, 1.0 / kFixed), surroundLuma = surroundOf(luma, 1.0);
    std::vector<int> x0, y0;
    std::vector<float> wx, wy;
    bilinearTaps(reduced.width, cols, x0, wx);
    bilinearTaps(reduced.height, rows, y0, wy);
    const int lastSmallCol = reduced.width - 1, lastSmallRow = reduced.height - 1;

    cv::GaussianBlur(lab, lab, {0, 0}, kLineSigma);

    cv::parallel_for_(cv::Range(0, rows), [&](const cv::Range& band) {
        for (int r = band.start; r < band.end; ++r) {
            const uint16_t* inE = innerExcess.ptr<uint16_t>(r);
            const uint8_t* inL = innerLuma.ptr<uint8_t>(r);
            const int sy = y0[static_cast<size_t>(r)];
            const float fy = wy[static_cast<size_t>(r)];
            const float* e0 = surroundExcess.ptr<float>(sy);
            const float* e1 = surroundExcess.ptr<float>(std::min(sy + 1, lastSmallRow));
            const float* l0 = surroundLuma.ptr<float>(sy);
            const float* l1 = surroundLuma.ptr<float>(std::min(sy + 1, lastSmallRow));
            const uint8_t* above = lab.ptr<uint8_t>(std::max(r - 1, 0));
            const uint8_t* here = lab.ptr<uint8_t>(r);
            const uint8_t* below = lab.ptr<uint8_t>(std::min(r + 1, rows - 1));
            int16_t* out = offset.ptr<int16_t>(r);
            for (int x = 0; x < cols; ++x) {
                const int sx = x0[static_cast<size_t>(x)], sx1 = std::min(sx + 1, lastSmallCol);
                const float fx = wx[static_cast<size_t>(x)];
                auto sample = [&](const float* a, const float* b) {
                    const float top = a[sx] + fx * (a[sx1] - a[sx]);
                    const float bottom = b[sx] + fx * (b[sx1] - b[sx]);
                    return top + fy * (bottom - top);
                };
                const float parted = (inL[x] - sample(l0, l1)) / kGreyContrast;
                float o = kStrength * (inE[x] / kFixed - sample(e0, e1)) / (1.0f + parted * parted);

                // 3 x 3 Sobel slopes (eight times per pixel) of the luma, a* and b*.
                const int left = 3 * std::max(x - 1, 0), right = 3 * std::min(x + 1, cols - 1), mid = 3 * x;
                int slope[3];
                for (int k = 0; k < 3; ++k) {
                    const int gx = above[right + k] + 2 * here[right + k] + below[right + k] - above[left + k]
                                   - 2 * here[left + k] - below[left + k];
                    const int gy = below[left + k] + 2 * below[mid + k] + below[right + k] - above[left + k]
                                   - 2 * above[mid + k] - above[right + k];
                    slope[k] = gx * gx + gy * gy;
                }
                // Most pixels' colour is too gentle for a line whatever the grey does.
                if (slope[1] + slope[2] > kLineFromSquared) {
                    const float grey = std::sqrt(static_cast<float>(slope[0])) / (8.0f * kGreyPerLstar);
                    const float colour = std::sqrt(static_cast<float>(slope[1] + slope[2])) / 8.0f;
                    const float steep = colour - kGreyWeight * grey;
                    if (steep > kLineFrom)
                        o -= kLineDepth * smoothstep((steep - kLineFrom) / (kLineFull - kLineFrom));
                }
                out[x] = static_cast<int16_t>(std::clamp(cvRound(o), -kMaxColourOffset, kMaxColourOffset));
            }
        }
    });
}

} // namespace

double apparentLightnessExcess(int red, int green, int blue)
{
    COLOUR_ASSERT(red >= 0 && red <= 255 && green >= 0 && green <= 255 && blue >= 0 && blue <= 255);
    const uint8_t rgb[3] = {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
    uint8_t p[3];
    const Tables& t = tables();
    toLab(t, rgb, p);
    return t.lightness[p[0]] * t.excess[static_cast<size_t>(p[1] * 256 + p[2])];
}

namespace {

// The photo as R,G,B at `size` (area when reducing, linear when enlarging),
// after the preconditions of both offsets.
cv::Mat rgbAt(const cv::Mat& photo, const cv::Mat& offset, cv::Size size)
{
    COLOUR_ASSERT(!photo.empty() && (photo.type() == CV_8UC3 || photo.type() == CV_8UC4));
    COLOUR_ASSERT(offset.type() == CV_16SC1 && !offset.empty());
    cv::Mat rgb = photo;
    if (photo.channels() == 4)
        cv::cvtColor(photo, rgb, cv::COLOR_RGBA2RGB);
    if (rgb.size() == size)
        return rgb;
    cv::Mat resized;
    cv::resize(rgb, resized, size, 0, 0, size.width < rgb.cols ? cv::INTER_AREA : cv::INTER_LINEAR);
    return resized;
}

} // namespace

void colourToneOffset(const cv::Mat& photo, cv::Mat& offset)
{
    COLOUR_ASSERT(!photo.empty());
    // At the tuned size: the reach of the surround and the contour's width
    // stay those it was tuned with, and the cost stays that of 1024 pixels.
    const double f = std::min(1.0, static_cast<double>(kTunedSide) / std::max(photo.rows, photo.cols));
    const cv::Size tuned(std::max(1, static_cast<int>(std::lround(photo.cols * f))),
                         std::max(1, static_cast<int>(std::lround(photo.rows * f))));
    const cv::Mat rgb = rgbAt(photo, offset, tuned);
    if (tuned == offset.size()) {
        offsetAtTunedSize(rgb, offset);
        return;
    }
    cv::Mat layer(tuned, CV_16SC1);
    offsetAtTunedSize(rgb, layer);
    cv::resize(layer, offset, offset.size(), 0, 0, cv::INTER_LINEAR);
}

void colourToneOffsetUnreduced(const cv::Mat& photo, cv::Mat& offset)
{
    offsetAtTunedSize(rgbAt(photo, offset, offset.size()), offset);
}

void addToneOffset(cv::Mat& tone, const cv::Mat& offset)
{
    COLOUR_ASSERT(!tone.empty() && (tone.type() == CV_8UC3 || tone.type() == CV_8UC4));
    COLOUR_ASSERT(offset.type() == CV_16SC1 && offset.rows == tone.rows && offset.cols == tone.cols);
    const int cn = tone.channels();
    cv::parallel_for_(cv::Range(0, tone.rows), [&](const cv::Range& band) {
        for (int r = band.start; r < band.end; ++r) {
            const int16_t* o = offset.ptr<int16_t>(r);
            uint8_t* p = tone.ptr<uint8_t>(r);
            for (int c = 0; c < tone.cols; ++c, p += cn) {
                if (o[c] == 0)
                    continue;
                for (int k = 0; k < 3; ++k)
                    p[k] = static_cast<uint8_t>(std::clamp(p[k] + o[c], 0, 255));
            }
        }
    });
}

} // namespace strakel
