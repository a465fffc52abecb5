#include "Source/Outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <opencv2/imgproc.hpp>

#define OUTLINE_ASSERT(cond)                                                             \
    do {                                                                                 \
        if (!(cond))                                                                     \
            cv::error(cv::Error::StsAssert, #cond, __func__, "Source/Outline", __LINE__); \
    } while (0)

namespace strakel {

namespace {

// Tuned with strakel-quality on photos at the default working size (1024
// pixels on the longer side); the scales grow with larger working sizes.
constexpr float kTensorSigma = 2.0f;  // how far edge directions are pooled
constexpr float kEdgeSigma = 1.0f;    // width of the lines' centre
constexpr float kSurroundRatio = 4.0f; // wide: the stroke fades away from the edge like shading
constexpr float kTau = 0.985f;        // below 1: flat areas stay white, whatever their tone
constexpr double kStrongShare = 0.95; // the quantile of line responses taken as strong
constexpr float kFaintest = 0.01f;    // a floor, so sensor noise on a flat photo draws no strokes
constexpr float kFlowSigma = 2.0f;    // smoothing along the edges
constexpr float kGrainSigma = 4.0f;   // length of the grain's streaks
constexpr float kMaxDarkness = 0.8f;  // graphite grey, never black ink
constexpr float kGrainDepth = 0.35f;  // share of the darkness the grain varies
constexpr unsigned kGrainSeed = 0x5eed;

// One step of a line integral along the edge tangents, nearest sample.
struct Flow {
    const cv::Mat& tx;
    const cv::Mat& ty;

    // Weighted mean of field along the flow through (r, c), walked both ways
    // for steps; the tangent's sign is kept continuous.
    float integrate(const cv::Mat& field, int r, int c, int steps, const float* weight) const
    {
        float sum = field.at<float>(r, c), total = 1.0f;
        for (int way = -1; way <= 1; way += 2) {
            float x = static_cast<float>(c), y = static_cast<float>(r);
            float dx = way * tx.at<float>(r, c), dy = way * ty.at<float>(r, c);
            for (int k = 1; k <= steps; ++k) {
                x += dx;
                y += dy;
                const int ix = static_cast<int>(std::lround(x)), iy = static_cast<int>(std::lround(y));
                if (ix < 0 || iy < 0 || ix >= field.cols || iy >= field.rows)
                    break;
                float nx = tx.at<float>(iy, ix), ny = ty.at<float>(iy, ix);
                if (nx * dx + ny * dy < 0) {
                    nx = -nx;
                    ny = -ny;
                }
                dx = nx;
                dy = ny;
                sum += weight[k] * field.at<float>(iy, ix);
                total += weight[k];
            }
        }
        return sum / total;
    }
};

std::array<float, 32> gaussianWeights(float sigma, int steps)
{
    std::array<float, 32> w{};
    for (int k = 0; k <= steps && k < 32; ++k)
        w[k] = std::exp(-0.5f * static_cast<float>(k * k) / (sigma * sigma));
    return w;
}

} // namespace

void computeOutline(const cv::Mat& photo, cv::Mat& outline)
{
    OUTLINE_ASSERT(!photo.empty() && photo.depth() == CV_8U && (photo.channels() == 3 || photo.channels() == 4));
    OUTLINE_ASSERT(outline.type() == CV_8UC1 && outline.rows == photo.rows && outline.cols == photo.cols);

    const float scale = std::max(1.0f, static_cast<float>(std::max(photo.rows, photo.cols)) / 1024.0f);
    cv::Mat grey8, grey;
    cv::cvtColor(photo, grey8, photo.channels() == 4 ? cv::COLOR_RGBA2GRAY : cv::COLOR_RGB2GRAY);
    grey8.convertTo(grey, CV_32F, 1.0 / 255.0);

    // Edge tangents: the minor eigenvector of the smoothed structure tensor.
    cv::Mat gx, gy, jxx, jxy, jyy;
    cv::Sobel(grey, gx, CV_32F, 1, 0, 3);
    cv::Sobel(grey, gy, CV_32F, 0, 1, 3);
    cv::multiply(gx, gx, jxx);
    cv::multiply(gx, gy, jxy);
    cv::multiply(gy, gy, jyy);
    const double tensorSigma = kTensorSigma * scale;
    cv::GaussianBlur(jxx, jxx, {0, 0}, tensorSigma);
    cv::GaussianBlur(jxy, jxy, {0, 0}, tensorSigma);
    cv::GaussianBlur(jyy, jyy, {0, 0}, tensorSigma);

    // Difference of Gaussians: negative on the dark side of an edge.
    cv::Mat centre, surround;
    cv::GaussianBlur(grey, centre, {0, 0}, kEdgeSigma * scale);
    cv::GaussianBlur(grey, surround, {0, 0}, kEdgeSigma * kSurroundRatio * scale);
    cv::Mat dog = centre - kTau * surround;
    // Lines as dense as the photo's own contrast asks for: a response as
    // strong as the photo's strongest twentieth reaches three quarters of the
    // full darkness, so a hazy landscape gets its contours as a crisp one does.
    cv::Mat response = cv::max(-dog, 0.0f);
    std::vector<float> values(response.begin<float>(), response.end<float>());
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>(kStrongShare * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), nth, values.end());
    const float lineScale = std::max(*nth, kFaintest);
    values = {};

    cv::Mat tx(grey.size(), CV_32F), ty(grey.size(), CV_32F);
    cv::parallel_for_(cv::Range(0, grey.rows), [&](const cv::Range& rows) {
        for (int r = rows.start; r < rows.end; ++r) {
            const float* a = jxx.ptr<float>(r);
            const float* b = jxy.ptr<float>(r);
            const float* d = jyy.ptr<float>(r);
            float* x = tx.ptr<float>(r);
            float* y = ty.ptr<float>(r);
            for (int c = 0; c < grey.cols; ++c) {
                // Gradient direction 0.5 atan2(2b, a - d); the tangent is across it.
                const float angle = 0.5f * std::atan2(2.0f * b[c], a[c] - d[c]);
                x[c] = -std::sin(angle);
                y[c] = std::cos(angle);
            }
        }
    });

    // The grain: fixed noise, so the layer depends only on the photo.
    cv::Mat noise(grey.size(), CV_32F);
    cv::RNG rng(kGrainSeed);
    rng.fill(noise, cv::RNG::UNIFORM, 0.0f, 1.0f);

    const float flowSigma = kFlowSigma * scale, grainSigma = kGrainSigma * scale;
    const int flowSteps = std::min(31, static_cast<int>(std::ceil(2.0f * flowSigma)));
    const int grainSteps = std::min(31, static_cast<int>(std::ceil(2.0f * grainSigma)));
    const auto flowWeight = gaussianWeights(flowSigma, flowSteps);
    const auto grainWeight = gaussianWeights(grainSigma, grainSteps);
    const Flow flow{tx, ty};
    cv::parallel_for_(cv::Range(0, grey.rows), [&](const cv::Range& rows) {
        for (int r = rows.start; r < rows.end; ++r) {
            uint8_t* out = outline.ptr<uint8_t>(r);
            for (int c = 0; c < grey.cols; ++c) {
                const float line = flow.integrate(dog, r, c, flowSteps, flowWeight.data());
                if (line >= 0.0f) {
                    out[c] = 255;
                    continue;
                }
                float darkness = std::tanh(-line / lineScale);
                // Streaks along the edge: the noise averaged over a long stretch of the flow.
                const float grain = flow.integrate(noise, r, c, grainSteps, grainWeight.data());
                darkness *= 1.0f - kGrainDepth + kGrainDepth * 2.0f * grain;
                const float value = 255.0f * (1.0f - kMaxDarkness * std::min(1.0f, darkness));
                out[c] = static_cast<uint8_t>(std::clamp(static_cast<int>(value + 0.5f), 0, 255));
            }
        }
    });
}

void applyOutline(cv::Mat& drawing, const cv::Mat& outline, int amount)
{
    OUTLINE_ASSERT(drawing.depth() == CV_8U && drawing.channels() >= 3);
    OUTLINE_ASSERT(outline.type() == CV_8UC1 && outline.rows == drawing.rows && outline.cols == drawing.cols);
    OUTLINE_ASSERT(amount >= 0 && amount <= 100);
    if (amount == 0)
        return;

    // factor[o]: the layer's value o weakened to the amount; 255 keeps the pixel.
    std::array<uint16_t, 256> factor{};
    for (int o = 0; o < 256; ++o)
        factor[o] = static_cast<uint16_t>(255 - ((255 - o) * amount + 50) / 100);

    const int cn = drawing.channels();
    cv::parallel_for_(cv::Range(0, drawing.rows), [&](const cv::Range& rows) {
        for (int r = rows.start; r < rows.end; ++r) {
            const uint8_t* o = outline.ptr<uint8_t>(r);
            uint8_t* d = drawing.ptr<uint8_t>(r);
            for (int c = 0; c < drawing.cols; ++c, d += cn) {
                if (o[c] == 255)
                    continue;
                const unsigned f = factor[o[c]];
                d[0] = static_cast<uint8_t>((d[0] * f + 127) / 255);
                d[1] = static_cast<uint8_t>((d[1] * f + 127) / 255);
                d[2] = static_cast<uint8_t>((d[2] * f + 127) / 255);
            }
        }
    });
}

} // namespace strakel
