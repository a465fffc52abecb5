#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>

#include "controller/document/DrawingEdits.h"
#include "controller/document/DrawingSettings.h"
#include "controller/window/RecentPhotos.h"
#include "controller/window/SettingsCommands.h"
#include "platform/AppSettings.h"

class QAction;
class QMainWindow;
class QMenu;

namespace Ui {
class MainWindow;
}

namespace strakel {

class BatchDialog;
class DrawingSession;
class MaskedImageView;
class PhotoIntake;
class SettingChanges;
class ShownDrawing;

// The window's commands beyond the layout, made in code: the settings
// commands (SettingsCommands), File ▸ Open Recent (RecentPhotos), and here
// File ▸ Draw Many Photos… (its dialog made when first chosen), View ▸
// Compare with Photo (also a toolbar toggle, and held with the backslash
// key) and View ▸ Enter Full Screen (F11 and the desktop's full-screen key;
// F11 or Esc leave it).
class DesktopCommands : public QObject {
    Q_OBJECT
public:
    // What it gets are the window's parts, which outlive the window.
    DesktopCommands(QMainWindow* window, Ui::MainWindow& ui, AppSettings& settings, const DrawingSession& session,
                    SettingChanges& changes, PhotoIntake& intake, const ShownDrawing& shown);
    ~DesktopCommands() override;

    SettingsCommands& settingsCommands() const { return *settingsCommands_; }
    QAction* resetAction() const { return settingsCommands_->resetAction(); }
    QAction* saveSettingsAction() const { return settingsCommands_->saveSettingsAction(); }
    QAction* loadSettingsAction() const { return settingsCommands_->loadSettingsAction(); }
    QAction* keepFrameAction() const { return settingsCommands_->keepFrameAction(); }
    RecentPhotos& recentPhotos() const { return *recentPhotos_; }
    QMenu* recentMenu() const { return recentPhotos_->menu(); }
    QAction* clearRecentAction() const { return recentPhotos_->clearAction(); }
    QAction* drawManyAction() const { return drawMany_; }
    // The Draw Many Photos dialog, made on first use.
    BatchDialog* batchDialog();
    // Whether the window may close: no batch runs, or the user chose to cancel it.
    bool mayCloseDuringBatch();
    // Photos named at start beyond what the window shows: asks whether to
    // draw them all, and if so opens Draw Many Photos with them chosen.
    // `shownName` is the photo the window opens (empty: restored work).
    using ManyPhotosPrompt = std::function<bool(QWidget* parent, int count, const QString& shownName)>;
    void offerToDrawMany(const QStringList& photos, const QString& shownName);
    void setManyPhotosPrompt(ManyPhotosPrompt prompt) { manyPhotosPrompt_ = std::move(prompt); }
    static bool askToDrawMany(QWidget* parent, int count, const QString& shownName);
    QAction* compareAction() const { return compare_; }
    QAction* fullScreenAction() const { return fullScreen_; }

    // Comparing: the toolbar toggle is on or the backslash key is held.
    bool isComparing() const;
    void setCompareKeyHeld(bool held);
    void setFullScreen(bool on);

    void rebuildRecentMenu() { recentPhotos_->rebuildMenu(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateComparison();
    void refreshComparisonPhoto();
    void windowStateChanged();

    AppSettings& settings_;
    const DrawingSession& session_;
    QPointer<QMainWindow> window_;
    // The window as a plain object, for the event filter: it also sees the
    // window's last events while ~QWidget runs, when the window no longer is
    // a main window and the guarded pointer must not be read as one.
    const QObject* windowObject_;
    QPointer<MaskedImageView> viewer_;
    SettingsCommands* settingsCommands_ = nullptr;
    RecentPhotos* recentPhotos_ = nullptr;
    QAction* drawMany_ = nullptr;
    QPointer<BatchDialog> batchDialog_;
    ManyPhotosPrompt manyPhotosPrompt_ = &DesktopCommands::askToDrawMany;
    QAction* compare_ = nullptr;
    QAction* fullScreen_ = nullptr;
    bool keyHeld_ = false;
    qint64 comparedPhoto_ = 0; // the photo (cache key) and working size the comparison image shows
    QSize comparedSize_;
    DrawingEdits comparedShape_; // its turn and cut
    bool wasFullScreen_ = false;
};

} // namespace strakel
