/*
 * Turns a typed paper size into millimetres, checks it against the print limits, and works out the
 * pixels of the sheet and of the drawing on it. Lengths stay in millimetres until pixelsAt()
 * converts them. parsePaperSize() checks only the form and that both sides are positive; the
 * limits belong to checkPrint(), which planPrint() runs before it computes any pixels. Both
 * parsePaperSize() and planPrint() write their output argument only on success.
 */
#include "controller/print/PaperSize.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace strakel {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(PaperSize)
};

struct NamedSheet {
    const char* name;
    double width, height; // millimetres, portrait
};
constexpr NamedSheet kSheets[] = {
    {"A5", 148.0, 210.0},
    {"A4", 210.0, 297.0},
    {"A3", 297.0, 420.0},
    {"Letter", 215.9, 279.4},
};

// As the user writes numbers ("215,9" in German), without thousands' marks.
QString number(double value)
{
    // The default locale, for error messages; printPlanText() formats with the locale it is given.
    // Six significant digits without trailing zeros show 210 as "210" and 215.9 as "215.9".
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 6);
}

// Rounds to the nearest pixel: A4 at 300 dpi is 210 / 25.4 * 300 = 2480.3, so 2480, by 3507.9, so
// 3508.
int pixelsAt(double millimetres, int dpi) { return static_cast<int>(std::lround(millimetres / 25.4 * dpi)); }

} // namespace

bool measuresInInches(const QLocale& locale) { return locale.measurementSystem() == QLocale::ImperialUSSystem; }

QString defaultPaperName(const QLocale& locale)
{
    static constexpr QLocale::Territory letterTerritories[] = {
        QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,    QLocale::Philippines,
        QLocale::Chile,        QLocale::Colombia,   QLocale::Venezuela, QLocale::CostaRica,
        QLocale::Guatemala,    QLocale::PuertoRico, QLocale::Panama,    QLocale::DominicanRepublic,
    };
    // The measurement system alone is not enough: Letter is also usual in countries that measure
    // in centimetres, so the territory is looked up too.
    const bool letter = measuresInInches(locale)
        || std::find(std::begin(letterTerritories), std::end(letterTerritories), locale.territory())
            != std::end(letterTerritories);
    return letter ? QStringLiteral("Letter") : QStringLiteral("A4");
}

QString printPlanText(const PrintPlan& plan, const QLocale& locale)
{
    QLocale numbers = locale;
    numbers.setNumberOptions(numbers.numberOptions() | QLocale::OmitGroupSeparator);
    const bool inches = measuresInInches(locale);
    // Pixels per inch or per centimetre: at 300 dpi a centimetre has 118.11 pixels, so 3508 pixels
    // read as 29.7 cm.
    const double perUnit = inches ? plan.dpi : plan.dpi / 2.54;
    const QString width = numbers.toString(plan.drawingPixels.width() / perUnit, 'f', 1);
    const QString height = numbers.toString(plan.drawingPixels.height() / perUnit, 'f', 1);
    const QString text = inches ? Text::tr("The drawing will be %1 × %2 pixels, %3 × %4 in.")
                                : Text::tr("The drawing will be %1 × %2 pixels, %3 × %4 cm.");
    return text.arg(numbers.toString(plan.drawingPixels.width()), numbers.toString(plan.drawingPixels.height()),
                    width, height);
}

QStringList namedPaperSizes()
{
    QStringList names;
    for (const NamedSheet& sheet : kSheets)
        names << QString::fromLatin1(sheet.name);
    return names;
}

PaperSize namedPaperSize(const QString& name)
{
    for (const NamedSheet& sheet : kSheets) {
        if (name.trimmed().compare(QLatin1String(sheet.name), Qt::CaseInsensitive) == 0)
            return {QSizeF(sheet.width, sheet.height), PaperOrientation::FollowPhoto};
    }
    // A default QSizeF is empty, which is how parsePaperSize() tells an unknown name from a sheet.
    return {};
}

