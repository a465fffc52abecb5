#pragma once

#include <functional>
#include <optional>

#include <QDialog>
#include <QPointer>

#include "controller/batch/BatchRules.h"
#include "controller/document/DrawingSettings.h"
#include "controller/batch/PhotoBatch.h"
#include "platform/AppSettings.h"
#include "platform/DesktopActions.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace strakel {

// File ▸ Draw Many Photos…: photos or folders in, a folder of drawings out,
// drawn with the window's drawing settings of the moment the batch starts.
// Three pages: the choices, the progress (photo n of N, the time left,
// Cancel) and the summary (drawn, failed and skipped with their reasons,
// Show in Folder). The dialog is not modal: the window goes on drawing
// while the batch runs, and closing the dialog only hides it.
class BatchDialog : public QDialog {
    Q_OBJECT
public:
    enum class ExistingChoice { ReplaceAll, KeepBoth, Cancel };
    // Asked once before a batch whose drawings would replace files: `names` are those files.
    using ExistingPrompt = std::function<ExistingChoice(QWidget* parent, const QStringList& names)>;
    // Asked when the window closes during a batch: true cancels the batch (and the window closes).
    using QuitPrompt = std::function<bool(QWidget* parent)>;

    BatchDialog(AppSettings& settings, std::function<DrawingSettings()> drawingSettings, QWidget* parent = nullptr);
    ~BatchDialog() override;

    // The choices as the controls hold them; setting them fills the controls.
    BatchChoices choices() const;
    void setChoices(const BatchChoices& choices);

    // Draw: checks the choices and where the drawings go, asks about files
    // that would be replaced, then starts the batch. False, with the reason
    // shown (or the question cancelled), when nothing started.
    bool startBatch();
    void cancelBatch() { batch_.cancel(); }
    bool isRunning() const { return batch_.isRunning(); }
    PhotoBatch& batch() { return batch_; }

    // Whether the window may close now: no batch runs, or the user chose to
    // cancel it; then the photos in progress are let finish first.
    bool mayClose();

    // What the dialog says: why it cannot start, the progress, the summary.
    QString problemText() const;
    QString progressText() const;
    QString timeLeftText() const;
    const std::optional<BatchReport>& lastReport() const { return report_; }
    QString summaryText() const;
    QStringList problemLines() const;
    // Back to the choices, keeping them.
    void showChoices();
    void showInFolder();

    // Message boxes unless replaced (tests answer here), and what opens the folder.
    void setExistingPrompt(ExistingPrompt prompt) { existingPrompt_ = std::move(prompt); }
    void setQuitPrompt(QuitPrompt prompt) { quitPrompt_ = std::move(prompt); }
    void setFolderOpener(UrlOpener opener) { folderOpener_ = std::move(opener); }

    static ExistingChoice askAboutExisting(QWidget* parent, const QStringList& names);
    static bool askToCancelForQuit(QWidget* parent);

private:
    void buildChoicesPage();
    void buildProgressPage();
    void buildSummaryPage();
    void addPhotos();
    void addFolder();
    void chooseOutputFolder();
    void updateProblem();
    void showProgress(size_t done, size_t total, double elapsedSeconds);
    void showReport(const BatchReport& report);

    AppSettings& settings_;
    std::function<DrawingSettings()> drawingSettings_;
    PhotoBatch batch_;
    std::optional<BatchReport> report_;
    ExistingPrompt existingPrompt_ = &BatchDialog::askAboutExisting;
    QuitPrompt quitPrompt_ = &BatchDialog::askToCancelForQuit;
    UrlOpener folderOpener_;

    QStackedWidget* pages_ = nullptr;
    QListWidget* inputs_ = nullptr;
    QCheckBox* subfolders_ = nullptr;
    QLineEdit* outDir_ = nullptr;
    QComboBox* format_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* draw_ = nullptr;
    QLabel* progress_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QLabel* timeLeft_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* summary_ = nullptr;
    QPlainTextEdit* problems_ = nullptr;
};

} // namespace strakel
