// Printing: where the drawing goes on the page, at how many pixels, and a
// print to PDF that puts it there.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTransform>

#include <opencv2/imgproc.hpp>

#include "controller/window/Controller.h"
#include "controller/window/ControllerWindow.h"
#include "controller/document/DrawingSettings.h"
#include "controller/window/print/PrintCommands.h"
#include "platform/ImageDecoder.h"
#include "support/RealWindow.h"
#include "support/TestApplication.h"

using namespace strakel;
using strakel::test::waitUntil;

namespace {

[[maybe_unused]] const bool qtReady = [] {
    qputenv("STRAKEL_RESOURCES", QByteArray(STRAKEL_SOURCE_DIR) + "/resources");
    strakel::test::makeTestApplicationWithOwnHome("print_command_tests").release();
    return true;
}();

} // namespace

TEST(PagePlacement, FitsCentresScalesAndCapsTheResolution)
{
    struct Case {
        QSize drawing;
        QSizeF printable;
        int resolution;
        std::optional<int> scale;
        QRectF target;
        QSize pixels;
        int dpi;
    } cases[] = {
        // Landscape drawing on a square area: full width, centred down.
        {{3000, 2000}, {1000, 1000}, 100, {}, {0, 500 - 1000.0 / 3, 1000, 2000.0 / 3}, {1000, 667}, 100},
        // Half the fitted size, centred both ways.
        {{3000, 2000}, {1000, 1000}, 100, 50, {250, 500 - 500.0 / 3, 500, 1000.0 / 3}, {500, 333}, 100},
        // Portrait drawing: full height.
        {{100, 200}, {800, 600}, 300, {}, {250, 0, 300, 600}, {300, 600}, 300},
        // A printer past the highest resolution is drawn for at most that, and scaled on the page.
        {{100, 100}, {2400, 2400}, 1200, {}, {0, 0, 2400, 2400}, {1200, 1200}, 600},
        // A page so large that the pixels would pass the cap: a lower resolution.
        {{100, 100}, {30000, 30000}, 1200, {}, {0, 0, 30000, 30000}, {10000, 10000}, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drawing.width() << "x" << c.drawing.height() << " at " << c.resolution);
        const PagePlacement placed = placeOnPage(c.drawing, c.printable, c.resolution, c.scale);
        EXPECT_NEAR(placed.target.x(), c.target.x(), 1e-6);
        EXPECT_NEAR(placed.target.y(), c.target.y(), 1e-6);
        EXPECT_NEAR(placed.target.width(), c.target.width(), 1e-6);
        EXPECT_NEAR(placed.target.height(), c.target.height(), 1e-6);
        EXPECT_EQ(placed.pixels, c.pixels);
        EXPECT_EQ(placed.dpi, c.dpi);
        EXPECT_LE(qint64(placed.pixels.width()) * placed.pixels.height(), kMaxPrintPixels);
    }
    EXPECT_TRUE(placeOnPage({}, {100, 100}, 300).pixels.isEmpty());
}

namespace {

// The decompressed content streams of a PDF written by Qt (zlib streams).
QByteArray pdfContent(const QByteArray& pdf)
{
    QByteArray content;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream\n", at)) >= 0) {
        const qsizetype start = at + 7;
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        QByteArray packed = pdf.mid(start, end - start);
        // qUncompress wants the unpacked size first, big-endian; a generous guess will do.
        const quint32 guess = 16u << 20;
        for (int shift = 0; shift < 32; shift += 8)
            packed.prepend(static_cast<char>((guess >> shift) & 0xff));
        if (packed.size() > 6 && packed.at(4) == 'x') // a zlib stream, not an image's JPEG
            content += qUncompress(packed);
        at = end + 9;
    }
    return content;
}

// Where the first image drawn lands on the page, in points from the bottom
// left: the product of the transforms set before it is drawn.
QRectF firstImageOnPage(const QByteArray& content)
{
    const QString text = QString::fromLatin1(content.left(content.indexOf(" Do")));
    static const QRegularExpression matrix(
        QStringLiteral(R"(([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+) cm)"));
    QTransform ctm;
    for (auto it = matrix.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QTransform step(m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                              m.captured(4).toDouble(), m.captured(5).toDouble(), m.captured(6).toDouble());
        ctm = step * ctm;
    }
    return ctm.mapRect(QRectF(0, 0, 1, 1));
}

} // namespace

