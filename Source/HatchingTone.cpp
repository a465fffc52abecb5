#include "Source/ToneGrain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <opencv2/imgproc.hpp>

#include "Source/Precondition.h"

#define GRAIN_ASSERT(cond) STRAKEL_PRECONDITION(cond, #cond, "Source/ToneGrain")

namespace strakel {

namespace {

// Tuned with strakel-quality: about half a level's width of grey, so only
// neighbouring levels interleave and the tone is kept (tone correlation and
// contour fidelity both rose; stronger grain turns smooth areas scratchy).
constexpr double kDeviation = 14.0;
constexpr int kStreak = 6;             // half the length of a streak, pixels
constexpr double kStreakAngle = -58.0; // the lightest levels' hatching direction
constexpr int kTile = 512;             // wraps around; larger than any stroke
constexpr uint64_t kSeed = 0x70e9a17;

// The grain as one wrap-around tile, made once: rounding it to whole grey
// levels here keeps every pixel's work to one addition.
const cv::Mat& grainTile()
{
    static const cv::Mat tile = [] {
        cv::Mat noise(kTile, kTile, CV_32F);
        cv::RNG rng(kSeed);
        rng.fill(noise, cv::RNG::NORMAL, 0.0, 1.0);
        cv::Mat padded;
        cv::copyMakeBorder(noise, padded, kStreak, kStreak, kStreak, kStreak, cv::BORDER_WRAP);

        cv::Mat streak = cv::Mat::zeros(2 * kStreak + 1, 2 * kStreak + 1, CV_32F);
        const double a = kStreakAngle * CV_PI / 180.0;
        const cv::Point along(static_cast<int>(std::lround(kStreak * std::cos(a))),
                              static_cast<int>(std::lround(kStreak * std::sin(a))));
        const cv::Point centre(kStreak, kStreak);
        cv::line(streak, centre - along, centre + along, cv::Scalar(1.0), 1, cv::LINE_AA);
        streak /= cv::sum(streak)[0];
        cv::Mat streaked;
        cv::filter2D(padded, streaked, CV_32F, streak, {-1, -1}, 0, cv::BORDER_CONSTANT);

        cv::Scalar mean, deviation;
        const cv::Mat inner = streaked(cv::Rect(kStreak, kStreak, kTile, kTile));
        cv::meanStdDev(inner, mean, deviation);
        cv::Mat offsets;
        inner.convertTo(offsets, CV_16S, kDeviation / deviation[0], -mean[0] * kDeviation / deviation[0]);
        return offsets;
    }();
    return tile;
}

} // namespace

void addToneGrain(const cv::Mat& photo, cv::Mat& grained)
{
    GRAIN_ASSERT(!photo.empty() && (photo.type() == CV_8UC3 || photo.type() == CV_8UC4));
    GRAIN_ASSERT(grained.type() == photo.type() && grained.rows == photo.rows && grained.cols == photo.cols);

    const cv::Mat& tile = grainTile();
    const int cn = photo.channels();
    cv::parallel_for_(cv::Range(0, photo.rows), [&](const cv::Range& rows) {
        for (int r = rows.start; r < rows.end; ++r) {
            const uint8_t* in = photo.ptr<uint8_t>(r);
            uint8_t* out = grained.ptr<uint8_t>(r);
            const int16_t* grain = tile.ptr<int16_t>(r % kTile);
            for (int c = 0; c < photo.cols; ++c, in += cn, out += cn) {
                const int alpha = cn == 4 ? in[3] : 255;
                // Premultiplied: the offset shrinks with the alpha, so a
                // transparent pixel stays transparent black.
                const int offset = grain[c % kTile] * alpha / 255;
                for (int k = 0; k < 3; ++k)
                    out[k] = static_cast<uint8_t>(std::clamp(in[k] + offset, 0, alpha));
                if (cn == 4)
                    out[3] = static_cast<uint8_t>(alpha);
            }
        }
    });
}

} // namespace strakel
