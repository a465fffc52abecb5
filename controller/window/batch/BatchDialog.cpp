/*
 * Draws many photos in one go from a dialog with three pages: choices, progress and summary.
 * startBatch() turns the choices into a plan of output files, settles what happens to files
 * already there and hands the plan to batch_, whose signals then move the dialog through progress
 * to the summary. choices() and setChoices() carry values between the widgets and a BatchChoices.
 * report_ holds the last finished batch and is empty before the first one and while a batch runs.
 */
#include "controller/window/batch/BatchDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include "controller/window/PhotoFileFilter.h"
#include "platform/FileAccess.h"
#include "platform/FileDialogColumns.h"
#include "platform/ImageWriter.h"
#include "platform/SavePanel.h"

namespace strakel {

namespace {

// One entry of the format box: `format` is stored as the item's data and read back by choices(),
// `title` is the text shown.
struct FormatEntry {
    const char* format;
    const char* title;
};
// The first entry is also the one setChoices() falls back on when it does not find a format.
constexpr FormatEntry kFormats[] = {{"png", "PNG"},
                                    {"jpeg", "JPEG"},
                                    {"tiff", "TIFF"},
                                    {"webp", "WebP"},
                                    {"ora", QT_TRANSLATE_NOOP("BatchDialog", "OpenRaster layers")}};

} // namespace

BatchDialog::BatchDialog(AppSettings& settings, std::function<DrawingSettings()> drawingSettings, QWidget* parent)
    : QDialog(parent)
    , settings_(settings)
    , drawingSettings_(std::move(drawingSettings))
{
    setObjectName(QStringLiteral("batchDialog"));
    setWindowTitle(tr("Draw Many Photos"));
    // The window stays usable while a batch runs.
    setModal(false);
    pages_ = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    // The order of these calls fixes the page numbers used with setCurrentIndex(): 0 for choices,
    // 1 for progress, 2 for the summary.
    buildChoicesPage();
    buildProgressPage();
    buildSummaryPage();

    // The inputs are not filled in, so the dialog starts with an empty photo list.
    BatchChoices remembered;
    remembered.outDir = settings_.lastBatchOutputFolder();
    remembered.subfolders = settings_.batchSubfolders();
    // The format falls back in steps: the last batch's, then the one of the ordinary save, then
    // PNG.
    remembered.format = outputFormatName(settings_.batchFormat());
    if (remembered.format.isEmpty())
        remembered.format = outputFormatName(settings_.saveFormat());
    if (remembered.format.isEmpty())
        remembered.format = "png";
    // This writes to the widgets, so the pages must exist by now.
    setChoices(remembered);

    connect(&batch_, &PhotoBatch::progressed, this, &BatchDialog::showProgress);
    connect(&batch_, &PhotoBatch::finished, this, &BatchDialog::showReport);
    folderOpener_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

BatchDialog::~BatchDialog() = default;

void BatchDialog::buildChoicesPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);

    inputs_ = new QListWidget;
    inputs_->setObjectName(QStringLiteral("batchInputs"));
    inputs_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* addPhotos = new QPushButton(tr("Add &Photos…"));
    auto* addFolder = new QPushButton(tr("Add &Folder…"));
    auto* remove = new QPushButton(tr("&Remove"));
    connect(addPhotos, &QPushButton::clicked, this, &BatchDialog::addPhotos);
    connect(addFolder, &QPushButton::clicked, this, &BatchDialog::addFolder);
    connect(remove, &QPushButton::clicked, this, [this] {
        // Deleting a list item also takes it out of the list. selectedItems() returns its own list
        // of pointers, so the deletions do not disturb the loop.
        qDeleteAll(inputs_->selectedItems());
        updateProblem();
    });
    auto* inputButtons = new QHBoxLayout;
    inputButtons->addWidget(addPhotos);
    inputButtons->addWidget(addFolder);
    inputButtons->addWidget(remove);
    inputButtons->addStretch();
    auto* inputBox = new QVBoxLayout;
    inputBox->addWidget(inputs_);
    inputBox->addLayout(inputButtons);
    form->addRow(tr("Photos:"), inputBox);

    subfolders_ = new QCheckBox(tr("Include &Subfolders"));
    subfolders_->setObjectName(QStringLiteral("batchSubfolders"));
    form->addRow(QString(), subfolders_);

