#include "Source/Outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "Source/Precondition.h"
#include "platform/PixelMemory.h"

#define OUTLINE_ASSERT(cond) STRAKEL_PRECONDITION(cond, #cond, "Source/Outline")

namespace strakel {

namespace {

// Tuned with strakel-quality on photos at the default working size (1024
// pixels on the longer side); larger photos get that size's layer enlarged.
constexpr float kTensorSigma = 2.0f;   // how far edge directions are pooled
constexpr float kEdgeSigma = 1.0f;     // width of the lines' centre
constexpr float kSurroundRatio = 4.0f; // wide: the stroke fades away from the edge like shading
constexpr float kTau = 0.985f;         // below 1: flat areas stay white, whatever their tone
constexpr double kStrongShare = 0.95;  // the quantile of line responses taken as strong
// A floor under that scale: the contrast of an edge a person would draw. A
// faint wood grain or a soft, out-of-focus shape stays hatching instead of
// turning into a maze of full-strength lines.
constexpr float kFaintest = 0.07f;
constexpr float kInvisible = 0.002f; // a darkness that rounds to paper
constexpr float kFlowSigma = 2.0f;   // smoothing along the edges
constexpr float kGrainSigma = 4.0f;  // length of the grain's streaks
constexpr float kMaxDarkness = 0.8f; // graphite grey, never black ink
constexpr float kGrainDepth = 0.35f; // share of the darkness the grain varies
constexpr unsigned kGrainSeed = 0x5eed;

// A walk along the edge tangents from one pixel, one way, nearest sample,
// keeping the tangent's sign continuous; continued step by step.
struct FlowWalk {
    const float* t; // x, y interleaved: one load per step
    int cols;
    float right, bottom; // the last pixel's far half
    float x, y, dx, dy;
    bool inside = true;

    FlowWalk(const cv::Mat& tangents, int r, int c, float way)
        : t(tangents.ptr<float>())
        , cols(tangents.cols)
        , right(static_cast<float>(tangents.cols) - 0.5f)
        , bottom(static_cast<float>(tangents.rows) - 0.5f)
        , x(static_cast<float>(c))
        , y(static_cast<float>(r))
        , dx(way * t[2 * (r * cols + c)])
        , dy(way * t[2 * (r * cols + c) + 1])
    {
    }

