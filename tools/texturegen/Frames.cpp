#include "texturegen/Frames.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <opencv2/imgproc.hpp>

#include "texturegen/Noise.h"
#include "texturegen/Random.h"

namespace texturegen {

namespace {

constexpr double kPi = 3.14159265358979323846;

double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// A mask from a function of the pixel: 0 = drawing, 1 = paper.
cv::Mat paint(int size, const std::function<double(int x, int y)>& paper)
{
    cv::Mat m(size, size, CV_32F);
    cv::parallel_for_(cv::Range(0, size), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            float* p = m.ptr<float>(y);
            for (int x = 0; x < size; ++x)
                p[x] = static_cast<float>(std::clamp(paper(x, y), 0.0, 1.0));
        }
    });
    return m;
}

// Distance inside a rectangle inset from the image border (negative outside).
double insideRect(int x, int y, int size, double insetX, double insetY)
{
    return std::min(std::min(x - insetX, size - 1 - insetX - x), std::min(y - insetY, size - 1 - insetY - y));
}

// Half-width of the rim that is always paper, so every frame ends in paper.
int rim(int size) { return std::max(6, size / 80); }

cv::Mat finish(const cv::Mat& paper)
{
    const int size = paper.cols;
    const int band = rim(size);
    cv::Mat out(paper.size(), CV_8U);
    for (int y = 0; y < size; ++y) {
        const float* p = paper.ptr<float>(y);
        uint8_t* o = out.ptr<uint8_t>(y);
        for (int x = 0; x < size; ++x) {
            const int border = std::min(std::min(x, size - 1 - x), std::min(y, size - 1 - y));
            const double v = std::max(static_cast<double>(p[x]), smoothstep(2.0 * band, band, border));
            o[x] = static_cast<uint8_t>(std::lround(255.0 * v));
        }
    }
    return out;
}

// A pencil-like line drawn into a mask with `value` (min for drawing, max for paper).
void strokeLine(cv::Mat& mask, cv::Point2d a, cv::Point2d b, double width, float value)
{
    const double pad = width + 3;
    const cv::Rect box = cv::Rect(cv::Point(static_cast<int>(std::floor(std::min(a.x, b.x) - pad)),
                                            static_cast<int>(std::floor(std::min(a.y, b.y) - pad))),
                                  cv::Point(static_cast<int>(std::ceil(std::max(a.x, b.x) + pad)),
                                            static_cast<int>(std::ceil(std::max(a.y, b.y) + pad))))
                         & cv::Rect(0, 0, mask.cols, mask.rows);
    if (box.empty())
        return;
    // Drawn in sixteenths of a pixel, relative to the box.
    cv::Mat line = cv::Mat::zeros(box.size(), CV_32F);
    auto fixed = [&](cv::Point2d p) {
        return cv::Point(static_cast<int>((p.x - box.x) * 16), static_cast<int>((p.y - box.y) * 16));
    };
    cv::line(line, fixed(a), fixed(b), cv::Scalar(1.0), std::max(1, static_cast<int>(std::lround(width))), cv::LINE_AA,
             4);
    cv::Mat target = mask(box);
    target += (value - target).mul(line);
}

// Brush marks along the edges: streaks running down the sides and across the
// top and bottom, and a slow wobble of the edge itself.
struct BrushField {
    cv::Mat down, across, wobble;

    BrushField(Random& random, int size, double streakLength, double streakWidth, double wobbleScale)
        : down(periodicNoise(random, {size, size}, streakWidth, streakLength))
        , across(periodicNoise(random, {size, size}, streakLength, streakWidth))
        , wobble(fractalNoise(random, {size, size}, wobbleScale, 4, 0.5))
    {
    }
};

// Distance from the nearer of the top and bottom edges, and from the nearer side.
double fromTopOrBottom(int y, int size) { return std::min(y, size - 1 - y); }
double fromSide(int x, int size) { return std::min(x, size - 1 - x); }

// Ragged brush fade: the picture painted in two passes, one with strokes
// across (fraying at top and bottom), one with strokes down (fraying at the
// sides); where both fray, at the corners, the paint thins out twice.
cv::Mat raggedBrush(Random random, int size)
{
    const BrushField brush(random, size, 45.0, 1.6, 40.0);
    const double s = size / 1024.0;
    auto pass = [&](double distance, double streak, double wobble) {
        const double t = (distance - 60 * s + 22 * s * wobble) / (110 * s);
        return std::clamp(t + 0.35 * streak * std::max(0.0, 1.0 - std::abs(2 * t - 1)), 0.0, 1.0);
    };
    return paint(size, [&](int x, int y) {
        const double w = brush.wobble.at<float>(y, x);
        return 1.0
               - pass(fromTopOrBottom(y, size), brush.across.at<float>(y, x), w)
                     * pass(fromSide(x, size), brush.down.at<float>(y, x), w);
    });
}

