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
constexpr float kLineDepth = 28.0f; // grey levels at full strength

struct Tables {
    std::vector<float> excess;          // [a * 256 + b]: (0.116 |sin((h - 90) / 2)| + 0.085) C*
    std::array<float, 256> lightness{}; // [L]: (2.5 - 0.025 L*) in grey levels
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

// The offset of a photo at most kTunedSide pixels long. rgb: CV_8UC3.
void offsetAtTunedSize(const cv::Mat& rgb, cv::Mat& offset)
{
    const int rows = rgb.rows, cols = rgb.cols;
    cv::Mat lab, luma;
    cv::cvtColor(rgb, lab, cv::COLOR_RGB2Lab);
    cv::cvtColor(rgb, luma, cv::COLOR_RGB2GRAY); // the grey the drawing tone follows

    // The excess of every pixel; the luma (in units of L*), a* and b* for the contour.
    const Tables& t = tables();
    cv::Mat excess(rows, cols, CV_32F), channels(rows, cols, CV_32FC3);
    cv::parallel_for_(cv::Range(0, rows), [&](const cv::Range& band) {
        for (int r = band.start; r < band.end; ++r) {
            const uint8_t* p = lab.ptr<uint8_t>(r);
            const uint8_t* g = luma.ptr<uint8_t>(r);
            float* e = excess.ptr<float>(r);
            float* c = channels.ptr<float>(r);
            for (int x = 0; x < cols; ++x, p += 3, c += 3) {
                e[x] = t.lightness[p[0]] * t.excess[static_cast<size_t>(p[1] * 256 + p[2])];
                c[0] = g[x] / kGreyPerLstar;
                c[1] = p[1] - 128.0f;
                c[2] = p[2] - 128.0f;
            }
        }
    });

    // The local part of the excess: the excess (its grain smoothed) less its
    // surround. A flat colour has no local part.
    // The same band of the luma says where the grey already parts the
    // areas: there the excess is not needed, and drawing it would only
    // move the photo's own edges.
    cv::Mat planes[2], bands[2];
    cv::extractChannel(channels, planes[1], 0);
    planes[1] *= kGreyPerLstar;
    planes[0] = excess;
    const cv::Size reduced(std::max(1, cols / kSurroundReduction), std::max(1, rows / kSurroundReduction));
    for (int k = 0; k < 2; ++k) {
        cv::Mat inner, small, surround;
        cv::GaussianBlur(planes[k], inner, {0, 0}, kInnerSigma);
        cv::resize(planes[k], small, reduced, 0, 0, cv::INTER_AREA);
        cv::GaussianBlur(small, small, {0, 0}, kSurroundSigma / kSurroundReduction);
        cv::resize(small, surround, rgb.size(), 0, 0, cv::INTER_LINEAR);
        bands[k] = inner - surround;
    }

    cv::Mat smooth, dx, dy;
    cv::GaussianBlur(channels, smooth, {0, 0}, kLineSigma);
    cv::Sobel(smooth, dx, CV_32F, 1, 0, 3, 1.0 / 8.0); // per pixel
    cv::Sobel(smooth, dy, CV_32F, 0, 1, 3, 1.0 / 8.0);

    cv::parallel_for_(cv::Range(0, rows), [&](const cv::Range& band) {
        for (int r = band.start; r < band.end; ++r) {
            const float* band = bands[0].ptr<float>(r);
            const float* greyBand = bands[1].ptr<float>(r);
            const float* gx = dx.ptr<float>(r);
            const float* gy = dy.ptr<float>(r);
            int16_t* out = offset.ptr<int16_t>(r);
            for (int x = 0; x < cols; ++x, gx += 3, gy += 3) {
                const float parted = greyBand[x] / kGreyContrast;
                float o = kStrength * band[x] / (1.0f + parted * parted);
                const float grey = std::sqrt(gx[0] * gx[0] + gy[0] * gy[0]);
                const float colour = std::sqrt(gx[1] * gx[1] + gy[1] * gy[1] + gx[2] * gx[2] + gy[2] * gy[2]);
                const float steep = colour - kGreyWeight * grey;
                if (steep > kLineFrom)
                    o -= kLineDepth * smoothstep((steep - kLineFrom) / (kLineFull - kLineFrom));
                out[x] = static_cast<int16_t>(std::clamp(static_cast<int>(std::lround(o)), -kMaxColourOffset,
                                                         kMaxColourOffset));
            }
        }
    });
}

} // namespace

double apparentLightnessExcess(int red, int green, int blue)
{
    COLOUR_ASSERT(red >= 0 && red <= 255 && green >= 0 && green <= 255 && blue >= 0 && blue <= 255);
    cv::Mat rgb(1, 1, CV_8UC3, cv::Scalar(red, green, blue)), lab;
    cv::cvtColor(rgb, lab, cv::COLOR_RGB2Lab);
    const cv::Vec3b p = lab.at<cv::Vec3b>(0, 0);
    const Tables& t = tables();
    return t.lightness[p[0]] * t.excess[static_cast<size_t>(p[1] * 256 + p[2])];
}

void colourToneOffset(const cv::Mat& photo, cv::Mat& offset)
{
    COLOUR_ASSERT(!photo.empty() && (photo.type() == CV_8UC3 || photo.type() == CV_8UC4));
    COLOUR_ASSERT(offset.type() == CV_16SC1 && !offset.empty());

    cv::Mat rgb;
    if (photo.channels() == 4)
        cv::cvtColor(photo, rgb, cv::COLOR_RGBA2RGB);
    else
        rgb = photo;
    // At the tuned size: the reach of the surround and the contour's width
    // stay those it was tuned with, and the cost stays that of 1024 pixels.
    const int longer = std::max(rgb.rows, rgb.cols);
    const double f = std::min(1.0, static_cast<double>(kTunedSide) / longer);
    const cv::Size tuned(std::max(1, static_cast<int>(std::lround(rgb.cols * f))),
                         std::max(1, static_cast<int>(std::lround(rgb.rows * f))));
    if (tuned != rgb.size()) {
        cv::Mat reduced;
        cv::resize(rgb, reduced, tuned, 0, 0, cv::INTER_AREA);
        rgb = reduced;
    }
    if (tuned == offset.size()) {
        offsetAtTunedSize(rgb, offset);
        return;
    }
    cv::Mat layer(tuned, CV_16SC1);
    offsetAtTunedSize(rgb, layer);
    cv::resize(layer, offset, offset.size(), 0, 0, cv::INTER_LINEAR);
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
