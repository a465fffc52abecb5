#include "Source/DrawingLayers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Source/Precondition.h"
#include "Source/Strakel.h"

#define LAYERS_ASSERT(cond) STRAKEL_PRECONDITION(cond, #cond, "Source/DrawingLayers")

namespace strakel {

namespace {

uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// The colour layer over a grey backdrop g: the least opaque paint that turns
// g into the coloured pixel c. The least opacity keeps the layer's alpha the
// saturation, so over nothing it adds exactly what the colour darkens.
void colourOver(const uint8_t* c, int g, uint8_t* out)
{
    const int m = std::min({c[0], c[1], c[2]});
    const int top = std::max({c[0], c[1], c[2]});
    float alpha = 0.0f;
    if (g > 0 && m < g)
        alpha = 1.0f - static_cast<float>(m) / static_cast<float>(g);
    if (top > g)
        alpha = std::max(alpha, static_cast<float>(top - g) / static_cast<float>(255 - g));
    // Rounded up: the paint then never needs a value past 0..255.
    const int a = std::min(255, static_cast<int>(std::ceil(alpha * 255.0f - 1e-3f)));
    out[3] = static_cast<uint8_t>(a);
    if (a == 0) {
        out[0] = out[1] = out[2] = 0;
        return;
    }
    const float af = static_cast<float>(a) / 255.0f;
    for (int k = 0; k < 3; ++k)
        out[k] = toByte((static_cast<float>(c[k]) - static_cast<float>(g) * (1.0f - af)) / af);
}

} // namespace

void splitDrawingLayers(const cv::Mat& hatching, const cv::Mat& outline, const cv::Mat& coloured,
                        const cv::Mat& frameMask, bool transparent, DrawingLayerRasters& layers)
{
    LAYERS_ASSERT(hatching.type() == CV_8UC4 && !hatching.empty());
    LAYERS_ASSERT(outline.depth() == CV_8U && (outline.channels() == 1 || outline.channels() == 4));
    LAYERS_ASSERT(outline.size() == hatching.size());
    LAYERS_ASSERT(coloured.empty() || (coloured.type() == CV_8UC4 && coloured.size() == hatching.size()));
    LAYERS_ASSERT(frameMask.empty() || (frameMask.type() == CV_8UC1 && frameMask.size() == hatching.size()));

    // The strokes over white paper, un-composited: the paper becomes clear.
    layers.hatching.create(hatching.size(), CV_8UC4);
    whiteToTransparent(hatching, layers.hatching);

    const int rows = hatching.rows, cols = hatching.cols;
    const int ocn = outline.channels();
    layers.outlines.create(hatching.size(), CV_8UC4);
    layers.colour = coloured.empty() ? cv::Mat() : cv::Mat(hatching.size(), CV_8UC4);
    layers.frame = frameMask.empty() ? cv::Mat() : cv::Mat(hatching.size(), CV_8UC4);
    layers.frameErases = transparent && !frameMask.empty();
    cv::parallel_for_(cv::Range(0, rows), [&](const cv::Range& range) {
        for (int r = range.start; r < range.end; ++r) {
            const uint8_t* o = outline.ptr<uint8_t>(r);
            uint8_t* ol = layers.outlines.ptr<uint8_t>(r);
            for (int c = 0; c < cols; ++c) {
                // Black at 1 - factor covers d with d * factor.
                ol[4 * c] = ol[4 * c + 1] = ol[4 * c + 2] = 0;
                ol[4 * c + 3] = static_cast<uint8_t>(255 - o[ocn * c]);
            }
            if (!coloured.empty()) {
                // Over what the layers below compose to, not over the drawing the
                // colour was made from: a free turn resamples the two apart.
                const uint8_t* h = hatching.ptr<uint8_t>(r);
                const uint8_t* k = coloured.ptr<uint8_t>(r);
                uint8_t* cl = layers.colour.ptr<uint8_t>(r);
                for (int c = 0; c < cols; ++c)
                    colourOver(k + 4 * c, (h[4 * c] * o[ocn * c] + 127) / 255, cl + 4 * c);
            }
            if (!frameMask.empty()) {
                const uint8_t* f = frameMask.ptr<uint8_t>(r);
                uint8_t* fl = layers.frame.ptr<uint8_t>(r);
                for (int c = 0; c < cols; ++c) {
                    fl[4 * c] = fl[4 * c + 1] = fl[4 * c + 2] = 255;
                    fl[4 * c + 3] = f[c];
                }
            }
        }
    });
}

void composeLayerOver(cv::Mat& backdrop, const cv::Mat& layer, bool erase)
{
    LAYERS_ASSERT(backdrop.type() == CV_8UC4 && layer.type() == CV_8UC4 && backdrop.size() == layer.size());
    for (int r = 0; r < backdrop.rows; ++r) {
        uint8_t* b = backdrop.ptr<uint8_t>(r);
        const uint8_t* s = layer.ptr<uint8_t>(r);
        for (int c = 0; c < backdrop.cols; ++c, b += 4, s += 4) {
            const float as = static_cast<float>(s[3]) / 255.0f;
            const float ab = static_cast<float>(b[3]) / 255.0f;
            if (erase) {
                b[3] = toByte(ab * (1.0f - as) * 255.0f);
                continue;
            }
            const float ao = as + ab * (1.0f - as);
            for (int k = 0; k < 3; ++k) {
                const float premultiplied = static_cast<float>(s[k]) * as + static_cast<float>(b[k]) * ab * (1.0f - as);
                b[k] = ao > 0.0f ? toByte(premultiplied / ao) : 0;
            }
            b[3] = toByte(ao * 255.0f);
        }
    }
}

} // namespace strakel
