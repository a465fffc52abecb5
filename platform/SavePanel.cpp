/*
 * Builds a save dialog with an extra options panel, and writes the image once a destination is
 * chosen. ImageSaveOptions holds the choices; its setters emit changed() when a value really
 * changes, and that signal refreshes the chooser widgets and the dialog's file name. Widget edits
 * go back through the same setters, so the options object is the single state both sides follow.
 * SavePanel fills the options before attaching the chooser, and on acceptance takes over the
 * format the file name asks for. The writing functions resolve the path again with saveTargetFor,
 * so name and content agree.
 */
#include "platform/SavePanel.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardPaths>

#include "platform/FileDialogColumns.h"
#include "platform/SaveShareRules.h"

namespace strakel {

namespace {

// A name that matches none of the cases is labelled PNG. The texts come through
// ImageSaveOptions::tr because a free function has no tr of its own.
QString formatLabel(const QByteArray& format)
{
    if (format == "jpeg")
        return QStringLiteral("JPEG");
    if (format == "tiff")
        return QStringLiteral("TIFF");
    if (format == "webp")
        return QStringLiteral("WebP");
    if (format == "ora")
        return ImageSaveOptions::tr("OpenRaster layers");
    return QStringLiteral("PNG");
}

QString qualityText(const QByteArray& format, int quality)
{
    // 100 is lossless for WebP only; a JPEG at 100 shows the plain number.
    if (format == "webp" && quality >= 100)
        return QStringLiteral("100 (lossless)");
    return QString::number(quality);
}

// The file dialog's name field; Qt's own dialog names it so.
QLineEdit* fileNameField(QFileDialog* panel) { return panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

// Reads the field's live text, since the name is needed while the user is still editing. Without
// such a field it falls back to the first selected file, cut to its bare name, or to an empty
// string.
QString typedFileName(QFileDialog* panel)
{
    if (QLineEdit* field = fileNameField(panel))
        return field->text();
    const QStringList files = panel->selectedFiles();
    return files.isEmpty() ? QString() : QFileInfo(files.front()).fileName();
}

// selectFile leaves a focused name field alone, so the field is set directly.
// The file list's selection goes first: the dialog saves to a selected file
// rather than the typed name, and with the source photo selected, a new
// extension would still have written over the photo.
void setTypedFileName(QFileDialog* panel, const QString& name)
{
    QLineEdit* field = fileNameField(panel);
    if (!field) {
        panel->selectFile(name);
        return;
    }
    for (auto* view : panel->findChildren<QAbstractItemView*>()) {
        if (view->selectionModel())
            view->selectionModel()->clearSelection();
    }
    field->setText(name);
}

// A slider with its value shown beside it.
QWidget* sliderRow(QWidget* parent, QSlider* slider, QLabel* value, const QString& widest)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Room for the widest text is reserved up front, so the slider does not change its length as
    // the value goes from "9" to "100 (lossless)". Both rows pass the same text, which also gives
    // their value labels the same minimum width.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(widest));
    layout->addWidget(slider, 1);
    layout->addWidget(value);
    return row;
}

// The folder the dialog opens in: the proposal's (the last save's, else the
// photo's), else the Pictures folder, else home.
QString initialFolder(const ProposedSave& proposal)
{
    if (!proposal.folder.isEmpty())
        return proposal.folder;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The platform can name a Pictures folder that was never created, so its existence is checked
    // before the dialog is sent there.
    if (!pictures.isEmpty() && QDir(pictures).exists())
        return pictures;
    return QDir::homePath();
}

} // namespace

// ---- options

ImageSaveOptions::ImageSaveOptions(const ImageProperties& imageProperties, const QByteArray& imageUTType,
                                   QObject* parent)
    : QObject(parent)
    , sourceProperties_(imageProperties)
    , format_(initialSaveFormat(imageUTType))
{
}

ImageProperties ImageSaveOptions::imageProperties() const
{
    // The source's metadata stays stored while switched off, so switching it on again brings it
    // back.
    return keepMetadata_ ? sourceProperties_ : ImageProperties();
}

// Only JPEG, WebP and PNG set a quality here; for other formats the field keeps its SaveOptions
// default. The format is compared as given, so callers pass the normalised name ("jpeg", not
// "jpg").
SaveOptions ImageSaveOptions::writerOptions(const QByteArray& format) const
{
    SaveOptions options;
    options.format = format;
    options.keepMetadata = keepMetadata_;
    // The drawing's resolution follows the photo's print size whether or
    // not the photo's metadata goes along.
    options.photo = sourceProperties_.photoResolution();
    if (format == "jpeg" || format == "webp")
        options.quality = qualityFor(format);
    else if (format == "png")
        options.quality = pngQualityForLevel(pngLevel_);
    return options;
}

// Aliases are normalised before the comparison, so choosing the current format under another name
// emits nothing. That early return also ends the round trip from the chooser through changed() and
// back.
void ImageSaveOptions::setImageUTType(const QByteArray& format)
{
    const QByteArray name = outputFormatName(format);
    if (name.isEmpty() || name == format_)
        return;
    format_ = name;
    emit changed();
}

// Writes to the current format's own field, so JPEG and WebP remember separate qualities: with
// WebP chosen, 130 is clamped to 100 and the JPEG value stays as it was. For PNG, TIFF and
// OpenRaster there is no target and the call does nothing.
void ImageSaveOptions::setQuality(int quality)
{
    quality = std::clamp(quality, 0, 100);
    int* target = format_ == "webp" ? &webpQuality_ : format_ == "jpeg" ? &jpegQuality_ : nullptr;
    if (!target || *target == quality)
        return;
    *target = quality;
    emit changed();
}

void ImageSaveOptions::setTransparentBackground(bool transparent)
{
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    emit changed();
}

void ImageSaveOptions::setPngCompressionLevel(int level)
{
    // Clamped before the comparison, so 12 at level 9 counts as no change and emits nothing.
    level = std::clamp(level, 0, 9);
    if (level == pngLevel_)
        return;
    pngLevel_ = level;
    emit changed();
}

void ImageSaveOptions::setKeepMetadata(bool keep)
{
    if (keep == keepMetadata_)
        return;
    keepMetadata_ = keep;
    emit changed();
}

// Builds the widgets, fills them once from the options, and only then connects them. The options
// must outlive the view's use, because the refresh below reads them through this.
QWidget* ImageSaveOptions::createAccessoryView(QWidget* parent)
{
    auto* view = new QWidget(parent);
    view->setObjectName(QStringLiteral("saveOptionsView"));
    auto* form = new QFormLayout(view);
    form->setContentsMargins(0, 6, 0, 0);

    auto* formatBox = new QComboBox(view);
    formatBox->setObjectName(QStringLiteral("formatBox"));
    for (const QByteArray& format : saveFormats())
        formatBox->addItem(formatLabel(format), format);

    auto* qualitySlider = new QSlider(Qt::Horizontal);
    qualitySlider->setObjectName(QStringLiteral("qualitySlider"));
    qualitySlider->setRange(0, 100);
    auto* qualityValue = new QLabel;
    QWidget* qualityRow = sliderRow(view, qualitySlider, qualityValue, QStringLiteral("100 (lossless)"));

    auto* compressionSlider = new QSlider(Qt::Horizontal);
    compressionSlider->setObjectName(QStringLiteral("compressionSlider"));
    compressionSlider->setRange(0, 9);
    compressionSlider->setToolTip(tr("0 writes fastest, 9 makes the smallest file; the image is the same."));
    auto* compressionValue = new QLabel;
    QWidget* compressionRow = sliderRow(view, compressionSlider, compressionValue, QStringLiteral("100 (lossless)"));

    auto* metadataBox = new QCheckBox(tr("Keep the photo's metadata (camera, date, place)"), view);
    metadataBox->setObjectName(QStringLiteral("keepMetadataBox"));

    // Beside the format: what a format without alpha does to a transparent drawing.
    auto* alphaNote = new QLabel(view);
    alphaNote->setObjectName(QStringLiteral("transparencyNote"));
    alphaNote->setWordWrap(true);
    auto* formatRow = new QWidget(view);
    auto* formatLayout = new QHBoxLayout(formatRow);
    formatLayout->setContentsMargins(0, 0, 0, 0);
    formatLayout->addWidget(formatBox);
    formatLayout->addWidget(alphaNote, 1);

    form->addRow(tr("Format:"), formatRow);
    form->addRow(tr("Quality:"), qualityRow);
    form->addRow(tr("Compression:"), compressionRow);
    form->addRow(QString(), metadataBox);

    // Brings every control in line with the options; runs once now and again after each change.
    auto show = [=, this] {
        // Without the blockers, a refresh would feed back into the setters. Choosing OpenRaster
        // unchecks the metadata box below, and its toggled signal would then set keepMetadata_ to
        // false, losing the user's choice for the next format.
        const QSignalBlocker b1(formatBox), b2(qualitySlider), b3(compressionSlider), b4(metadataBox);
        formatBox->setCurrentIndex(formatBox->findData(format_));
        const QString note = transparencyNote(format_, transparent_);
        alphaNote->setText(note);
        alphaNote->setVisible(!note.isEmpty());
        const bool lossy = format_ == "jpeg" || format_ == "webp";
        // Hiding the row takes its label along, which hiding the field alone would not do.
        form->setRowVisible(qualityRow, lossy);
        form->setRowVisible(compressionRow, format_ == "png");
        qualitySlider->setValue(quality());
        qualityValue->setText(qualityText(format_, quality()));
        compressionSlider->setValue(pngLevel_);
        compressionValue->setText(QString::number(pngLevel_));
        // Layers files hold no camera metadata, only the drawing's resolution.
        const bool keeps = hasMetadata() && format_ != "ora";
        metadataBox->setEnabled(keeps);
        // Unchecked here only means that this file gets no metadata; keepMetadata_ keeps its value
        // and shows again when the format allows it.
        metadataBox->setChecked(keeps && keepMetadata_);
        metadataBox->setToolTip(!hasMetadata() ? tr("The image has no metadata.")
                                : keeps        ? QString()
                                               : tr("OpenRaster files keep no metadata."));
    };
    show();
    // The view is the context object, so the connection ends with it and the lambda never touches
    // deleted widgets.
    connect(this, &ImageSaveOptions::changed, view, show);
    // Connected only after the box was filled and set: adding the first entry to an empty box
    // makes it current, and that signal would have replaced the initial format with PNG.
    connect(formatBox, &QComboBox::currentIndexChanged, this,
            [this, formatBox](int index) { setImageUTType(formatBox->itemData(index).toByteArray()); });
    connect(qualitySlider, &QSlider::valueChanged, this, &ImageSaveOptions::setQuality);
    connect(compressionSlider, &QSlider::valueChanged, this, &ImageSaveOptions::setPngCompressionLevel);
    connect(metadataBox, &QCheckBox::toggled, this, &ImageSaveOptions::setKeepMetadata);
    return view;
}

void ImageSaveOptions::addSaveOptionsAccessoryViewToSavePanel(QFileDialog* panel)
{
    // Must come before the layout is used, since the grid and the name field sought below belong
    // to Qt's own dialog.
    panel->setOption(QFileDialog::DontUseNativeDialog, true);
    QWidget* view = createAccessoryView(panel);
    // The grid gets a new last row across all its columns; any other layout simply gets the view
    // appended.
    if (auto* grid = qobject_cast<QGridLayout*>(panel->layout()))
        grid->addWidget(view, grid->rowCount(), 0, 1, grid->columnCount());
    else if (panel->layout())
        panel->layout()->addWidget(view);

    // Carries the chosen format over to the dialog: with JPEG chosen, "cat-drawing.png" becomes
    // "cat-drawing.jpg". An empty or already fitting name is left alone, so typing is not
    // disturbed and the list's selection stays.
    auto follow = [this, panel] {
        panel->setDefaultSuffix(preferredExtension(format_));
        const QString typed = typedFileName(panel);
        const QString renamed = fileNameForFormat(typed, format_);
        if (!typed.isEmpty() && renamed != typed)
            setTypedFileName(panel, renamed);
    };
    follow();
    connect(this, &ImageSaveOptions::changed, panel, follow);
    // The name the user types wins over the chooser when it names a format.
    if (QLineEdit* field = fileNameField(panel)) {
        // textEdited reports the user's typing but not setText, so the renaming above does not
        // come back through here.
        connect(field, &QLineEdit::textEdited, this, [this](const QString& typed) {
            // A half-typed extension that names no format yields the current one, so the chooser
            // moves only once the extension is complete.
            const QByteArray format = saveTargetFor(typed, format_).format;
            if (format != format_)
                setImageUTType(format);
        });
    }
}

// ---- panel

SavePanel::SavePanel(QWidget* window, const AppSettings& settings, const QString& representedFilename,
                     const QByteArray& sourceType, const ImageProperties& sourceProperties, bool transparentBackground)
{
    // The last save's format when there is one (a format no longer writable
    // falls back to the source's), so the proposed name carries its extension.
    const QByteArray remembered = outputFormatName(settings.saveFormat());
    // The remembered format stands in for the source's type, so proposal.type, from which the
    // options start below, is then that format and not the photo's.
    const ProposedSave proposal =
        proposeSave(representedFilename, remembered.isEmpty() ? sourceType : remembered, lastSaveFolder(settings));
    dialog_ = new QFileDialog(window, tr("Save Drawing"));
    dialog_->setOption(QFileDialog::DontUseNativeDialog, true);
    fitColumnsToContents(dialog_);
    dialog_->setAcceptMode(QFileDialog::AcceptSave);
    dialog_->setFileMode(QFileDialog::AnyFile);
    dialog_->setNameFilters({tr("Images (*.png *.jpg *.jpeg *.tif *.tiff *.webp)"), tr("OpenRaster layers (*.ora)"),
                             tr("All files (*)")});
    // The folder is set before the name, because the proposed name is a bare one that belongs in
    // it.
    dialog_->setDirectory(initialFolder(proposal));
    dialog_->selectFile(proposal.fileName);

    options_ = new ImageSaveOptions(sourceProperties, proposal.type, this);
    // The last save's quality (its format went into the proposal).
    if (const std::optional<int> quality = settings.saveQuality())
        options_->setQuality(*quality);
    // Set before the chooser is attached, so its first display already shows the quality and the
    // transparency note.
    options_->setTransparentBackground(transparentBackground);
    options_->addSaveOptionsAccessoryViewToSavePanel(dialog_);
}

void rememberSaveChoices(AppSettings& settings, const QString& writtenPath, const ImageSaveOptions& options)
{
    // Taken from the path actually written, whose name may have been corrected after the dialog
    // closed.
    settings.setLastSaveFolder(QFileInfo(writtenPath).absolutePath());
    const QByteArray format = options.imageUTType();
    // JPEG at 80 is stored as "jpeg" with 80; PNG is stored with no quality, so its next dialog
    // starts from the default.
    settings.setSaveChoices(format, format == "jpeg" || format == "webp" ? std::optional<int>(options.quality())
                                                                         : std::nullopt);
}

// The window is the dialog's parent and may have deleted it first; the QPointer is then null and
// there is nothing left to delete.
SavePanel::~SavePanel()
{
    // Later: the panel may go while the dialog is still delivering its result.
    if (dialog_)
        dialog_->deleteLater();
}

QString SavePanel::lastSaveFolder(const AppSettings& settings)
{
    // The stored folder may have been removed since, so it is checked each time and an empty
    // string returned when it is gone.
    const QString folder = settings.lastSaveFolder();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void SavePanel::beginSheetModal(std::function<void(int returnCode)> completion)
{
    // Connected before the dialog opens and for a single result, so that opening the panel again
    // does not also run the earlier completion.
    connect(
        dialog_, &QDialog::finished, this,
        [this, completion = std::move(completion)](int result) {
            // A name can arrive without typing, as when "old.tif" is picked in the list while PNG
            // is chosen. The chooser takes over the name's format before the completion runs, so
            // the completion sees path and options that agree.
            if (result == QDialog::Accepted)
                options_->setImageUTType(saveTargetFor(dialogPath(), options_->imageUTType()).format);
            if (completion)
                completion(result == QDialog::Accepted ? kSaveChosen : kSaveCancelled);
        },
        Qt::SingleShotConnection);
    dialog_->open();
}

QString SavePanel::dialogPath() const
{
    // The dialog can report files before anything was confirmed, so its answer counts only after
    // acceptance.
    if (!dialog_ || dialog_->result() != QDialog::Accepted)
        return {};
    const QStringList files = dialog_->selectedFiles();
    return files.isEmpty() ? QString() : files.front();
}

// Can differ from what the dialog returned: "drawing.gif" with PNG chosen gives "drawing.png".
QString SavePanel::selectedPath() const
{
    const QString path = dialogPath();
    return path.isEmpty() ? path : saveTargetFor(path, options_->imageUTType()).path;
}

// ---- writing

Status chooseSaveTarget(const QString& path, const ImageSaveOptions& options, SaveTarget& target)
{
    if (path.isEmpty())
        return Status::failure(SavePanel::tr("No file was chosen."));
    // The target is filled in even when the next check refuses it; callers must look at the status
    // first.
    target = saveTargetFor(path, options.imageUTType());
    // The dialog asked about replacing the typed name only. If "drawing.gif" was corrected to
    // "drawing.png" and that file exists, nobody has agreed to lose it, so the save is refused.
    if (target.path != path && QFileInfo::exists(target.path))
        return Status::failure(SavePanel::tr("“%1” already exists; choose Save again to decide whether to replace it.")
                                   .arg(QFileInfo(target.path).fileName()));
    return {};
}

Status writeSavedImage(const QImage& image, const QString& path, const ImageSaveOptions& options, double dpi)
{
    // Resolved here as well, because a null image skips the check below and still needs a target;
    // saveImageToPath then reports the missing image.
    SaveTarget target = saveTargetFor(path, options.imageUTType());
    if (!image.isNull()) {
        const Status chosen = chooseSaveTarget(path, options, target);
        if (!chosen)
            return chosen;
    }
    // Built for the target's format, not the chooser's: a path ending in ".webp" gets the WebP
    // quality even if JPEG is chosen.
    SaveOptions writer = options.writerOptions(target.format);
    if (dpi > 0)
        writer.dpi = dpi;
    return saveImageToPath(image, target.path, writer, options.imageProperties());
}

} // namespace strakel
