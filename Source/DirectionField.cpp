#include "Source/DirectionField.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

#include "Source/Precondition.h"

#define FIELD_ASSERT(cond) STRAKEL_PRECONDITION(cond, #cond, "Source/DirectionField")

namespace strakel {

namespace {

// The field is made at most this long (it is smooth, so nothing is lost, and
// its cost and reach stay those it was tuned with); then enlarged.
constexpr int kFieldSide = 512;
constexpr double kGradientSigma = 1.0; // at the field's size
// Near and far reach of the tensor's smoothing at the field's size: the near
// one keeps the direction of each edge, the far one carries it into the
// areas between edges.
constexpr double kNearSigma = 3.0;
constexpr double kFarSigma = 12.0;
constexpr double kFarWeight = 0.6;
constexpr int kFarReduction = 4;
// Structure counts fully from this energy up, in squared gradient units (the
// Sobel scaled to twice the slope: 16 is a slope of about 4 grey levels per
// pixel at the field's size); weaker structure counts in proportion, so a
// smooth out-of-focus background yields to the calm direction.
constexpr double kStrength = 16.0;
// The calm default's weight against a unit tensor of perfectly coherent structure.
constexpr double kCalmWeight = 0.1;
// Out of focus, the strokes follow only the broad shapes: the tensor smoothed
// this far (at the field's size, made at an eighth of it), not each soft
// blob's isophotes, which drew concentric swirls round every blur blob. Its
// strength counts fully from a lower energy than the near part's (a smooth
// sky's gentle gradient still lays its strokes along it); where the broad
// shapes do not agree on a direction, the calm default wins and the strokes
// run parallel.
constexpr double kBroadSigma = 32.0;
constexpr int kBroadReduction = 8;
constexpr double kBroadStrength = 4.0;
// Sharpness: the energy of fine detail (the image less its blur of
// kDetailSigma) against the slope's, pooled over a few pixels. A blur takes
// fine detail away much faster than slope, so an out-of-focus area measures
// about 0.12 (its noise), a sharp edge or texture 0.3 to 0.7 (soft fur,
// a face, a cup). From kDefocused up to kSharp the field goes over from the
// broad one to the near and far one, by a smooth step itself smoothed over
// kSharpReach, so the sharp subject's strokes fade into the background's.
constexpr double kDetailSigma = 2.0;
constexpr double kPoolSigma = 1.0; // at a quarter of the field's size
constexpr float kDefocused = 0.20f;
constexpr float kSharp = 0.35f;
constexpr double kSharpReach = 12.0;
// Keeps the ratio quiet where there is hardly any slope (squared grey levels a
// pixel), and the smoothing's weight above nothing where there is no structure.
constexpr double kSharpFloor = 0.25;
constexpr double kSharpWeightFloor = 0.5;

// How sharp the photo is about each pixel, 0 (out of focus) to 1 (in focus),
// at a quarter of the field's size. smoothed: the reduced grey blurred by
// kGradientSigma; energy: the scaled Sobel's energy (four times the slope
// squared) pooled over kNearSigma.
// step: the same before its smoothing, which falls off sharply at a sharp
// subject's outline.
cv::Mat sharpness(const cv::Mat& smoothed, const cv::Mat& energy, cv::Size quarter, cv::Mat& step)
{
    // Pooled and stepped at a quarter of the size (the result is smooth): the
    // energy over 4-pixel squares, the detail over them and kPoolSigma more.
    cv::Mat detail, pooledDetail, pooledEnergy;
    cv::GaussianBlur(smoothed, detail, {0, 0}, kDetailSigma);
    cv::subtract(smoothed, detail, detail);
    cv::multiply(detail, detail, detail);
    cv::resize(detail, pooledDetail, quarter, 0, 0, cv::INTER_AREA);
    cv::GaussianBlur(pooledDetail, pooledDetail, {0, 0}, kPoolSigma);
    cv::resize(energy, pooledEnergy, quarter, 0, 0, cv::INTER_AREA);
    for (int r = 0; r < quarter.height; ++r) {
        float* d = pooledDetail.ptr<float>(r);
        const float* e = pooledEnergy.ptr<float>(r);
        for (int c = 0; c < quarter.width; ++c) {
            const float ratio = d[c] / (0.25f * e[c] + static_cast<float>(kSharpFloor));
            const float t = std::clamp((ratio - kDefocused) / (kSharp - kDefocused), 0.0f, 1.0f);
            d[c] = t * t * (3.0f - 2.0f * t);
        }
    }
    // Smoothed with each place weighted by its structure's strength (up to
    // kStrength): a flat area takes the sharpness of the structure about it,
    // so the plain inside of a sharp object (a dark helmet, a smooth cup) is
    // drawn as the object is, while a soft background stays soft.
    cv::Mat weight = cv::min(pooledEnergy, kStrength) + kSharpWeightFloor, weighted, smoothStep;
    cv::multiply(pooledDetail, weight, weighted);
    const double sigma = kSharpReach * quarter.width / smoothed.cols;
    cv::GaussianBlur(weighted, weighted, {0, 0}, sigma);
    cv::GaussianBlur(weight, weight, {0, 0}, sigma);
    cv::divide(weighted, weight, smoothStep);
    step = pooledDetail;
    return smoothStep;
}

double wrapDegrees(double degrees)
{
    double d = std::fmod(degrees, 180.0);
    return d < 0 ? d + 180.0 : d;
}

} // namespace

uint8_t fieldValueForDegrees(double degrees)
{
    return static_cast<uint8_t>(static_cast<int>(std::lround(wrapDegrees(degrees) / kFieldDegreesPerStep)) & 255);
}

void uniformDirectionField(cv::Mat& field, double degrees)
{
    FIELD_ASSERT(field.type() == CV_8UC1 && !field.empty());
    field.setTo(cv::Scalar(fieldValueForDegrees(degrees)));
}

void directionField(const cv::Mat& photo, cv::Mat& field)
{
    FIELD_ASSERT(!photo.empty() && photo.depth() == CV_8U && (photo.channels() == 3 || photo.channels() == 4));
    FIELD_ASSERT(field.type() == CV_8UC1 && field.rows == photo.rows && field.cols == photo.cols);

    cv::Mat grey;
    cv::cvtColor(photo, grey, photo.channels() == 4 ? cv::COLOR_RGBA2GRAY : cv::COLOR_RGB2GRAY);
    const double scale = std::min(1.0, static_cast<double>(kFieldSide) / std::max(photo.cols, photo.rows));
    const cv::Size small(std::max(1, static_cast<int>(std::lround(photo.cols * scale))),
                         std::max(1, static_cast<int>(std::lround(photo.rows * scale))));
    cv::Mat reduced;
    if (small != grey.size())
        cv::resize(grey, reduced, small, 0, 0, cv::INTER_AREA);
    else
        reduced = grey;
    reduced.convertTo(reduced, CV_32F);
    cv::GaussianBlur(reduced, reduced, {0, 0}, kGradientSigma);
    cv::Mat dx, dy;
    cv::Sobel(reduced, dx, CV_32F, 1, 0, 3, 0.25);
    cv::Sobel(reduced, dy, CV_32F, 0, 1, 3, 0.25);

    // The tensor's three planes, smoothed near and far; the calm default is
    // added as a weak tensor of its own, so it wins only where the photo has
    // little structure, and gives way smoothly.
    cv::Mat planes[3] = {dx.mul(dx), dy.mul(dy), dx.mul(dy)};
    dx.release();
    dy.release();
    const double calm = (kCalmStrokeDegrees + 90.0) * CV_PI / 180.0; // the calm gradient's direction
    const double calmPart[3] = {std::cos(calm) * std::cos(calm), std::sin(calm) * std::sin(calm),
                                std::cos(calm) * std::sin(calm)};
    // The far smoothing is made at a quarter of the size (it is smooth) and enlarged.
    const cv::Size quarter(std::max(1, small.width / kFarReduction), std::max(1, small.height / kFarReduction));
    // Each part enters as a unit tensor weighted by its coherence and by its
    // strength against kStrength: near structure of its own (a soft shape, a
    // cloud's isophotes) then wins over strong edges carried from far away,
    // which had drawn rings round them across a soft background, and the weak
    // calm default wins only where both are weak or incoherent.
    // The strengths come from the smoothed trace (the smoothing is linear),
    // and each plane is then made in place, so that few rasters are held at
    // once (an A3 print makes this field too).
    // Out of focus the broad field takes the place of the near and far one
    // (sharp = 1 keeps them alone). It is made from the quarter size the far
    // one starts from, at an eighth, of the out-of-focus areas alone: a sharp
    // subject's strong outline would otherwise steer the background's
    // strokes far around it.
    const cv::Size eighth(std::max(1, small.width / kBroadReduction), std::max(1, small.height / kBroadReduction));
    const double broadSigma = kBroadSigma * eighth.width / small.width;
    cv::Mat softQuarter;
    auto smoothFar = [&](const cv::Mat& plane, cv::Mat& out, cv::Mat& broadSmall) {
        cv::Mat farSmall;
        cv::resize(plane, farSmall, quarter, 0, 0, cv::INTER_AREA);
        cv::resize(farSmall.mul(softQuarter), broadSmall, eighth, 0, 0, cv::INTER_AREA);
        cv::GaussianBlur(broadSmall, broadSmall, {0, 0}, broadSigma);
        cv::GaussianBlur(farSmall, farSmall, {0, 0}, kFarSigma * quarter.width / small.width);
        cv::resize(farSmall, out, small, 0, 0, cv::INTER_LINEAR);
    };
    cv::Mat nearStrength, farStrength, broadStrength, sharp, near, far, broad;
    {
        const cv::Mat trace = planes[0] + planes[1];
        cv::GaussianBlur(trace, nearStrength, {0, 0}, kNearSigma);
        cv::Mat step;
        cv::resize(sharpness(reduced, nearStrength, quarter, step), sharp, small, 0, 0, cv::INTER_LINEAR);
        reduced.release();
        softQuarter = 1.0 - step;
        smoothFar(trace, farStrength, broadStrength);
    }
    nearStrength += kStrength;
    farStrength += kStrength;
    broadStrength += kBroadStrength;
    cv::Mat* const tensor = planes;
    for (int k = 0; k < 3; ++k) {
        cv::GaussianBlur(planes[k], near, {0, 0}, kNearSigma);
        smoothFar(planes[k], far, broad);
        cv::divide(near, nearStrength, near);
        cv::divide(far, farStrength, far, kFarWeight);
        cv::divide(broad, broadStrength, broad);
        cv::resize(broad, broad, small, 0, 0, cv::INTER_LINEAR);
        const float calmTerm = static_cast<float>(kCalmWeight * calmPart[k]);
        for (int r = 0; r < small.height; ++r) {
            const float *n = near.ptr<float>(r), *f = far.ptr<float>(r), *b = broad.ptr<float>(r);
            const float* s = sharp.ptr<float>(r);
            float* t = tensor[k].ptr<float>(r);
            for (int c = 0; c < small.width; ++c)
                t[c] = s[c] * (n[c] + f[c]) + (1.0f - s[c]) * b[c] + calmTerm;
        }
    }

    // The isophote (the gradient's direction turned by 90 degrees), as a field value.
    cv::Mat value(small, CV_8UC1);
    const double toSteps = 180.0 / CV_PI / kFieldDegreesPerStep;
    for (int r = 0; r < small.height; ++r) {
        const float *xx = tensor[0].ptr<float>(r), *yy = tensor[1].ptr<float>(r), *xy = tensor[2].ptr<float>(r);
        uint8_t* out = value.ptr<uint8_t>(r);
        for (int c = 0; c < small.width; ++c) {
            const double gradient = 0.5 * std::atan2(2.0 * xy[c], xx[c] - yy[c]);
            const double steps = (gradient + CV_PI / 2) * toSteps;
            out[c] = static_cast<uint8_t>(static_cast<int>(std::lround(steps)) & 255);
        }
    }
    // Enlarged by nearest value: neighbouring values differ by a fraction of
    // a degree, which the render's blend between angles hides, and a linear
    // blend of direction values would be wrong where they wrap.
    if (small == field.size())
        value.copyTo(field);
    else
        cv::resize(value, field, field.size(), 0, 0, cv::INTER_NEAREST);
}

} // namespace strakel
