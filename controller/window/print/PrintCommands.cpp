/*
 * Makes printable output from the document's drawing along two paths. exportForPrint() takes a
 * plan from PrintSizeDialog and a path from the save panel, then leaves the drawing to a
 * background PrintRenderer, whose callback writes the file. print() opens a preview whose paint
 * requests draw while the caller waits and keep the result in lastPrint_ for the next request.
 * Both paths return silently when there is no photo or drawingShown_ says no, and both report
 * failures through message().
 */
#include "controller/window/print/PrintCommands.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>

#include "platform/AppSettings.h"
#include "platform/SaveShareRules.h"
#include "controller/document/DocumentCore.h"
#include "platform/FileAccess.h"
#include "platform/ImageDecoder.h"
#include "platform/SavePanel.h"

namespace strakel {

Status paintOnPage(QPrinter& printer, const QImage& drawing, const PagePlacement& placement)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return Status::failure(PrintCommands::tr("The printer could not start printing."));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The paint rectangle starts at the printable area's top left.
    painter.drawImage(placement.target, drawing);
    painter.end();
    return {};
}

// ---------------------------------------------------------------- commands

namespace {

// Paper size, orientation and resolution, with the drawing's pixels shown
// as they are chosen; OK only for a print that can be drawn.
class PrintSizeDialog : public QDialog {
public:
    // The controls are filled from the saved settings before their signals are connected, so
    // filling them does not plan a print.
    PrintSizeDialog(QWidget* parent, QSize photo, AppSettings& settings)
        : QDialog(parent)
        , photo_(photo)
        , settings_(settings)
    {
        setWindowTitle(PrintCommands::tr("Export for Print"));
        paper_ = new QComboBox(this);
        paper_->setObjectName(QStringLiteral("paperSize"));
        paper_->setEditable(true);
        paper_->addItems(namedPaperSizes());
        const QString lastPaper = settings.printPaper();
        paper_->setCurrentText(lastPaper.isEmpty() ? defaultPaperName(QLocale()) : lastPaper);
        paper_->setToolTip(PrintCommands::tr("A named size, or width x height with a unit: 20x30cm, 8x10in."));
        orientation_ = new QComboBox(this);
        orientation_->setObjectName(QStringLiteral("orientation"));
        orientation_->addItems(
            {PrintCommands::tr("As the photo"), PrintCommands::tr("Portrait"), PrintCommands::tr("Landscape")});
        // The index itself is what gets stored, and update() reads it as 0 photo, 1 portrait, 2
        // landscape. Reordering the items would change the meaning of saved settings.
        orientation_->setCurrentIndex(static_cast<int>(settings.number(QStringLiteral("Print/Orientation"), 0, 2, 0)));
        dpi_ = new QSpinBox(this);
        dpi_->setObjectName(QStringLiteral("dpi"));
        // The range comes before the value because a spin box clamps to its current range, 0 to 99
        // by default: 300 set first would become 99.
        dpi_->setRange(kMinPrintDpi, kMaxPrintDpi);
        dpi_->setValue(static_cast<int>(
            settings.number(QStringLiteral("Print/Dpi"), kMinPrintDpi, kMaxPrintDpi, kDefaultPrintDpi)));
        dpi_->setSuffix(PrintCommands::tr(" dpi"));
        result_ = new QLabel(this);
        result_->setObjectName(QStringLiteral("printPixels"));
        result_->setWordWrap(true);
        buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        auto* form = new QFormLayout(this);
        form->addRow(PrintCommands::tr("Paper size:"), paper_);
        form->addRow(PrintCommands::tr("Orientation:"), orientation_);
        form->addRow(PrintCommands::tr("Resolution:"), dpi_);
        form->addRow(result_);
        form->addRow(buttons_);
        // The choices are stored on OK only, so a cancelled dialog leaves the previous ones in the
        // settings.
        connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
            settings_.setPrintChoices(paper_->currentText().trimmed(), orientation_->currentIndex(), dpi_->value());
            accept();
        });
        connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(paper_, &QComboBox::currentTextChanged, this, [this] { update(); });
        connect(orientation_, &QComboBox::currentIndexChanged, this, [this] { update(); });
        connect(dpi_, &QSpinBox::valueChanged, this, [this] { update(); });
        // No signal has reported the initial choices, so this call makes the first plan and
        // decides whether OK is enabled.
        update();
    }

    const PrintPlan& plan() const { return plan_; }