// Torn edge: a sharp fractal outline with a fringe of loose paper fibres.
cv::Mat tornEdge(Random random, int size)
{
    const cv::Mat outline = fractalNoise(random, {size, size}, 28.0, 6, 0.55);
    const cv::Mat fibres = periodicNoise(random, {size, size}, 0.8, 3.0, 0.7);
    const double s = size / 1024.0;
    return paint(size, [&](int x, int y) {
        const double d = insideRect(x, y, size, 70 * s, 70 * s) + 20 * s * outline.at<float>(y, x);
        const double cut = smoothstep(0.8, -0.8, d);
        const double fringe = smoothstep(6 * s, 0.0, d) * (0.55 + 0.3 * fibres.at<float>(y, x));
        return std::max(cut, fringe);
    });
}

// Oval vignette with an uneven, hand-rubbed rim.
cv::Mat ovalVignette(Random random, int size)
{
    const cv::Mat slow = fractalNoise(random, {size, size}, 60.0, 3, 0.5);
    const cv::Mat fine = periodicNoise(random, {size, size}, 3.0, 3.0);
    return paint(size, [&](int x, int y) {
        const double u = (x + 0.5) / size - 0.5, v = (y + 0.5) / size - 0.5;
        const double r = std::hypot(u / 0.44, v / 0.40) + 0.035 * slow.at<float>(y, x) + 0.012 * fine.at<float>(y, x);
        return smoothstep(0.80, 1.0, r);
    });
}

// A pencil-bordered rectangle: a wavering ruled edge, and hatching that
// overshoots it the way an artist's strokes run past the outline.
cv::Mat pencilBorder(Random random, int size)
{
    const cv::Mat waver = periodicNoise(random, {size, size}, 30.0, 30.0);
    const double s = size / 1024.0;
    const double inset = 95 * s;
    cv::Mat mask = paint(size, [&](int x, int y) {
        return smoothstep(0.8, -0.8, insideRect(x, y, size, inset, inset) + 3 * s * waver.at<float>(y, x));
    });
    // Strokes along all four sides at the "/" hatching angle, starting inside.
    const cv::Point2d dir(std::cos(-1.0), std::sin(-1.0));
    const double lo = inset, hi = size - 1 - inset;
    for (double at = lo - 40 * s; at < hi + 40 * s; at += random.uniform(5.0, 8.0) * s) {
        const cv::Point2d starts[4] = {{at, lo}, {at, hi}, {lo, at}, {hi, at}};
        for (int side = 0; side < 4; ++side) {
            if (random.uniform() < 0.35)
                continue;
            const double outward = (side == 0 || side == 2) ? -1.0 : 1.0;
            const double over = random.uniform(8, 45) * s, under = random.uniform(5, 25) * s;
            // Along the stroke direction, pointing away from the picture on this side.
            const cv::Point2d d = (side < 2 ? (dir.y * outward > 0 ? dir : -dir) : (dir.x * outward > 0 ? dir : -dir));
            const cv::Point2d a = starts[side] - d * under, b = starts[side] + d * over;
            strokeLine(mask, a, b, random.uniform(1.5, 2.5) * s, 0.0f);
        }
    }
    return mask;
}

// Corner fades: a narrow uneven margin, widening into soft fades at the corners.
cv::Mat cornerFades(Random random, int size)
{
    const cv::Mat wobble = fractalNoise(random, {size, size}, 30.0, 4, 0.55);
    const double s = size / 1024.0;
    return paint(size, [&](int x, int y) {
        const double n = wobble.at<float>(y, x);
        const double margin = smoothstep(30 * s, 0.0, insideRect(x, y, size, 30 * s, 30 * s) + 10 * s * n);
        const double cx = std::min(x, size - 1 - x), cy = std::min(y, size - 1 - y);
        const double corner = smoothstep(330 * s, 180 * s, std::hypot(cx, cy) + 25 * s * n);
        return std::max(margin, corner);
    });
}

// Cloud vignette: a scalloped outline of overlapping round dabs.
cv::Mat cloudVignette(Random random, int size)
{
    const double s = size / 1024.0;
    cv::Mat outside(size, size, CV_8U, cv::Scalar(255));
    cv::ellipse(outside, {size / 2, size / 2}, {static_cast<int>(300 * s), static_cast<int>(280 * s)}, 0, 0, 360,
                cv::Scalar(0), cv::FILLED);
    for (double a = 0; a < 2 * kPi; a += random.uniform(0.12, 0.22)) {
        const double r = random.uniform(55, 95) * s;
        const double reach = 330 * s + random.uniform(-15, 15) * s;
        const cv::Point c(static_cast<int>(size / 2 + reach * std::cos(a)),
                          static_cast<int>(size / 2 + 0.93 * reach * std::sin(a)));
        cv::circle(outside, c, static_cast<int>(r), cv::Scalar(0), cv::FILLED);
    }
    cv::Mat distance;
    cv::distanceTransform(outside, distance, cv::DIST_L2, 5);
    const cv::Mat grain = periodicNoise(random, {size, size}, 2.5, 2.5);
    return paint(size, [&](int x, int y) {
        const double d = distance.at<float>(y, x);
        return smoothstep(0.0, 38 * s, d + std::min(d, 4 * s) * grain.at<float>(y, x));
    });
}