Status parsePaperSize(const QString& text, PaperSize& paper)
{
    const QString accepted =
        Text::tr("Give a paper size as %1, or as width x height with a unit, such as 20x30cm, 210x297mm or 8x10in.")
            .arg(namedPaperSizes().join(QStringLiteral(", ")));
    if (const PaperSize named = namedPaperSize(text); !named.millimetres.isEmpty()) {
        paper = named;
        return {};
    }
    // Decimal commas are taken too: "21,5x28cm" is how many people write it.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*(-?[0-9]+(?:[.,][0-9]+)?)\s*[x×]\s*(-?[0-9]+(?:[.,][0-9]+)?)\s*(cm|mm|in)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    // A minus sign and a missing unit both match, so that "-20x30cm" and "20x30" get their own
    // messages below. The one unit stands at the end and covers both numbers.
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return Status::failure(Text::tr("“%1” is not a paper size.").arg(text) + QLatin1Char(' ') + accepted);
    const QString unit = match.captured(3).toLower();
    if (unit.isEmpty())
        return Status::failure(Text::tr("“%1” has no unit.").arg(text) + QLatin1Char(' ') + accepted);
    // The pattern admits only three units, so what is left here is inches: 8.5x11in becomes 215.9
    // by 279.4 mm.
    const double scale = unit == QLatin1String("mm") ? 1.0 : unit == QLatin1String("cm") ? 10.0 : 25.4;
    auto value = [&](int k) { return match.captured(k).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    const QSizeF size(value(1) * scale, value(2) * scale);
    if (size.width() <= 0 || size.height() <= 0)
        return Status::failure(Text::tr("A paper size must be larger than zero, not “%1”.").arg(text));
    paper.millimetres = size;
    // The typed order is the orientation: 30x20cm is landscape, 20x30cm portrait. Equal sides give
    // none.
    paper.orientation = size.width() > size.height()   ? PaperOrientation::Landscape
                        : size.width() < size.height() ? PaperOrientation::Portrait
                                                       : PaperOrientation::FollowPhoto;
    return {};
}

QSize fitInside(QSize content, QSize box)
{
    if (content.isEmpty() || box.isEmpty())
        return {};
    // Compared in integers, so that a box of the content's own ratio is filled exactly.
    const qint64 cw = content.width(), ch = content.height();
    // Cross products compare the two ratios; 64 bits keep them from overflowing. For 4000x3000 in
    // 3508x2480, 9,920,000 is less than 10,524,000, so the height limits and the width is 2480 *
    // 4000 / 3000, rounded to 3307.
    const qint64 bw = box.width(), bh = box.height();
    QSize fitted;
    if (cw * bh >= ch * bw)
        fitted = QSize(box.width(), static_cast<int>(std::lround(static_cast<double>(bw) * ch / cw)));
    else
        fitted = QSize(static_cast<int>(std::lround(static_cast<double>(bh) * cw / ch)), box.height());
    // A very thin content can round to zero: 10000x1 in 100x100 gives a height of 0.01, raised
    // here to 1.
    return fitted.expandedTo(QSize(1, 1));
}

Status checkPrint(const PaperSize& paper, int dpi)
{
    if (dpi < kMinPrintDpi || dpi > kMaxPrintDpi)
        return Status::failure(
            Text::tr("The resolution must be %1 to %2 dpi, not %3.").arg(kMinPrintDpi).arg(kMaxPrintDpi).arg(dpi));
    const double shorter = std::min(paper.millimetres.width(), paper.millimetres.height());
    const double longer = std::max(paper.millimetres.width(), paper.millimetres.height());
    // Written as negated comparisons so that a NaN side is refused too. This must come before the
    // pixel count, as it bounds what pixelsAt() has to fit in an int.
    if (!(shorter >= kMinPaperMillimetres) || !(longer <= kMaxPaperMillimetres))
        return Status::failure(Text::tr("A paper size of %1 x %2 mm is out of range: each side must be %3 to %4 mm.")
                                   .arg(number(paper.millimetres.width()), number(paper.millimetres.height()))
                                   .arg(kMinPaperMillimetres)
                                   .arg(kMaxPaperMillimetres));
    // One metre square at 1200 dpi is 47244 * 47244, about 2.23 billion, more than an int holds.
    // A3 at 1200 dpi counts 278 million and is refused; at 600 dpi its 70 million pass.
    const qint64 count = qint64(pixelsAt(shorter, dpi)) * pixelsAt(longer, dpi);
    if (count > kMaxPrintPixels)
        return Status::failure(Text::tr("A %1 x %2 mm sheet at %3 dpi has %4 megapixels; at most %5 can be drawn. "
                                        "Choose a lower resolution or a smaller paper size.")
                                   .arg(number(paper.millimetres.width()), number(paper.millimetres.height()))
                                   .arg(dpi)
                                   .arg(count / 1'000'000)
                                   .arg(kMaxPrintPixels / 1'000'000));
    return {};
}

Status planPrint(const PaperSize& paper, QSize photo, int dpi, PrintPlan& plan)
{
    if (photo.isEmpty())
        return Status::failure(Text::tr("There is no photo to print."));
    if (Status checked = checkPrint(paper, dpi); !checked)
        return checked;
    const double shorter = std::min(paper.millimetres.width(), paper.millimetres.height());
    const double longer = std::max(paper.millimetres.width(), paper.millimetres.height());
    // A square photo counts as portrait. An orientation given with the size overrides the photo's,
    // and since the sides were sorted above, the order they are stored in does not matter.
    bool landscape = photo.width() > photo.height();
    if (paper.orientation != PaperOrientation::FollowPhoto)
        landscape = paper.orientation == PaperOrientation::Landscape;
    const QSizeF sheet = landscape ? QSizeF(longer, shorter) : QSizeF(shorter, longer);
    const QSize paperPixels(pixelsAt(sheet.width(), dpi), pixelsAt(sheet.height(), dpi));
    // A 4000x2250 photo on A4 at 300 dpi turns the sheet to 3508x2480 pixels and is drawn at
    // 3508x1973.
    plan = {sheet, paperPixels, fitInside(photo, paperPixels), dpi};
    return {};
}

} // namespace strakel