// A print to PDF: an A5 page, the chosen margins, and the drawing made at
// the printer's resolution placed inside them.
TEST(PrintToPdf, PageSizeMarginsAndPlacement)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("print.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A5));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(20, 30, 20, 30), QPageLayout::Millimeter);
    printer.setResolution(100);

    const QSize photo(300, 200);
    const QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
    const PagePlacement placement = placeOnPage(photo, paint.size(), printer.resolution());
    // (148 - 40) mm at 100 dpi across; the drawing made for those pixels.
    EXPECT_NEAR(paint.width(), 108 / 25.4 * 100, 1.0);
    EXPECT_EQ(placement.pixels.width(), paint.width());
    EXPECT_EQ(placement.dpi, 100);

    PrintRequest request;
    request.photo = QImage(photo, QImage::Format_RGB32);
    request.photo.fill(QColor(90, 120, 160));
    request.pixels = placement.pixels;
    request.dpi = placement.dpi;
    QImage drawing;
    ASSERT_TRUE(drawPrint(request, drawing));
    ASSERT_TRUE(paintOnPage(printer, drawing, placement));

    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // A5 is 148 x 210 mm: 419.53 x 595.28 points.
    static const QRegularExpression mediaBox(QStringLiteral(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])"));
    const QRegularExpressionMatch box = mediaBox.match(QString::fromLatin1(bytes));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), 419.53, 0.5);
    EXPECT_NEAR(box.captured(2).toDouble(), 595.28, 0.5);
    // The image at the pixels drawn, not scaled from another size.
    EXPECT_TRUE(bytes.contains(QByteArray("/Width ") + QByteArray::number(drawing.width())));
    EXPECT_TRUE(bytes.contains(QByteArray("/Height ") + QByteArray::number(drawing.height())));
    // Placed at the left margin and centred down the paint area, in points
    // from the bottom left (whole device pixels at 100 dpi: within a point).
    const QRectF placed = firstImageOnPage(pdfContent(bytes));
    const double pt = 72.0 / 25.4;
    const double width = 108 * pt;
    const double height = width * 2 / 3;
    EXPECT_NEAR(placed.width(), width, 1.0);
    EXPECT_NEAR(placed.height(), height, 1.0);
    EXPECT_NEAR(placed.left(), 20 * pt, 1.0);
    EXPECT_NEAR(placed.top(), 30 * pt + (150 * pt - height) / 2, 1.0);
}

namespace {

// The window with a 300 x 200 photo open, drawn without a frame.
struct OpenWindow : strakel::test::RealWindow {
    bool opened = false;
    OpenWindow()
        : RealWindow({QSize(), false}) // the real textures
    {
        parts.settingChanges.setFrameType(0);
        QImage photo(300, 200, QImage::Format_RGB32);
        photo.fill(QColor(120, 140, 90));
        opened = parts.intake.openImageData(photo);
    }
};

} // namespace

// File ▸ Export for Print…: the paper dialog, then the save dialog, then the
// print drawn in the background from the turned photo, written at its dpi.
TEST(ExportForPrint, AsksThePaperThenTheFileAndWritesThePrintAtItsDpi)
{
    OpenWindow open;
    Controller& controller = open.controller;
    WindowParts& parts = open.parts;
    ControllerWindow& window = open.window;
    ASSERT_TRUE(open.opened);
    DrawingEdits turned;
    turned.rotation = 90;
    parts.session.applyEdits(turned, QStringLiteral("Turn"));
    ASSERT_TRUE(waitUntil([&] { return controller.drawingMatchesPhoto(); }));

    QString shown;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QComboBox*>(QStringLiteral("paperSize"))->setCurrentText(QStringLiteral("10x15cm"));
        dialog->findChild<QSpinBox*>(QStringLiteral("dpi"))->setValue(100);
        shown = dialog->findChild<QLabel*>(QStringLiteral("printPixels"))->text();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    parts.prints.exportForPrint(controller.outlets().window);
    EXPECT_TRUE(shown.contains(QString::fromUtf8("394 × 591 pixels"))) << shown.toStdString();

    auto* files = window.findChild<QFileDialog*>();
    ASSERT_NE(files, nullptr);
    const QString path = strakel::test::ownHome().filePath(QStringLiteral("print.png"));
    files->selectFile(path);
    static_cast<QDialog*>(files)->accept(); // the file dialog checks the name first
    ASSERT_TRUE(waitUntil([&] { return controller.lastNotice().contains(QLatin1String("print.png")); }))
        << controller.lastMessage().toStdString();
    const QImage print(path);
    // The turned photo is portrait, as the sheet the size gives: 10 x 15 cm at 100 dpi.
    EXPECT_EQ(print.size(), QSize(394, 591));
    EXPECT_NEAR(print.dotsPerMeterX() * 0.0254, 100, 0.5);

    // The next export starts from these choices.
    QString paper;
    int dpi = 0;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        paper = dialog->findChild<QComboBox*>(QStringLiteral("paperSize"))->currentText();
        dpi = dialog->findChild<QSpinBox*>(QStringLiteral("dpi"))->value();
        dialog->close();
    });
    parts.prints.exportForPrint(controller.outlets().window);
    EXPECT_EQ(paper, QStringLiteral("10x15cm"));
    EXPECT_EQ(dpi, 100);

    // A refusal longer than the sizes it replaces is shown whole.
    int needed = 0, given = 0;
    QString refusal;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QComboBox*>(QStringLiteral("paperSize"))->setCurrentText(QStringLiteral("900x900in"));
        QApplication::processEvents();
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("printPixels"));
        refusal = label->text();
        needed = label->heightForWidth(label->width());
        given = label->height();
        dialog->close();
    });
    parts.prints.exportForPrint(controller.outlets().window);
    EXPECT_FALSE(refusal.contains(QLatin1String("pixels,"))) << refusal.toStdString();
    EXPECT_GE(given, needed) << "cut off: " << refusal.toStdString();
}

