#pragma once

// How faithful a drawing is to its photo, and the drawings of the tools a
// user would otherwise reach for. Qt-free; used by strakel-quality and the
// contact sheets.

#include <string>

#include <opencv2/core.hpp>

namespace strakel::quality {

// Pearson r and mean absolute difference of the grey tones, both images to
// grey (B,G,R weights), the photo area-resized to the drawing, both blurred
// with sigma 4 so that hatching counts by its tone, not its strokes.
struct ToneFidelity {
    double r = 0;
    double mae = 0;
};

// Canny edges of the photo (blurred sigma 1.5) against those of the drawing
// (blurred sigma 2.5), each with its own 90th-percentile gradient as the
// upper threshold; an edge pixel counts when one of the other image's lies
// within 3 pixels.
struct ContourFidelity {
    double precision = 0;
    double recall = 0;
    double f1 = 0;
};

// How well the darks keep their structure: both to grey as above, blurred
// with sigma 4, Pearson r over the pixels where the blurred photo is below
// 90. `pixels` counts them; below kMinDarkPixels r says little and is left
// out of means.
struct DarkStructure {
    double r = 0;
    int pixels = 0;
};
constexpr int kMinDarkPixels = 500;

// The black level: the 2nd percentile of the drawing's grey and of the
// photo's (at the drawing's size), unblurred.
struct BlackLevel {
    double drawing = 0;
    double photo = 0;
};

// How the marks are made. Structure tensors give the photo's isophote
// direction and coherence (blurred sigma 1.5, products sigma 12) and the
// drawing's stroke direction and coherence (sigma 1, products sigma 3). Only
// pixels at least 4 px from the photo's Canny edges (sigma 1.5, 20/40) and
// where the drawing (blurred sigma 2) is below 235 are marked, so outlines,
// tone steps and paper are left out.
// flow: mean cos 2(stroke - isophote) where the photo's coherence is at least
// 0.3 and the drawing's at least 0.2 (1 along the form, -1 across it);
// spread: 1 - |mean e^(2i stroke)| over the same pixels (0: one direction);
// coherence: the drawing's mean coherence over all marked pixels;
// paper: where the photo (blurred sigma 4) is at least 200, the share of
// drawing pixels at 240 or above. flowPixels counts the pixels flow and
// spread are taken over; with none, both are 0.
struct StrokeMeasures {
    double flow = 0;
    double spread = 0;
    double coherence = 0;
    double paper = 0;
    int flowPixels = 0;
    int lightPixels = 0;
};

// photo: CV_8UC3 B,G,R of any size; drawing: CV_8UC3 B,G,R or CV_8UC4
// B,G,R,A (composited over white first), non-empty.
ToneFidelity toneFidelity(const cv::Mat& photo, const cv::Mat& drawing);
DarkStructure darkStructure(const cv::Mat& photo, const cv::Mat& drawing);
BlackLevel blackLevel(const cv::Mat& photo, const cv::Mat& drawing);
ContourFidelity contourFidelity(const cv::Mat& photo, const cv::Mat& drawing);
StrokeMeasures strokeMeasures(const cv::Mat& photo, const cv::Mat& drawing);

// The edge map the contour fidelity compares: CV_8UC1, 255 on edges.
// grey: CV_8UC1; sigma > 0.
cv::Mat contourEdges(const cv::Mat& grey, double sigma);

// G'MIC's pencilbw filter on a B,G,R image (the command-line program, when
// installed): B,G,R at the image's size, or empty with the reason in error.
bool gmicInstalled();
cv::Mat gmicPencil(const cv::Mat& bgr, std::string& error);

// OpenCV's pencilSketch, grey result as B,G,R.
cv::Mat opencvPencil(const cv::Mat& bgr);

} // namespace strakel::quality