    outDir_ = new QLineEdit;
    outDir_->setObjectName(QStringLiteral("batchOutputFolder"));
    auto* chooseOut = new QPushButton(tr("C&hoose…"));
    connect(chooseOut, &QPushButton::clicked, this, &BatchDialog::chooseOutputFolder);
    // This covers typing as well as setText(), which is why chooseOutputFolder() does not call
    // updateProblem() itself.
    connect(outDir_, &QLineEdit::textChanged, this, &BatchDialog::updateProblem);
    auto* outRow = new QHBoxLayout;
    outRow->addWidget(outDir_);
    outRow->addWidget(chooseOut);
    form->addRow(tr("Drawings go to:"), outRow);

    format_ = new QComboBox;
    format_->setObjectName(QStringLiteral("batchFormat"));
    for (const FormatEntry& entry : kFormats)
        format_->addItem(tr(entry.title), QByteArray(entry.format));
    form->addRow(tr("Format:"), format_);

    auto* note = new QLabel(tr("Each photo is drawn with the window's settings: size, brightness, outlines, frame, "
                               "colour and background. Drawings are named after their photo (home.jpg: "
                               "home-drawing.png)."));
    note->setWordWrap(true);
    form->addRow(note);

    problem_ = new QLabel;
    problem_->setObjectName(QStringLiteral("batchProblem"));
    problem_->setWordWrap(true);
    form->addRow(problem_);

