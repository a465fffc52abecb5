#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSize>

#include "controller/print/PaperSize.h"
#include "controller/print/PrintJob.h"
#include "controller/document/WorkingSet.h"
#include "platform/Status.h"

class QPrinter;
class QProgressDialog;
class QWidget;

namespace strakel {

class AppSettings;
class DocumentCore;
class SavePanel;

// Where a drawing goes on a printed page and at how many pixels it is
// drawn: inside `printable` (the page's paint rectangle, device pixels at
// `resolution` dpi, margins taken off), centred, as large as fits with the
// aspect ratio of `drawing` or at `scalePercent` of that size. The pixels
// are the target's at the printer's resolution (at most kMaxPrinterDpi, and
// fewer when they would pass kMaxPrintPixels), so the drawing is made for
// the printer rather than scaled up from the screen.
// Past 600 dpi a printer's dots show nothing more of a pencil stroke, and
// "print to file" printers ask for 1200: four times the pixels for nothing.
inline constexpr int kMaxPrinterDpi = 600;
struct PagePlacement {
    QRectF target; // device pixels, relative to `printable`'s top left
    QSize pixels;
    int dpi = kDefaultPrintDpi;
};
PagePlacement placeOnPage(QSize drawing, QSizeF printable, int resolution, std::optional<int> scalePercent = {});

// Paints `drawing` into the printer's page at `placement` (one page). The
// printer's painting fails with a sentence when it cannot start.
Status paintOnPage(QPrinter& printer, const QImage& drawing, const PagePlacement& placement);

// The photo a print of `pixels` is drawn from: the document's photo, or its
// file decoded again when that photo was reduced below what the print of
// the part `edits` keep needs and the file is unchanged since it was
// opened. For any thread.
QImage photoForPrint(const WorkingPhoto& photo, QSize pixels, const DrawingEdits& edits);

// A print of the document now open: its photo as far as the print needs
// it, its settings, hand edits, texture seed and shown random frame.
PrintRequest printRequestFor(const DocumentCore& document, QSize pixels, int dpi);

// Draws prints on a thread of its own with a progress dialog and Cancel;
// the result comes back on the GUI thread. One at a time.
class PrintRenderer : public QObject {
    Q_OBJECT
public:
    explicit PrintRenderer(QWidget* window);
    ~PrintRenderer() override; // cancels a print in progress and waits for its band

    bool running() const { return static_cast<bool>(worker_); }
    // `done` runs on the GUI thread with the print (null when it failed or
    // was cancelled) and why not. `photo` is decoded again when needed.
    void start(PrintRequest request, const WorkingPhoto& photo, const QString& title,
               std::function<void(Status, QImage)> done);
    // Starts and waits, the progress dialog modal: for the printer's paint request.
    Status run(PrintRequest request, const WorkingPhoto& photo, const QString& title, QImage& print);
    void cancel();

private:
    void finish(Status status, QImage print);

    QPointer<QWidget> window_;
    QPointer<QProgressDialog> progress_;
    std::unique_ptr<std::thread> worker_;
    std::atomic<bool> cancel_{false};
    std::function<void(Status, QImage)> done_;
};

// File ▸ Export for Print… and File ▸ Print…: the dialogs, then the print
// drawn in the background for the paper, at the printer's resolution.
class PrintCommands : public QObject {
    Q_OBJECT
public:
    // `drawingShown`: the viewer shows a drawing of the document's photo, so
    // that a print never takes the last photo's.
    PrintCommands(const DocumentCore& document, AppSettings& settings, std::function<bool()> drawingShown);
    ~PrintCommands() override;

    // Paper size, orientation and dpi, then the save dialog, then the file.
    void exportForPrint(QWidget* window);
    // The printer dialog with a preview; the drawing made for the printer's page.
    void print(QWidget* window);

signals:
    void message(const QString& text);
    void notice(const QString& text);

private:
    const DocumentCore& document_;
    AppSettings& settings_;
    std::function<bool()> drawingShown_;
    std::unique_ptr<SavePanel> savePanel_;
    std::unique_ptr<PrintRenderer> renderer_;
    // The last print drawn for the printer, reused while the page stays the same.
    QImage lastPrint_;
    QSize lastPixels_;
    qint64 lastPhoto_ = 0;
};

} // namespace strakel
