/*
 * Does the arithmetic of nine-part drawing: where to cut an image, which source rectangles that
 * gives, and how much length each part takes when drawn. The functions keep no state.
 */
#include "skin/SkinGeometry.h"

#include <algorithm>
#include <cmath>

namespace strakel {

// Widths 4 and 5 both give vertical cuts at 2 and 3.
CapInsets automaticCapInsets(double width, double height)
{
    // Computed in double, then narrowed to float before rounding down, as
    // the cut has always been; the middle row and column are one unit thick.
    const auto cut = [](double v) { return static_cast<double>(std::floor(static_cast<float>(v))); };
    return {cut(height * 0.5), cut(width * 0.5), cut(height * 0.5 + 1.0), cut(width * 0.5 + 1.0)};
}

std::array<UnitRect, 9> ninePartSourceRects(double w, double h, const CapInsets& c)
{
    struct Span {
        double origin, size;
    };
    const std::array<Span, 3> columns{{
        {0.0, std::max(c.left, 1.0)},
        {std::min(w - 1.0, c.left), std::max(c.right - c.left, 1.0)},
        {std::min(w - 1.0, c.right), std::max(w - c.right, 1.0)},
    }};
    // Rows run from the largest y down, so the first starts at c.bottom, the upper cut: with h 10
    // and cuts at 4 and 5, the rows start at 5, 4 and 0.
    const std::array<Span, 3> rows{{
        {std::min(h - 1.0, c.bottom), std::max(h - c.bottom, 1.0)},
        {std::min(h - 1.0, c.top), std::max(c.bottom - c.top, 1.0)},
        {0.0, std::max(c.top, 1.0)},
    }};
    std::array<UnitRect, 9> rects;
    for (int k = 0; k < 9; ++k) {
        const Span& col = columns[k % 3];
        const Span& row = rows[k / 3];
        rects[k] = {col.origin, row.origin, col.size, row.size};
    }
    return rects;
}

std::array<double, 3> ninePartSpans(double length, double startEnd, double finishEnd)
{
    length = std::max(length, 0.0);
    const double ends = startEnd + finishEnd;
    if (ends <= length)
        return {startEnd, length - ends, finishEnd};
    if (ends <= 0.0)
        return {0.0, 0.0, 0.0};
    // Ends of 12 and 8 in a length of 10 give 6 and 4.
    const double first = length * startEnd / ends;
    return {first, 0.0, length - first};
}

} // namespace strakel