// A photo opened reduced is decoded again as far as the print of the part
// kept needs, never from a file changed since.
TEST(PhotoForPrint, DecodesAgainOnlyAsFarAsTheKeptPartNeeds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    QImage big(1600, 1200, QImage::Format_RGB32);
    big.fill(QColor(100, 150, 200));
    ASSERT_TRUE(big.save(path, "JPEG", 90));
    const QFileInfo file(path);
    WorkingPhoto photo;
    photo.image = decodeImageFile(path, [](const QSize&) { return QSize(200, 150); }).image;
    ASSERT_EQ(photo.image.size(), QSize(200, 150));
    photo.pixels = QSize(1600, 1200);
    photo.file = path;
    photo.fileBytes = file.size();
    photo.fileTime = file.lastModified().toMSecsSinceEpoch();

    DrawingEdits quarter;
    quarter.crop = QPolygonF(QRectF(0, 0, 0.5, 0.5));
    struct Case {
        const char* what;
        QSize print;
        DrawingEdits edits;
        QSize decoded;
    } cases[] = {
        {"small print: the photo as it is", {150, 113}, {}, {200, 150}},
        {"larger print: decoded at half size", {800, 600}, {}, {800, 600}},
        {"a quarter kept: the whole at twice its print", {400, 300}, quarter, {800, 600}},
        {"larger than the photo: the whole photo", {3000, 2250}, {}, {1600, 1200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(photoForPrint(photo, c.print, c.edits).size(), c.decoded);
    }
    photo.fileBytes += 1; // changed since it was opened
    EXPECT_EQ(photoForPrint(photo, {800, 600}, {}).size(), QSize(200, 150));
}

namespace {

// File ▸ Print… with `use` run once on the preview, when it is shown and
// done drawing (the progress dialog is modal meanwhile); false if it never was.
bool withPrintPreview(PrintCommands& prints, QWidget* window, const std::function<void(QPrintPreviewDialog&)>& use)
{
    bool used = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!preview || used)
            return;
        used = true;
        use(*preview);
        preview->reject();
    });
    poll.start();
    prints.print(window);
    return used;
}

// Prints what the preview shows to `file`: A5, 10 mm margins, 72 dpi.
void printToPdf(QPrintPreviewDialog& preview, const QString& file)
{
    QPrinter* printer = preview.printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setPageSize(QPageSize(QPageSize::A5));
    printer->setResolution(72);
    preview.findChild<QPrintPreviewWidget*>()->print();
}

// Whether the PDF holds an image as wide as the 300 x 200 drawing at
// `percent` of the A5 page turned for it ((210 - 20) mm is 539 pixels at 72 dpi).
testing::AssertionResult holdsDrawingAt(const QString& file, int percent)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return testing::AssertionFailure() << "no " << file.toStdString();
    const int width = placeOnPage({300, 200}, QSizeF(539, 363), 72, percent).pixels.width();
    if (!pdf.readAll().contains(QByteArray("/Width ") + QByteArray::number(width)))
        return testing::AssertionFailure() << "no image " << width << " wide";
    return testing::AssertionSuccess();
}

} // namespace

// File ▸ Print…: the preview shows the drawing made for the page, and
// printing (here to a PDF file) draws it again for the printer's resolution.
TEST(PrintCommand, PreviewThenPrintAtThePrintersResolution)
{
    OpenWindow open;
    Controller& controller = open.controller;
    WindowParts& parts = open.parts;
    ASSERT_TRUE(open.opened && waitUntil([&] { return controller.drawingMatchesPhoto(); }));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("printed.pdf"));
    ASSERT_TRUE(withPrintPreview(parts.prints, controller.outlets().window,
                                 [&](QPrintPreviewDialog& preview) { printToPdf(preview, file); }));
    EXPECT_TRUE(controller.lastMessage().isEmpty()) << controller.lastMessage().toStdString();
    EXPECT_TRUE(holdsDrawingAt(file, 100));
}

