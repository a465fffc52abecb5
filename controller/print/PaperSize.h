#pragma once

// Drawings at paper size: which sheet a print size names, and how many
// pixels a drawing gets on it at a resolution. Plain functions, shared by the
// window's print commands and strakel-render --print.

#include <QLocale>
#include <QSize>
#include <QSizeF>
#include <QString>

#include "platform/Status.h"

namespace strakel {

enum class PaperOrientation { FollowPhoto, Portrait, Landscape };

struct PaperSize {
    QSizeF millimetres; // as named: the shorter side first for named sheets
    PaperOrientation orientation = PaperOrientation::FollowPhoto;
    bool operator==(const PaperSize&) const = default;
};

inline constexpr int kDefaultPrintDpi = 300;
inline constexpr int kMinPrintDpi = 72;
inline constexpr int kMaxPrintDpi = 1200;
// Beyond these a print is a mistake rather than a wish: no sheet a home or
// shop printer takes is over a metre, and the drawing must fit in memory.
inline constexpr double kMinPaperMillimetres = 10.0;
inline constexpr double kMaxPaperMillimetres = 1000.0;
inline constexpr qint64 kMaxPrintPixels = 100'000'000;

// "A5", "A4", "A3", "Letter" (any case: orientation follows the photo), or
// "W×H" / "WxH" with a unit cm, mm or in ("20x30cm", "8.5 x 11 in"), whose
// order gives the orientation. Fails with a sentence saying what is accepted.
Status parsePaperSize(const QString& text, PaperSize& paper);

// The names of the sheets parsePaperSize knows, for menus and help.
QStringList namedPaperSizes();
// The sheet of a name in namedPaperSizes() (any case); empty millimetres otherwise.
PaperSize namedPaperSize(const QString& name);

// Where paper is measured in inches (the United States' customary units);
// elsewhere in centimetres, Britain's too.
bool measuresInInches(const QLocale& locale);
// The sheet Export for Print starts on: Letter where it is the usual size
// (the Americas' Letter countries and the Philippines), else A4.
QString defaultPaperName(const QLocale& locale);

// Refuses sides outside kMin/kMaxPaperMillimetres, dpi outside
// kMin/kMaxPrintDpi and sheets over kMaxPrintPixels, saying why.
Status checkPrint(const PaperSize& paper, int dpi);

struct PrintPlan {
    QSizeF paperMillimetres; // turned as the drawing is printed
    QSize paperPixels;       // the whole sheet at dpi
    QSize drawingPixels;     // the drawing, fitted inside the sheet
    int dpi = kDefaultPrintDpi;
};

// The drawing of a photo whose (cropped, turned) pixels are `photo`, on
// `paper` at `dpi`: the sheet turned to the photo's orientation unless the
// size gave one, the drawing as large as fits with the photo's aspect ratio.
// Fails as checkPrint does.
Status planPrint(const PaperSize& paper, QSize photo, int dpi, PrintPlan& plan);

// What a plan draws, in the locale's numbers and unit: "The drawing will be
// 3508 × 1973 pixels, 29.7 × 16.7 cm." (the pixels without group separators).
QString printPlanText(const PrintPlan& plan, const QLocale& locale);

// The largest size with the aspect ratio of `content` that fits in `box`
// (at least one pixel each way).
QSize fitInside(QSize content, QSize box);

} // namespace strakel
