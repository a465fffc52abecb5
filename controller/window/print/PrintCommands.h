#pragma once

#include <functional>
#include <memory>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSize>

#include "controller/print/PagePlacement.h"
#include "controller/print/PaperSize.h"
#include "controller/print/PrintJob.h"
#include "controller/window/print/PrintRenderer.h"
#include "controller/document/WorkingSet.h"
#include "platform/Status.h"

class QPrinter;
class QWidget;

namespace strakel {

class AppSettings;
class DocumentCore;
class SavePanel;

// Paints `drawing` into the printer's page at `placement` (one page). The
// printer's painting fails with a sentence when it cannot start.
Status paintOnPage(QPrinter& printer, const QImage& drawing, const PagePlacement& placement);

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