// The size on the page shows at the preview's own size, and only a finished
// number is drawn: typing "100" draws nothing for the "10" on the way (whose
// drawing held the last key), and the print takes the number typed.
TEST(PrintCommand, TheSizeBoxShowsAndOnlyTheNumberTypedIsDrawn)
{
    OpenWindow open;
    Controller& controller = open.controller;
    WindowParts& parts = open.parts;
    ASSERT_TRUE(open.opened && waitUntil([&] { return controller.drawingMatchesPhoto(); }));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("printed.pdf"));
    ASSERT_TRUE(withPrintPreview(parts.prints, controller.outlets().window, [&](QPrintPreviewDialog& preview) {
        auto* box = preview.findChild<QSpinBox*>(QStringLiteral("printScale"));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible()) << "at the dialog's first size";
        EXPECT_TRUE(preview.rect().contains(QRect(box->mapTo(&preview, QPoint(0, 0)), box->size())));

        int drawn = 0;
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&drawn] { ++drawn; });
        box->setValue(50);
        ASSERT_EQ(drawn, 1);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("100"));
        EXPECT_EQ(drawn, 1) << "nothing drawn while typing";
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->value(), 100);
        EXPECT_EQ(drawn, 2) << "drawn once, for the number typed";
        printToPdf(preview, file);
    }));
    EXPECT_TRUE(holdsDrawingAt(file, 100));
}

namespace {

// The share of pixels whose tone, blurred past the hatching's grain,
// differs by more than a sixth of the range: where two drawings differ in
// what they show rather than in their strokes.
double differingShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 1.0;
    auto tone = [](const QImage& image) {
        const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
        cv::Mat blurred;
        cv::GaussianBlur(cv::Mat(grey.height(), grey.width(), CV_8UC1, const_cast<uchar*>(grey.constBits()),
                                 static_cast<size_t>(grey.bytesPerLine())),
                         blurred, cv::Size(), 4.0);
        return blurred;
    };
    cv::Mat difference;
    cv::absdiff(tone(a), tone(b), difference);
    return static_cast<double>(cv::countNonZero(difference > 42)) / (difference.rows * difference.cols);
}

// A drawing framed upright, then turned as `edits` turn it.
QImage turnedAfterFraming(const QImage& upright, const DrawingEdits& edits)
{
    const QImage pixels = upright.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const cv::Mat shaped =
        shapeDrawing(cv::Mat(pixels.height(), pixels.width(), CV_8UC4, const_cast<uchar*>(pixels.constBits()),
                             static_cast<size_t>(pixels.bytesPerLine())),
                     edits);
    return QImage(shaped.data, shaped.cols, shaped.rows, static_cast<qsizetype>(shaped.step),
                  QImage::Format_RGBA8888_Premultiplied)
        .copy();
}

} // namespace

// A free turn turns the paper frame with the drawing, on screen and in
// print: what shows is the drawing framed upright and then turned (to the
// sampling's tolerance), with paper in the corners, not a frame laid on the
// turned drawing's bounding box with the photo's straight edges inside it.
TEST(FreeTurn, TheFrameTurnsWithTheDrawingOnScreenAndInPrint)
{
    OpenWindow open;
    Controller& controller = open.controller;
    WindowParts& parts = open.parts;
    ASSERT_TRUE(open.opened);
    parts.settingChanges.setFrameType(kFirstPaperFrameType + 1);
    ASSERT_TRUE(waitUntil([&] { return controller.drawingMatchesPhoto(); }));
    const QImage upright = parts.session.document().resultImage().copy();
    QImage uprightPrint;
    ASSERT_TRUE(drawPrint(printRequestFor(parts.session.document(), upright.size(), 100), uprightPrint));

    DrawingEdits turned;
    turned.rotation = 20;
    parts.session.applyEdits(turned, QStringLiteral("Turn"));
    ASSERT_TRUE(waitUntil([&] { return controller.drawingMatchesPhoto(); }));
    const QImage shown = parts.session.document().resultImage();
    QImage print;
    ASSERT_TRUE(drawPrint(printRequestFor(parts.session.document(), shown.size(), 100), print));

    EXPECT_EQ(shown.pixel(0, 0), qRgba(255, 255, 255, 255));
    EXPECT_EQ(print.pixel(0, 0), qRgba(255, 255, 255, 255));
    EXPECT_LT(differingShare(shown, turnedAfterFraming(upright, turned)), 0.01);
    EXPECT_LT(differingShare(print, turnedAfterFraming(uprightPrint, turned)), 0.01);
}
