#pragma once

#include <array>

namespace strakel {

// Where an image is cut into nine parts. The four values are the positions of
// the cut lines (not distances from the edges), in the image's own units with
// the origin at the lower-left and y pointing up:
//   left, right   x of the two vertical cuts
//   top, bottom   y of the lower and the upper horizontal cut
// All 0.0 means "not cut"; all -1.0 asks for the automatic centre cut.
struct CapInsets {
    double top = 0.0;
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;

    static constexpr CapInsets automatic() { return {-1.0, -1.0, -1.0, -1.0}; }

    // Exact comparisons: the special values are exact and so is identity in
    // the image cache.
    bool isZero() const { return top == 0.0 && left == 0.0 && bottom == 0.0 && right == 0.0; }
    bool isAutomatic() const { return top == -1.0 && left == -1.0 && bottom == -1.0 && right == -1.0; }
    bool operator==(const CapInsets&) const = default;
};

// A rectangle in drawing units, its origin at the lower-left (y up).
struct UnitRect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    bool operator==(const UnitRect&) const = default;
};

// The one-unit cross through the middle of a width x height image.
CapInsets automaticCapInsets(double width, double height);

// The nine source rectangles of a cut, in part order: top-left, top, top-right,
// left, centre, right, bottom-left, bottom, bottom-right ("top" is the row with
// the largest y). Origins are clamped into the image and sizes to at least 1.
std::array<UnitRect, 9> ninePartSourceRects(double width, double height, const CapInsets& insets);

// Column widths (left, middle, right) or row heights (first, middle, last) of
// a nine-part draw along one axis of `length`: the two ends keep their natural
// sizes and the middle takes the rest; ends that do not fit share the length
// in proportion and leave no middle.
std::array<double, 3> ninePartSpans(double length, double startEnd, double finishEnd);

} // namespace strakel