    // The index of the next pixel on the path, or -1 past the border.
    int next()
    {
        if (!inside)
            return -1;
        x += dx;
        y += dy;
        if (x < -0.5f || y < -0.5f || x >= right || y >= bottom) {
            inside = false;
            return -1;
        }
        const int i = static_cast<int>(y + 0.5f) * cols + static_cast<int>(x + 0.5f);
        const float nx = t[2 * i], ny = t[2 * i + 1];
        const float sign = nx * dx + ny * dy < 0 ? -1.0f : 1.0f;
        dx = sign * nx;
        dy = sign * ny;
        return i;
    }
};

// On a dark ground the hatching's own tone already draws the edge: a line
// there only rims the dark shape with a darker band the photo does not
// have. Lines fade out below these greys (0..1).
constexpr float kDarkGround = 0.25f;

float darkGroundWeight(float grey)
{
    const float t = std::clamp(grey / kDarkGround, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

constexpr int kMaxSteps = 32;

std::array<float, kMaxSteps + 1> gaussianWeights(float sigma, int steps)
{
    std::array<float, kMaxSteps + 1> w{};
    for (int k = 0; k <= steps; ++k)
        w[k] = std::exp(-0.5f * static_cast<float>(k * k) / (sigma * sigma));
    return w;
}

} // namespace

namespace {

constexpr int kTunedSide = 1024;

// The layer of a photo at most kTunedSide pixels on its longer side.
void outlineAtTunedSize(const cv::Mat& photo, cv::Mat& outline)
{
    // The float planes share one block: fresh memory costs more to fault in
    // than the filters cost to run, and one block is mapped in huge pages
    // (and reused by the next layer of a similar size).
    const int rows = photo.rows, cols = photo.cols;
    const cv::Mat block = allocateLarge(11 * rows, cols, CV_32F);
    // Headers of their own (not submatrices), so the filters treat each
    // plane's border as a border instead of reading the neighbouring plane.
    auto plane = [&](int first, int count = 1) {
        return cv::Mat(rows, cols, CV_32FC(count), const_cast<uchar*>(block.ptr(first * rows)));
    };
    cv::Mat grey = plane(0), gx = plane(1), gy = plane(2), tensor = plane(3, 3), tangents = plane(6, 2),
            noise = plane(8), ringLow = plane(9), floorPlane = plane(10);

    cv::Mat grey8;
    cv::cvtColor(photo, grey8, photo.channels() == 4 ? cv::COLOR_RGBA2GRAY : cv::COLOR_RGB2GRAY);
    grey8.convertTo(grey, CV_32F, 1.0 / 255.0);

    // Edge directions: the structure tensor (gx^2, gx gy, gy^2), smoothed.
    cv::Sobel(grey, gx, CV_32F, 1, 0, 3);
    cv::Sobel(grey, gy, CV_32F, 0, 1, 3);
    cv::parallel_for_(cv::Range(0, rows), [&](const cv::Range& range) {
        for (int r = range.start; r < range.end; ++r) {
            const float* x = gx.ptr<float>(r);
            const float* y = gy.ptr<float>(r);
            float* t = tensor.ptr<float>(r);
            for (int c = 0; c < cols; ++c, t += 3) {
                t[0] = x[c] * x[c];
                t[1] = x[c] * y[c];
                t[2] = y[c] * y[c];
            }
        }
    });
    cv::GaussianBlur(tensor, tensor, {0, 0}, kTensorSigma);

    // Difference of Gaussians (in the gradients' planes, free now): negative
    // on the dark side of an edge.
    cv::Mat dog = gx, surround = gy;
    cv::GaussianBlur(grey, dog, {0, 0}, kEdgeSigma);
    cv::GaussianBlur(grey, surround, {0, 0}, kEdgeSigma * kSurroundRatio);
    cv::scaleAdd(surround, -kTau, dog, dog);

    // Lines as dense as the photo's own contrast asks for: a response as
    // strong as the photo's strongest twentieth reaches three quarters of the
    // full darkness, so a hazy landscape gets its contours as a crisp one
    // does. Every fourth pixel is sample enough for the quantile.
    std::vector<float> values;
    values.reserve(dog.total() / 4 + 1);
    const float* response = dog.ptr<float>(); // one continuous plane
    for (std::size_t i = 0; i < dog.total(); i += 4)
        values.push_back(std::max(-response[i], 0.0f));
    const auto nth =
        values.begin() + static_cast<std::ptrdiff_t>(kStrongShare * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), nth, values.end());
    const float lineScale = std::max(*nth, kFaintest);

    // Tangents: across the tensor's major eigenvector (the gradient direction).
    cv::parallel_for_(cv::Range(0, grey.rows), [&](const cv::Range& rows) {
        for (int r = rows.start; r < rows.end; ++r) {
            const float* t = tensor.ptr<float>(r);
            float* tangent = tangents.ptr<float>(r);
            for (int c = 0; c < grey.cols; ++c, t += 3) {
                const float a = t[0], b = t[1], d = t[2];
                const float major = 0.5f * (a + d) + std::sqrt(0.25f * (a - d) * (a - d) + b * b);
                float u = a >= d ? major - d : b, v = a >= d ? b : major - a;
                const float length = std::sqrt(u * u + v * v);
                if (length > 1e-12f) {
                    u /= length;
                    v /= length;
                } else {
                    u = 1.0f; // flat: any direction will do
                    v = 0.0f;
                }
                tangent[2 * c] = -v;
                tangent[2 * c + 1] = u;
            }
        }
    });

    // The grain: fixed noise, so the layer depends only on the photo.
    cv::RNG rng(kGrainSeed);
    rng.fill(noise, cv::RNG::UNIFORM, 0.0f, 1.0f);

    const float flowSigma = kFlowSigma, grainSigma = kGrainSigma;
    const int flowSteps = std::min(kMaxSteps, static_cast<int>(std::ceil(2.0f * flowSigma)));
    const int grainSteps = std::min(kMaxSteps, std::max(flowSteps, static_cast<int>(std::ceil(2.0f * grainSigma))));
    const auto flowWeight = gaussianWeights(flowSigma, flowSteps);
    const auto grainWeight = gaussianWeights(grainSigma, grainSteps);
    // A floor under every pixel's smoothed line: step k of a walk lands
    // within k pixels (each way) of its start, so its value is at least the
    // lowest within that square. Where even the floor is too light to show,
    // the walk cannot darken the pixel and is skipped: most of a photo.
    {
        const cv::Mat ring = cv::getStructuringElement(cv::MORPH_RECT, {3, 3});
        float weights = 1.0f;
        dog.copyTo(floorPlane);
        cv::Mat low = dog;
        for (int k = 1; k <= flowSteps; ++k) {
            cv::erode(low, ringLow, ring, {-1, -1}, 1, cv::BORDER_REPLICATE);
            low = ringLow;
            cv::scaleAdd(low, 2.0f * flowWeight[k], floorPlane, floorPlane);
            weights += 2.0f * flowWeight[k];
        }
        floorPlane *= 1.0f / weights;
    }
    // The two sums round differently; the margin keeps the skip exact.
    const float skipAbove = -kInvisible * lineScale + 1e-5f;
    const float* lines = dog.ptr<float>();
    const float* greyPlane = grey.ptr<float>();
    const float* grainField = noise.ptr<float>();
    cv::parallel_for_(cv::Range(0, grey.rows), [&](const cv::Range& rows) {
        int path[2][kMaxSteps + 1];
        int length[2];
        for (int r = rows.start; r < rows.end; ++r) {
            uint8_t* out = outline.ptr<uint8_t>(r);
            const float* floorRow = floorPlane.ptr<float>(r);
            const float* lowest = ringLow.ptr<float>(r);
            const bool nearBorder = r < flowSteps || r >= grey.rows - flowSteps;
            for (int c = 0; c < grey.cols; ++c) {
                // Near the border a walk may stop early, and only the whole
                // square's lowest value bounds the mean of what it visits.
                const bool interior = !nearBorder && c >= flowSteps && c < grey.cols - flowSteps;
                if (interior ? floorRow[c] > skipAbove : lowest[c] >= 0.0f) {
                    out[c] = 255;
                    continue;
                }
                // The lines smoothed along the flow through the pixel...
                const int here = r * grey.cols + c;
                FlowWalk walk[2] = {FlowWalk(tangents, r, c, -1.0f), FlowWalk(tangents, r, c, 1.0f)};
                float line = lines[here], total = 1.0f;
                for (int way = 0; way < 2; ++way) {
                    length[way] = 0;
                    for (int k = 1; k <= flowSteps; ++k) {
                        const int i = walk[way].next();
                        if (i < 0)
                            break;
                        path[way][length[way]++] = i;
                        line += flowWeight[k] * lines[i];
                        total += flowWeight[k];
                    }
                }
                line /= total;
                if (line >= -kInvisible * lineScale) {
                    out[c] = 255;
                    continue;
                }
                // ...and, where there is one, its grain: the noise averaged
                // over a longer stretch of the same path, streaks along the edge.
                float grain = grainField[here], grainTotal = 1.0f;
                for (int way = 0; way < 2; ++way) {
                    for (int k = 1; k <= grainSteps; ++k) {
                        const int i =
                            k <= length[way] ? path[way][k - 1] : (k == length[way] + 1 ? walk[way].next() : -1);
                        if (i < 0)
                            break;
                        if (k > length[way])
                            path[way][length[way]++] = i;
                        grain += grainWeight[k] * grainField[i];
                        grainTotal += grainWeight[k];
                    }
                }
                grain /= grainTotal;
                float darkness = std::tanh(-line / lineScale);
                darkness *= 1.0f - kGrainDepth + kGrainDepth * 2.0f * grain;
                darkness *= darkGroundWeight(greyPlane[here]);
                const float value = 255.0f * (1.0f - kMaxDarkness * std::min(1.0f, darkness));
                out[c] = static_cast<uint8_t>(std::clamp(static_cast<int>(value + 0.5f), 0, 255));
            }
        }
    });
}

} // namespace

void computeOutline(const cv::Mat& photo, cv::Mat& outline)
{
    OUTLINE_ASSERT(!photo.empty() && photo.depth() == CV_8U && (photo.channels() == 3 || photo.channels() == 4));
    OUTLINE_ASSERT(outline.type() == CV_8UC1 && outline.rows == photo.rows && outline.cols == photo.cols);

    const int longer = std::max(photo.rows, photo.cols);
    if (longer <= kTunedSide) {
        outlineAtTunedSize(photo, outline);
        return;
    }
    // A larger photo's strokes are the tuned size's strokes enlarged: made at
    // that size, the filters' reach (which grew with the size) and the work
    // per pixel stay fixed, so the cost follows the pixels instead of their
    // square, and the float planes stay small.
    const double f = static_cast<double>(kTunedSide) / longer;
    const cv::Size reducedSize(std::max(1, static_cast<int>(std::lround(photo.cols * f))),
                               std::max(1, static_cast<int>(std::lround(photo.rows * f))));
    cv::Mat reduced;
    cv::resize(photo, reduced, reducedSize, 0, 0, cv::INTER_AREA);
    cv::Mat layer(reducedSize, CV_8UC1);
    outlineAtTunedSize(reduced, layer);
    cv::resize(layer, outline, outline.size(), 0, 0, cv::INTER_LINEAR);
}

void computeOutlineUnreduced(const cv::Mat& photo, cv::Mat& outline)
{
    OUTLINE_ASSERT(!photo.empty() && photo.depth() == CV_8U && (photo.channels() == 3 || photo.channels() == 4));
    OUTLINE_ASSERT(outline.type() == CV_8UC1 && outline.rows == photo.rows && outline.cols == photo.cols);
    outlineAtTunedSize(photo, outline);
}

// A stroke keeps half its darkness where its neighbourhood (kCrowdWindow
// pixels square, the tuned size's) is on average kCrowded dark (of 255). The
// strokes are wide (they fade away from the edge like shading), so a lone
// strong contour keeps about three fifths at its core and more at its
// fringes; a field of texture edges, whose neighbourhood is dark all over,
// less. Tuned with strakel-quality: tone, dark structure and contour
// fidelity all rose (a plain lower strength gains the tone, not the
// contours; larger windows, or a margin that spared lone contours, gained less).
constexpr int kCrowdWindow = 15;
constexpr float kCrowded = 70.0f;

void calmCrowdedOutline(cv::Mat& outline)
{
    OUTLINE_ASSERT(outline.type() == CV_8UC1 && !outline.empty());
    cv::Mat darkness, density;
    cv::subtract(cv::Scalar(255), outline, darkness);
    cv::blur(darkness, density, {kCrowdWindow, kCrowdWindow}, {-1, -1}, cv::BORDER_REFLECT);
    std::array<uint16_t, 256> keep{}; // of 256, by the neighbourhood's mean darkness
    for (int d = 0; d < 256; ++d) {
        const float x = static_cast<float>(d) / kCrowded;
        keep[static_cast<size_t>(d)] = static_cast<uint16_t>(std::lround(256.0f / (1.0f + x * x)));
    }
    cv::parallel_for_(cv::Range(0, outline.rows), [&](const cv::Range& rows) {
        for (int r = rows.start; r < rows.end; ++r) {
            uint8_t* o = outline.ptr<uint8_t>(r);
            const uint8_t* near = density.ptr<uint8_t>(r);
            for (int c = 0; c < outline.cols; ++c) {
                if (o[c] == 255)
                    continue;
                const unsigned dark = 255u - o[c];
                o[c] = static_cast<uint8_t>(255u - ((dark * keep[near[c]] + 128u) >> 8));
            }
        }
    });
}

std::array<uint16_t, 256> outlineFactors(int amount)
{
    OUTLINE_ASSERT(amount >= 0 && amount <= 100);
    std::array<uint16_t, 256> factor{};
    for (int o = 0; o < 256; ++o)
        factor[o] = static_cast<uint16_t>(255 - ((255 - o) * amount + 50) / 100);
    return factor;
}

void applyOutline(cv::Mat& drawing, const cv::Mat& outline, int amount)
{
    OUTLINE_ASSERT(drawing.depth() == CV_8U && drawing.channels() >= 3);
    OUTLINE_ASSERT(outline.type() == CV_8UC1 && outline.rows == drawing.rows && outline.cols == drawing.cols);
    OUTLINE_ASSERT(amount >= 0 && amount <= 100);
    if (amount == 0)
        return;

    const std::array<uint16_t, 256> factor = outlineFactors(amount);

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
