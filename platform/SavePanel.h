#pragma once

#include <functional>

#include <QByteArray>
#include <QFileDialog>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/AppSettings.h"
#include "platform/ImageProperties.h"
#include "platform/ImageWriter.h"
#include "platform/SaveShareRules.h"

class QWidget;

namespace strakel {

// The format and options chooser of the save dialog: format (PNG, JPEG,
// TIFF, WebP), JPEG and WebP quality, PNG compression and whether the
// photo's metadata goes into the file. It starts from the source's type and
// metadata (either may be empty: the format is then PNG) and afterwards
// reports what the user chose.
class ImageSaveOptions : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultQuality = 90;            // hatching shows blocks well before 75
    static constexpr int kDefaultPngCompressionLevel = 2; // hatched drawings hardly shrink beyond it

    ImageSaveOptions(const ImageProperties& imageProperties, const QByteArray& imageUTType, QObject* parent = nullptr);

    // The chosen format: "png", "jpeg", "tiff" or "webp".
    QByteArray imageUTType() const { return format_; }
    // The metadata the file gets: the source's, or none when the user
    // switched it off.
    ImageProperties imageProperties() const;
    // Everything the writer needs besides the metadata, for the chosen
    // format or for another one (its own quality); the photo's print size
    // is among it even when the metadata is not kept.
    SaveOptions writerOptions() const { return writerOptions(format_); }
    SaveOptions writerOptions(const QByteArray& format) const;

    bool hasMetadata() const { return !sourceProperties_.isEmpty(); }
    int quality() const { return qualityFor(format_); }
    int pngCompressionLevel() const { return pngLevel_; }
    bool keepMetadata() const { return keepMetadata_; }

    // A format that cannot be written is ignored.
    void setImageUTType(const QByteArray& format);
    // Whether the drawing has a transparent background: the chooser then
    // says beside the format when the format would put it on white.
    bool transparentBackground() const { return transparent_; }
    void setTransparentBackground(bool transparent);
    // The quality of the current format when it is JPEG or WebP (0..100; 100 is lossless WebP).
    void setQuality(int quality);
    void setPngCompressionLevel(int level);
    void setKeepMetadata(bool keep);

    // A new chooser widget bound to these options.
    QWidget* createAccessoryView(QWidget* parent = nullptr);
    // Puts a chooser under the file dialog's own controls (the dialog is
    // switched to Qt's own, since a desktop dialog takes no extra widgets)
    // and keeps the file name's extension and the default suffix in step
    // with the chosen format; a typed extension of another writable format
    // selects that format.
    void addSaveOptionsAccessoryViewToSavePanel(QFileDialog* panel);

signals:
    void changed();

private:
    int qualityFor(const QByteArray& format) const { return format == "webp" ? webpQuality_ : jpegQuality_; }

    ImageProperties sourceProperties_;
    QByteArray format_;
    int jpegQuality_ = kDefaultQuality;
    int webpQuality_ = kDefaultQuality;
    int pngLevel_ = kDefaultPngCompressionLevel;
    bool keepMetadata_ = true;
    bool transparent_ = false;
};

// The save dialog: window-modal on `window`, proposing "<photo name>-drawing"
// (proposeSave) in the last save folder or the photo's, with a fresh chooser
// started from the source's type and metadata and the last save's format
// and quality (both from `settings`).
class SavePanel : public QObject {
    Q_OBJECT
public:
    SavePanel(QWidget* window, const AppSettings& settings, const QString& representedFilename,
              const QByteArray& sourceType, const ImageProperties& sourceProperties,
              bool transparentBackground = false);
    ~SavePanel() override;

    // The folder of the last successful save, which the next dialog opens
    // in; kept for the program's run (empty before the first save).
    static QString lastSaveFolder(const AppSettings& settings);

    QFileDialog* dialog() const { return dialog_; }
    ImageSaveOptions* saveOptions() const { return options_; }

    // Shows the dialog window-modal; `completion` runs on the main thread
    // with kSaveChosen when the user chose Save and kSaveCancelled otherwise.
    static constexpr int kSaveCancelled = 0;
    static constexpr int kSaveChosen = 1;
    void beginSheetModal(std::function<void(int returnCode)> completion);
    // The chosen destination as it will be written (`saveTargetFor`): the
    // chooser holds its format once the dialog is accepted. Empty before the
    // user chose one.
    QString selectedPath() const;

private:
    QString dialogPath() const; // as the dialog gives it

    QPointer<QFileDialog> dialog_;
    ImageSaveOptions* options_ = nullptr;
};

// After a successful save: its folder, format and quality, where the next
// save dialog starts (kept in the settings store).
void rememberSaveChoices(AppSettings& settings, const QString& writtenPath, const ImageSaveOptions& options);

// Writes the saved image: `image` (the viewer's, with its alpha) to where
// `saveTargetFor` puts `path`, in the format that agrees with the name, with
// the chosen options and metadata. A name it corrects never replaces a file
// the user was not asked about. Replaces an
// existing file only by a complete new one. A null image logs
// "*** saveImageToPath - no image" and writes nothing; every failure comes
// back with its reason for the user. `dpi`, when not 0, is the resolution
// the file states (a drawing made for print, or one whose scale the caller
// knows: drawingDpi of the drawing as rendered), as SaveOptions::dpi.
Status writeSavedImage(const QImage& image, const QString& path, const ImageSaveOptions& options, double dpi = 0);
// Where a save to `path` with `options` writes (`saveTargetFor`), refused
// when no path was chosen or the name it corrects would replace a file.
Status chooseSaveTarget(const QString& path, const ImageSaveOptions& options, SaveTarget& target);

} // namespace strakel
