#pragma once

// A drawing taken apart into the layers it is made of, for editors that keep
// them separate. Every layer is straight-alpha R,G,B,A and composes over the
// ones below it by plain source-over (the frame of a transparent drawing by
// destination-out), which every editor does alike; composed over white paper
// they give the flat drawing within rounding (one or two levels), and over
// nothing the transparent drawing. Plain functions over 8-bit OpenCV
// matrices, no Qt; a broken precondition throws cv::Exception.

#include <opencv2/core.hpp>

namespace strakel {

struct DrawingLayerRasters {
    cv::Mat hatching; // the strokes that draw the tone; the paper transparent
    cv::Mat outlines; // black, as opaque as the outline darkens the drawing
    cv::Mat colour;   // the photo's colour over the grey drawing; empty for a grey drawing
    cv::Mat frame;    // white paper of the frame (alpha the mask); empty without a frame
    // The frame erases (destination-out) instead of painting paper: a
    // transparent drawing's frame is where the drawing fades out.
    bool frameErases = false;
};

// hatching: CV_8UC4 the drawing without outlines (opaque, as the renderer
// draws it); outline: CV_8UC1 or CV_8UC4 of its size, channel 0 the factor
// (0..255, 255 = none) the outlines multiply each drawing byte by, /255;
// coloured: empty or CV_8UC4 the outlined drawing coloured (colorStrakel);
// frameMask: empty or CV_8UC1, 255 = frame paper; all of hatching's size.
// transparent: the background is left out rather than paper. Writes layers.
void splitDrawingLayers(const cv::Mat& hatching, const cv::Mat& outline, const cv::Mat& coloured,
                        const cv::Mat& frameMask, bool transparent, DrawingLayerRasters& layers);

// Source-over of straight-alpha CV_8UC4 `layer` onto `backdrop` (the same,
// changed in place), or destination-out with `erase`. Same size.
void composeLayerOver(cv::Mat& backdrop, const cv::Mat& layer, bool erase = false);

} // namespace strakel