private:
    // Plans the print anew from the controls and shows either the plan or the reason there is
    // none. It hides QWidget::update(), so calling update() in this class does not request a
    // repaint.
    void update()
    {
        PaperSize paper;
        Status status = parsePaperSize(paper_->currentText(), paper);
        // Index 0 leaves the orientation as parsePaperSize() set it; only an explicit choice
        // overrides it.
        if (status && orientation_->currentIndex() > 0)
            paper.orientation =
                orientation_->currentIndex() == 1 ? PaperOrientation::Portrait : PaperOrientation::Landscape;
        if (status)
            status = planPrint(paper, photo_, dpi_->value(), plan_);
        result_->setText(status ? printPlanText(plan_, QLocale()) : status.message());
        // Disabling OK on failure keeps the caller from taking a plan_ that does not belong to the
        // text on show.
        buttons_->button(QDialogButtonBox::Ok)->setEnabled(status.ok());
        // A sentence of more lines than the one before makes room for itself.
        if (layout() && result_->width() > 0 && result_->heightForWidth(result_->width()) > result_->height()) {
            layout()->activate();
            // heightForWidth() is negative when the layout's height does not depend on its width;
            // the size hint serves then.
            resize(width(), heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height());
        }
    }

    QSize photo_;
    AppSettings& settings_;
    // Matches the controls only while OK is enabled, that is, after an update() that succeeded.
    PrintPlan plan_;
    QComboBox* paper_;
    QComboBox* orientation_;
    QSpinBox* dpi_;
    QLabel* result_;
    QDialogButtonBox* buttons_;
};

} // namespace

// The document and settings are kept as references, so both must outlive this object.
PrintCommands::PrintCommands(const DocumentCore& document, AppSettings& settings, std::function<bool()> drawingShown)
    : document_(document)
    , settings_(settings)
    , drawingShown_(std::move(drawingShown))
{
}

// Defined here because the header only forward-declares SavePanel, and the unique_ptr needs the
// complete type to delete it.
PrintCommands::~PrintCommands() = default;

void PrintCommands::exportForPrint(QWidget* window)
{
    const DocumentCore& document = document_;
    if (document.photo().isNull() || !drawingShown_())
        return;
    // The finished renderer stays in renderer_, so its presence alone does not mean a print is
    // under way. Going on during a print would replace the panel whose options the running print
    // still has to read.
    if (renderer_ && renderer_->running()) {
        emit message(tr("A print is being drawn; wait for it or cancel it first."));
        return;
    }
    PrintSizeDialog sizes(window, editedSize(document.edits(), document.photoPixels()), settings_);
    if (sizes.exec() != QDialog::Accepted)
        return;
    // Copied, since the callbacks below use the plan after the size dialog is gone.
    const PrintPlan plan = sizes.plan();

    savePanel_ =
        std::make_unique<SavePanel>(window, settings_, document.representedFilename(),
                                    document.imageUTType(), document.imageProperties(), document.transparent());
    // Becomes null if the window is destroyed before the panel answers, so the renderer is not
    // handed a dangling parent.
    QPointer<QWidget> parent = window;
    savePanel_->beginSheetModal([this, plan, parent](int returnCode) {
        if (returnCode != SavePanel::kSaveChosen || !savePanel_)
            return;
        const QString path = savePanel_->selectedPath();
        const DocumentCore& document = document_;
        renderer_ = std::make_unique<PrintRenderer>(parent);
        renderer_->start(
            printRequestFor(document, plan.drawingPixels, plan.dpi), document.currentPhoto(),
            tr("Drawing at %1 x %2 pixels…").arg(plan.drawingPixels.width()).arg(plan.drawingPixels.height()),
            [this, path, plan](Status status, QImage print) {
                // The dialog's choices: the panel stays until the next export, which waits for this one.
                const ImageSaveOptions* options = savePanel_ ? savePanel_->saveOptions() : nullptr;
                // Options are read only now, after drawing, so a missing panel turns a finished
                // drawing into a failure instead of a null dereference below.
                if (status && !options)
                    status = Status::failure(tr("The save dialog's choices are gone."));
                if (!status) {
                    emit message(status.message());
                    return;
                }
                // The path from saveTargetFor() is the one named in the messages and remembered;
                // it may differ from the path chosen in the panel.
                const QString written = saveTargetFor(path, options->imageUTType()).path;
                const QString name = QFileInfo(written).fileName();
                const Status saved = writeSavedImage(print, path, *options, plan.dpi);
                if (!saved) {
                    emit message(saved.withContext(tr("The print could not be saved as “%1”.").arg(name)).message());
                    return;
                }
                // Reached only after a successful write, so a failed save does not change the
                // remembered choices.
                rememberSaveChoices(settings_, written, *options);
                // A successful status can still carry text. That goes out as a message with the
                // file's name; a plain success is a notice.
                if (!saved.message().isEmpty())
                    emit message(saved.withContext(tr("The print was saved as “%1”.").arg(name)).message());
                else
                    emit notice(tr("Saved for print as %1.").arg(QDir::toNativeSeparators(written)));
            });
    });
}

