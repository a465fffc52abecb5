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
    // and each plane is then made in place, so that no more rasters are held
    // at once than before (an A3 print makes this field too).
    auto smoothFar = [&](const cv::Mat& plane, cv::Mat& out) {
        cv::Mat farSmall;
        cv::resize(plane, farSmall, quarter, 0, 0, cv::INTER_AREA);
        cv::GaussianBlur(farSmall, farSmall, {0, 0}, kFarSigma * quarter.width / small.width);
        cv::resize(farSmall, out, small, 0, 0, cv::INTER_LINEAR);
    };
    cv::Mat nearStrength, farStrength, near, far;
    {
        const cv::Mat trace = planes[0] + planes[1];
        cv::GaussianBlur(trace, nearStrength, {0, 0}, kNearSigma);
        smoothFar(trace, farStrength);
    }
    nearStrength += kStrength;
    farStrength += kStrength;
    cv::Mat* const tensor = planes;
    for (int k = 0; k < 3; ++k) {
        cv::GaussianBlur(planes[k], near, {0, 0}, kNearSigma);
        smoothFar(planes[k], far);
        cv::divide(near, nearStrength, near);
        cv::divide(far, farStrength, far, kFarWeight);
        cv::add(near, far, tensor[k]);
        tensor[k] += kCalmWeight * calmPart[k];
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
