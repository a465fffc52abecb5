/*
 * Measures how well a drawing keeps apart photo colours that share a grey. The photo, brought to
 * the drawing's size, yields Lab gradients that pick the pixels where chroma changes and lightness
 * hardly does. At those pixels both blurred greys are sampled on either side along the chroma's
 * slope: the photo's samples can still reject the pixel, the drawing's make up the score. Both
 * means therefore cover the same pixels.
 */
#include "quality/ColourSeparation.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

namespace strakel::quality {

namespace {

// Bilinear, for CV_32F. The far border is reached with a fraction of 1 instead of a read past it:
// with 10 columns, x = 12 is clamped to 9 and gives x0 = 8, x1 = 9, fx = 1.
float sampleAt(const cv::Mat& image, float x, float y)
{
    x = std::clamp(x, 0.0f, static_cast<float>(image.cols - 1));
    y = std::clamp(y, 0.0f, static_cast<float>(image.rows - 1));
    const int x0 = std::min(static_cast<int>(x), image.cols - 2 < 0 ? 0 : image.cols - 2);
    const int y0 = std::min(static_cast<int>(y), image.rows - 2 < 0 ? 0 : image.rows - 2);
    const int x1 = std::min(x0 + 1, image.cols - 1), y1 = std::min(y0 + 1, image.rows - 1);
    const float fx = x - x0, fy = y - y0;
    const float top = image.at<float>(y0, x0) * (1 - fx) + image.at<float>(y0, x1) * fx;
    const float bottom = image.at<float>(y1, x0) * (1 - fx) + image.at<float>(y1, x1) * fx;
    return top * (1 - fy) + bottom * fy;
}

cv::Mat blurredGrey(const cv::Mat& bgr)
{
    cv::Mat grey = bgr;
    if (bgr.channels() == 3)
        cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    cv::Mat out;
    grey.convertTo(out, CV_32F);
    cv::GaussianBlur(out, out, {0, 0}, 3.0);
    return out;
}

} // namespace

ColourSeparation colourSeparation(const cv::Mat& photo, const cv::Mat& drawing)
{
    CV_Assert(photo.type() == CV_8UC3 && !photo.empty());
    CV_Assert((drawing.type() == CV_8UC3 || drawing.type() == CV_8UC1) && !drawing.empty());
    cv::Mat sized = photo;
    if (photo.size() != drawing.size())
        cv::resize(photo, sized, drawing.size(), 0, 0, cv::INTER_AREA);

    cv::Mat lab;
    // The float conversion to Lab expects 0..1; from 8-bit input L* would come back stretched to
    // 0..255 and kColourEdgeSlope would not be in Delta E.
    sized.convertTo(lab, CV_32F, 1.0 / 255.0);
    cv::cvtColor(lab, lab, cv::COLOR_BGR2Lab); // L* 0..100, a*, b*
    cv::GaussianBlur(lab, lab, {0, 0}, 1.5);
    cv::Mat dx, dy;
    // A ramp of 3 per pixel gives 24 from the raw kernel; 1/8 turns that back into 3.
    cv::Sobel(lab, dx, CV_32F, 1, 0, 3, 1.0 / 8.0);
    cv::Sobel(lab, dy, CV_32F, 0, 1, 3, 1.0 / 8.0);

    const cv::Mat photoGrey = blurredGrey(sized), drawingGrey = blurredGrey(drawing);
    ColourSeparation result;
    double drawingSum = 0, photoSum = 0;
    for (int r = 0; r < lab.rows; ++r) {
        const auto* gx = dx.ptr<cv::Vec3f>(r);
        const auto* gy = dy.ptr<cv::Vec3f>(r);
        for (int c = 0; c < lab.cols; ++c) {
            // The chroma's slope and direction: the larger eigenvalue and its
            // vector of the a*, b* gradients' tensor.
            const float xx = gx[c][1] * gx[c][1] + gx[c][2] * gx[c][2];
            const float xy = gx[c][1] * gy[c][1] + gx[c][2] * gy[c][2];
            const float yy = gy[c][1] * gy[c][1] + gy[c][2] * gy[c][2];
            const float half = 0.5f * (xx - yy);
            const float major = 0.5f * (xx + yy) + std::sqrt(half * half + xy * xy);
            const float slope = std::sqrt(major);
            if (slope < kColourEdgeSlope)
                continue;
            const float grey = std::hypot(gx[c][0], gy[c][0]);
            if (grey >= 0.25f * slope)
                continue;
            // Of the two equivalent eigenvector forms, take the one that does not vanish: with xx
            // = 0, yy = 9, xy = 0 the first would be (0, 0), the second is (0, 9).
            float nx = xx >= yy ? major - yy : xy;
            float ny = xx >= yy ? xy : major - xx;
            const float length = std::hypot(nx, ny);
            // Equal slopes in both directions leave no main one, so the x axis stands in.
            if (length < 1e-6f)
                nx = 1.0f, ny = 0.0f;
            else
                nx /= length, ny /= length;
            const float step = static_cast<float>(kColourEdgeStep);
            const float x = static_cast<float>(c), y = static_cast<float>(r);
            const float photoStep = std::abs(sampleAt(photoGrey, x + step * nx, y + step * ny)
                                             - sampleAt(photoGrey, x - step * nx, y - step * ny));
            if (photoStep >= kSameGrey)
                continue;
            // A step across the edge or a contour on it.
            const float before = sampleAt(drawingGrey, x - step * nx, y - step * ny);
            const float on = drawingGrey.at<float>(r, c);
            const float after = sampleAt(drawingGrey, x + step * nx, y + step * ny);
            // A thin contour counts although its sides match: 200, 60, 200 gives 140.
            drawingSum += std::max({before, on, after}) - std::min({before, on, after});
            photoSum += photoStep;
            ++result.pixels;
        }
    }
    if (result.pixels > 0) {
        result.drawing = drawingSum / result.pixels;
        result.photo = photoSum / result.pixels;
    }
    return result;
}

} // namespace strakel::quality