// Blocks in the preview dialog until it closes. The same paintRequested handler serves the preview
// and the actual printing.
void PrintCommands::print(QWidget* window)
{
    const DocumentCore& document = document_;
    if (document.photo().isNull() || !drawingShown_())
        return;
    const QSize photo = editedSize(document.edits(), document.photoPixels());
    QPrinter printer(QPrinter::HighResolution);
    // Only a wider photo gets a landscape page: 3000 x 2000 does, while a square 2000 x 2000 stays
    // portrait.
    printer.setPageOrientation(photo.width() > photo.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QPrintPreviewDialog preview(&printer, window);
    preview.setWindowTitle(tr("Print"));
    // Fit to the page, or a share of that, in a row of its own under the
    // preview: the preview's toolbar hides whatever passes its width.
    auto* sizeRow = new QWidget(&preview);
    auto* scale = new QSpinBox(sizeRow);
    scale->setObjectName(QStringLiteral("printScale"));
    scale->setRange(10, 100);
    scale->setValue(100);
    scale->setSuffix(tr(" % of the page"));
    scale->setToolTip(tr("100 % fits the drawing to the page inside its margins."));
    // Only a finished number (Enter, the arrows, leaving the box) draws:
    // typing "100" must not draw for the "10" on the way, whose drawing
    // would hold the keys that follow.
    scale->setKeyboardTracking(false);
    // Both lambdas below refer to this local. That holds because exec() returns before it goes out
    // of scope, and the dialog emitting the signals is local too.
    int scalePercent = scale->value();
    auto* sizeLabel = new QLabel(tr("Size on the page:"), sizeRow);
    sizeLabel->setBuddy(scale);
    auto* sizeLayout = new QHBoxLayout(sizeRow);
    sizeLayout->addWidget(sizeLabel);
    sizeLayout->addWidget(scale);
    sizeLayout->addStretch();
    // The row goes under the preview if the dialog has a box layout, and otherwise into its
    // toolbar.
    if (auto* layout = qobject_cast<QBoxLayout*>(preview.layout()))
        layout->addWidget(sizeRow);
    else if (auto* bar = preview.findChild<QToolBar*>())
        bar->addWidget(sizeRow);
    // updatePreview() makes the preview request painting again, and that request reads the new
    // percentage.
    connect(scale, &QSpinBox::valueChanged, &preview, [&preview, &scalePercent](int percent) {
        scalePercent = percent;
        if (auto* widget = preview.findChild<QPrintPreviewWidget*>())
            widget->updatePreview();
    });
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* target) {
        // Worked out for each request from the target's own page and resolution, since the user
        // can change the printer or page setup in the dialog.
        const PagePlacement placement =
            placeOnPage(photo, target->pageLayout().paintRectPixels(target->resolution()).size(), target->resolution(),
                        scalePercent);
        const DocumentCore& now = document_;
        const qint64 key = now.photoKey();
        // A request with the same pixel size and photo key reuses the drawing, so printing an
        // unchanged preview need not draw again.
        if (lastPrint_.isNull() || lastPixels_ != placement.pixels || lastPhoto_ != key) {
            // Dropping the old drawing first avoids holding two large images at once, and after a
            // failure the null image forces the next request to draw.
            lastPrint_ = QImage();
            PrintRenderer renderer(&preview);
            QImage drawn;
            // run() returns only when the drawing is done or has failed, because the page must be
            // painted before this handler returns.
            const Status status =
                renderer.run(printRequestFor(now, placement.pixels, placement.dpi), now.currentPhoto(),
                             tr("Drawing for the printer at %1 dpi…").arg(placement.dpi), drawn);
            if (!status) {
                // The preview paints into a picture; a printer's run ends
                // here rather than printing an empty page.
                if (target->paintEngine() && target->paintEngine()->type() != QPaintEngine::Picture)
                    target->abort();
                emit message(status.message());
                return;
            }
            // The image and its two keys are set together, and only on success, so the keys
            // describe the image held.
            lastPrint_ = drawn;
            lastPixels_ = placement.pixels;
            lastPhoto_ = key;
        }
        if (const Status painted = paintOnPage(*target, lastPrint_, placement); !painted)
            emit message(painted.message());
    });
    preview.exec();
    // The drawing is kept only while the dialog is open: it may be large.
    lastPrint_ = QImage();
    lastPhoto_ = 0;
}

} // namespace strakel