// Dry brush: wide, broken fades down the sides, narrow ones top and bottom,
// painted in two passes like the ragged brush fade.
cv::Mat dryBrush(Random random, int size)
{
    const BrushField brush(random, size, 70.0, 2.2, 50.0);
    const double s = size / 1024.0;
    // The brush breaks up where it runs dry: streaks cut through the fade.
    auto pass = [&](double distance, double width, double streak, double wobble) {
        const double t = (distance - 45 * s + 15 * s * wobble) / (width * s);
        return smoothstep(-0.35, 0.35, t - 0.5 + 0.28 * streak);
    };
    return paint(size, [&](int x, int y) {
        const double w = brush.wobble.at<float>(y, x);
        return 1.0
               - pass(fromTopOrBottom(y, size), 70, brush.across.at<float>(y, x), w)
                     * pass(fromSide(x, size), 150, brush.down.at<float>(y, x), w);
    });
}

// Eraser smudges: a soft margin with wide rubbed strokes reaching in.
cv::Mat eraserSmudge(Random random, int size)
{
    const cv::Mat wobble = fractalNoise(random, {size, size}, 35.0, 4, 0.5);
    const double s = size / 1024.0;
    cv::Mat mask = paint(size, [&](int x, int y) {
        return smoothstep(60 * s, 0.0, insideRect(x, y, size, 70 * s, 70 * s) + 14 * s * wobble.at<float>(y, x));
    });
    cv::Mat rubs = cv::Mat::zeros(mask.size(), CV_32F);
    for (int i = 0; i < 46; ++i) {
        // A point on the margin, rubbed roughly along it.
        const double t = random.uniform(0, 4);
        const int side = static_cast<int>(t);
        const double along = (t - side) * size, depth = random.uniform(45, 95) * s;
        const cv::Point2d p = side == 0   ? cv::Point2d(along, depth)
                              : side == 1 ? cv::Point2d(along, size - depth)
                              : side == 2 ? cv::Point2d(depth, along)
                                          : cv::Point2d(size - depth, along);
        const double angle = (side < 2 ? 0.0 : kPi / 2) + random.normal() * 0.3;
        const double half = random.uniform(35, 80) * s;
        const cv::Point2d d(std::cos(angle) * half, std::sin(angle) * half);
        strokeLine(rubs, p - d, p + d, random.uniform(16, 28) * s, static_cast<float>(random.uniform(0.8, 1.0)));
    }
    cv::GaussianBlur(rubs, rubs, {0, 0}, 6.0 * s);
    cv::max(mask, rubs, mask);
    return mask;
}

// The fixed frame: a soft, rounded vignette shaded in with faint hatching.
cv::Mat softVignette(Random random, int size)
{
    const cv::Mat slow = fractalNoise(random, {size, size}, 50.0, 3, 0.5);
    const cv::Mat hatch = periodicNoise(random, {size, size}, 22.0, 1.3, -1.0);
    return paint(size, [&](int x, int y) {
        const double u = std::abs((x + 0.5) / size - 0.5) / 0.43, v = std::abs((y + 0.5) / size - 0.5) / 0.43;
        const double r = std::pow(std::pow(u, 3.0) + std::pow(v, 3.0), 1.0 / 3.0) + 0.025 * slow.at<float>(y, x);
        const double ramp = smoothstep(0.70, 1.02, r);
        return ramp + 0.1 * hatch.at<float>(y, x) * ramp * (1.0 - ramp) * 4.0;
    });
}

} // namespace

std::array<cv::Mat, kFrames> generateFrames(uint64_t seed, int size)
{
    const Random root = Random(seed).fork(2);
    const std::function<cv::Mat(Random, int)> makers[kFrames] = {
        raggedBrush,   tornEdge, ovalVignette, pencilBorder, cornerFades,
        cloudVignette, dryBrush, eraserSmudge, softVignette,
    };
    std::array<cv::Mat, kFrames> frames;
    for (int k = 0; k < kFrames; ++k)
        frames[k] = finish(makers[k](root.fork(k), size));
    return frames;
}

} // namespace texturegen