    auto* buttons = new QDialogButtonBox;
    draw_ = buttons->addButton(tr("&Draw"), QDialogButtonBox::AcceptRole);
    draw_->setObjectName(QStringLiteral("batchDraw"));
    buttons->addButton(QDialogButtonBox::Close);
    // Draw starts the batch and the dialog stays; Close hides it.
    connect(draw_, &QPushButton::clicked, this, [this] { startBatch(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    pages_->addWidget(page);
}

void BatchDialog::buildProgressPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    progress_ = new QLabel;
    bar_ = new QProgressBar;
    timeLeft_ = new QLabel;
    cancel_ = new QPushButton(tr("Cancel"));
    cancel_->setObjectName(QStringLiteral("batchCancel"));
    // Cancelling only asks the batch to stop; the page stays until the finished signal brings the
    // summary. The disabled button also serves as the sign that a cancel is under way:
    // showProgress() then leaves the text set here alone.
    connect(cancel_, &QPushButton::clicked, this, [this] {
        batch_.cancel();
        cancel_->setEnabled(false);
        timeLeft_->setText(tr("Cancelling: the photos being drawn are finished…"));
    });
    layout->addWidget(progress_);
    layout->addWidget(bar_);
    layout->addWidget(timeLeft_);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cancel_);
    layout->addLayout(row);
    layout->addStretch();
    pages_->addWidget(page);
}

void BatchDialog::buildSummaryPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    summary_ = new QLabel;
    summary_->setWordWrap(true);
    problems_ = new QPlainTextEdit;
    problems_->setReadOnly(true);
    problems_->setObjectName(QStringLiteral("batchProblems"));
    auto* buttons = new QDialogButtonBox;
    auto* show = buttons->addButton(tr("&Show in Folder"), QDialogButtonBox::ActionRole);
    auto* again = buttons->addButton(tr("Draw &More…"), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    connect(show, &QPushButton::clicked, this, &BatchDialog::showInFolder);
    connect(again, &QPushButton::clicked, this, &BatchDialog::showChoices);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(summary_);
    layout->addWidget(problems_);
    layout->addWidget(buttons);
    pages_->addWidget(page);
}

// Reads the widgets afresh at each call; no second copy of the choices is kept that could fall out
// of step.
BatchChoices BatchDialog::choices() const
{
    BatchChoices c;
    // The path comes from the item's data, since the text shown is made by displayText() and need
    // not equal it.
    for (int i = 0; i < inputs_->count(); ++i)
        c.inputs << inputs_->item(i)->data(Qt::UserRole).toString();
    c.subfolders = subfolders_->isChecked();
    // Blanks around a typed folder name are dropped, so a field with blanks alone counts as empty.
    c.outDir = outDir_->text().trimmed();
    c.format = format_->currentData().toByteArray();
    return c;
}

// Replaces everything on the choices page. To add to the list, callers take choices(), append and
// pass the whole back, as addPhotos() and addFolder() do.
void BatchDialog::setChoices(const BatchChoices& c)
{
    inputs_->clear();
    for (const QString& input : c.inputs) {
        auto* item = new QListWidgetItem(displayText(input), inputs_);
        item->setData(Qt::UserRole, input);
    }
    subfolders_->setChecked(c.subfolders);
    // If the text changes, this already runs updateProblem() while the format is still the old
    // one; the call at the end gives the verdict on the complete choices.
    outDir_->setText(c.outDir);
    // findData() returns -1 for a format the box does not offer, and the first entry is chosen
    // instead.
    const int at = format_->findData(outputFormatName(c.format));
    format_->setCurrentIndex(at >= 0 ? at : 0);
    updateProblem();
}

void BatchDialog::addPhotos()
{
    const QStringList files =
        chooseFiles(this, tr("Choose Photos"), settings_.lastBatchPhotoFolder(), photoFileFilter());
    BatchChoices c = choices();
    // Nothing is filtered here: a photo chosen twice is listed twice, and an empty result puts the
    // same choices back.
    c.inputs << files;
    setChoices(c);
}

void BatchDialog::addFolder()
{
    const QString folder =
        chooseFolder(this, tr("Choose a Folder of Photos"), settings_.lastBatchPhotoFolder());
    if (folder.isEmpty())
        return;
    BatchChoices c = choices();
    c.inputs << folder;
    setChoices(c);
}

void BatchDialog::chooseOutputFolder()
{
    const QString start = outDir_->text().isEmpty() ? settings_.lastBatchOutputFolder() : outDir_->text();
    const QString folder = chooseFolder(this, tr("Choose the Folder for the Drawings"), start);
    if (!folder.isEmpty())
        outDir_->setText(folder);
}

void BatchDialog::updateProblem()
{
    // An empty text means the choices can be used. The check with render::outputFolderProblem() is
    // made only in startBatch(), so a batch can still be refused after Draw was enabled.
    const QString problem = batchChoicesProblem(choices());
    problem_->setText(problem);
    draw_->setEnabled(problem.isEmpty());
}

QString BatchDialog::problemText() const { return problem_->text(); }
QString BatchDialog::progressText() const { return progress_->text(); }
QString BatchDialog::timeLeftText() const { return timeLeft_->text(); }
// Gives an empty text until a batch has finished, and again once the next one has started.
QString BatchDialog::summaryText() const { return report_ ? batchSummaryText(*report_) : QString(); }
QStringList BatchDialog::problemLines() const { return report_ ? batchProblemLines(*report_) : QStringList(); }

// Returns true only when a batch was started. Each way out with false comes before the settings
// are written and the page is changed, so the user stays where they were.
bool BatchDialog::startBatch()
{
    if (batch_.isRunning())
        return false;
    const BatchChoices c = choices();
    // The output folder is looked at only when the choices themselves have no problem; either text
    // ends up in `problem` and is shown.
    if (QString problem = batchChoicesProblem(c);
        !problem.isEmpty() || !(problem = render::outputFolderProblem({}, c.outDir)).isEmpty()) {
        problem_->setText(problem);
        return false;
    }
    std::vector<render::Planned> plan = render::planOutputs(batchPhotos(c), {}, c.outDir, batchExtension(c.format));
    // A refusal from the planning is kept, and only the other entries have their output file
    // checked. Refused entries stay in the plan that goes to the batch.
    for (render::Planned& p : plan) {
        if (p.refusal.isEmpty())
            p.refusal = render::outputFileProblem(p.output);
    }
    // The values are positions in `plan`, so the plan must not be reordered before they are used.
    if (const std::vector<size_t> existing = existingOutputs(plan); !existing.empty()) {
        QStringList names;
        for (size_t i : existing)
            names << plan[i].output;
        // Keep Both has keepExistingOutputs() rework the plan, while Replace All leaves it as it
        // is. This must be settled before the plan is moved into the request.
        switch (existingPrompt_(this, names)) {
        case ExistingChoice::Cancel: return false;
        case ExistingChoice::KeepBoth: keepExistingOutputs(plan); break;
        case ExistingChoice::ReplaceAll: break;
        }
    }

    // front() needs at least one input, which rests on batchChoicesProblem() refusing an empty
    // list. A folder is remembered itself and a photo by its folder: /trip/home.jpg gives /trip,
    // the folder /trip gives /trip.
    const QFileInfo first(c.inputs.front());
    settings_.setBatchChoices(first.isDir() ? first.absoluteFilePath() : first.absolutePath(),
                              QFileInfo(c.outDir).absoluteFilePath(), c.format, c.subfolders);
    settings_.sync();

    PhotoBatch::Request request;
    request.plan = std::move(plan);
    request.outDir = c.outDir;
    // The drawing settings are fetched once, at the start, and travel with the request. Without a
    // provider the defaults are used.
    request.settings = drawingSettings_ ? drawingSettings_() : DrawingSettings{};
    request.format = outputFormatName(c.format);
    // The saved quality is passed on for these two formats only; for the others the request keeps
    // its own default.
    if (request.format == "jpeg" || request.format == "webp")
        request.quality = settings_.saveQuality().value_or(ImageSaveOptions::kDefaultQuality);
    // Counted before the request is moved into start(), after which its plan can no longer be
    // relied on.
    const size_t total = request.plan.size();
    report_.reset();
    batch_.start(std::move(request));
    // A cancelled batch leaves the button disabled. It is enabled before showProgress(), which
    // writes the time left only while it is; start() comes earlier still, because showProgress()
    // returns at once when no batch is running.
    cancel_->setEnabled(true);
    showProgress(0, total, 0);
    pages_->setCurrentIndex(1);
    return true;
}

void BatchDialog::showProgress(size_t done, size_t total, double elapsedSeconds)
{
    if (!batch_.isRunning())
        return; // a late report of a batch already summed up
    progress_->setText(batchProgressText(done, total));
    // The bar counts photos: 3 done of 12 stands at 25 percent.
    bar_->setRange(0, int(total));
    bar_->setValue(int(done));
    // After a cancel, the notice about finishing the current photos must not be overwritten by an
    // estimate.
    if (cancel_->isEnabled())
        timeLeft_->setText(batchTimeLeftText(done, total, elapsedSeconds));
}

void BatchDialog::showReport(const BatchReport& report)
{
    // Kept beyond this call for summaryText(), problemLines() and showInFolder().
    report_ = report;
    summary_->setText(batchSummaryText(report));
    const QStringList lines = batchProblemLines(report);
    problems_->setPlainText(lines.join(QLatin1Char('\n')));
    // With no problems to list, the empty text box is hidden; a later batch that has some brings
    // it back.
    problems_->setVisible(!lines.isEmpty());
    pages_->setCurrentIndex(2);
}

void BatchDialog::showChoices()
{
    // The widgets still hold the last batch's choices, so they are checked again and the message
    // and Draw button are set to match.
    pages_->setCurrentIndex(0);
    updateProblem();
}

void BatchDialog::showInFolder()
{
    // Opens the folder the finished batch reported, not the one in the field, which may have been
    // edited since. The path is made absolute because a file URL needs a full path.
    if (report_ && folderOpener_)
        folderOpener_(QUrl::fromLocalFile(QFileInfo(report_->outDir).absoluteFilePath()));
}

// Tells whether the dialog's owner may go ahead and close; with no batch running the user is not
// asked.
bool BatchDialog::mayClose()
{
    if (!batch_.isRunning())
        return true;
    // A hidden dialog is no useful parent for the question, so its parent widget is used then.
    if (!quitPrompt_(isVisible() ? static_cast<QWidget*>(this) : parentWidget()))
        return false;
    batch_.cancel();
    // Blocks until the batch has ended, so that no drawing is still under way when the caller goes
    // on. This can take a while, since photos already being drawn are finished first.
    batch_.waitForFinished();
    return true;
}

// Asks once for the whole batch, not per file. `names` must not be empty, since its first entry is
// shown as the example; startBatch() calls this only when it found existing files.
BatchDialog::ExistingChoice BatchDialog::askAboutExisting(QWidget* parent, const QStringList& names)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(tr("Draw Many Photos"));
    box.setText(names.size() == 1
                    ? tr("A drawing named “%1” is already there.").arg(QFileInfo(names.front()).fileName())
                    : tr("%1 drawings are already there, such as “%2”.")
                          .arg(names.size())
                          .arg(QFileInfo(names.front()).fileName()));
    box.setInformativeText(tr("Replace them, or keep both and give the new drawings numbered names?"));
    QPushButton* replace = box.addButton(tr("&Replace All"), QMessageBox::DestructiveRole);
    QPushButton* keep = box.addButton(tr("&Keep Both"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    // Pressing Enter keeps the existing drawings; replacing them takes a deliberate click.
    box.setDefaultButton(keep);
    box.exec();
    if (box.clickedButton() == replace)
        return ExistingChoice::ReplaceAll;
    if (box.clickedButton() == keep)
        return ExistingChoice::KeepBoth;
    // Reached by the Cancel button and also when the box is dismissed with Escape.
    return ExistingChoice::Cancel;
}

bool BatchDialog::askToCancelForQuit(QWidget* parent)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(tr("Draw Many Photos"));
    box.setText(tr("Photos are still being drawn."));
    box.setInformativeText(tr("Cancel the batch and quit? The drawings made so far are kept."));
    QPushButton* quit = box.addButton(tr("&Cancel the Batch and Quit"), QMessageBox::DestructiveRole);
    // As the only button with the reject role, this one also answers for Escape and the close
    // button, so dismissing the box lets the batch run on.
    QPushButton* keep = box.addButton(tr("&Keep Running"), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.exec();
    return box.clickedButton() == quit;
}

} // namespace strakel
