#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>

#include "controller/document/DrawingEdits.h"
#include "controller/document/DrawingSettings.h"
#include "controller/document/RememberedSettings.h"
#include "platform/AppSettings.h"

class QAction;
class QMainWindow;
class QMenu;

namespace Ui {
class MainWindow;
}

namespace strakel {

class BatchDialog;
class Controller;
class MaskedImageView;

// The window's commands beyond the layout, made in code in one place:
// Edit ▸ Reset Drawing Settings, File ▸ Save and Load Drawing Settings (a
// settings file strakel-render --settings reads too), Image ▸ Keep This
// Frame, File ▸ Open Recent, File ▸ Draw Many Photos… (its dialog made when
// first chosen), View ▸ Compare with
// Photo (also a toolbar toggle, and held with the backslash key) and
// View ▸ Enter Full Screen (F11 and the desktop's full-screen key; F11 or
// Esc leave it). The recent photos live in the controller's settings store.
class DesktopCommands : public QObject {
    Q_OBJECT
public:
    DesktopCommands(QMainWindow* window, Ui::MainWindow& ui, Controller* controller);
    ~DesktopCommands() override;

    QAction* resetAction() const { return reset_; }
    QAction* saveSettingsAction() const { return saveSettings_; }
    QAction* loadSettingsAction() const { return loadSettings_; }
    QAction* keepFrameAction() const { return keepFrame_; }
    QMenu* recentMenu() const { return recentMenu_; }
    QAction* clearRecentAction() const { return clearRecent_; }
    QAction* drawManyAction() const { return drawMany_; }
    // The Draw Many Photos dialog, made on first use.
    BatchDialog* batchDialog();
    // Whether the window may close: no batch runs, or the user chose to cancel it.
    bool mayCloseDuringBatch();
    QAction* compareAction() const { return compare_; }
    QAction* fullScreenAction() const { return fullScreen_; }

    // Comparing: the toolbar toggle is on or the backslash key is held.
    bool isComparing() const;
    void setCompareKeyHeld(bool held);
    void setFullScreen(bool on);

    // Fills the Open Recent menu from the store (missing files disabled).
    void rebuildRecentMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void noteOpenedFile(const QString& path);
    void showSettingsDialog(bool saving);
    void saveSettingsTo(const QString& path);
    void loadSettingsFrom(const QString& path);
    void openRecent(const QString& path);
    void updateComparison();
    void refreshComparisonPhoto();
    void windowStateChanged();

    AppSettings& settings_; // the controller's, which outlives the window
    QPointer<QMainWindow> window_;
    // The window as a plain object, for the event filter: it also sees the
    // window's last events while ~QWidget runs, when the window no longer is
    // a main window and the guarded pointer must not be read as one.
    const QObject* windowObject_;
    QPointer<Controller> controller_;
    QPointer<MaskedImageView> viewer_;
    QAction* reset_ = nullptr;
    QAction* saveSettings_ = nullptr;
    QAction* loadSettings_ = nullptr;
    QAction* keepFrame_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QAction* clearRecent_ = nullptr;
    QAction* drawMany_ = nullptr;
    QPointer<BatchDialog> batchDialog_;
    QAction* compare_ = nullptr;
    QAction* fullScreen_ = nullptr;
    bool keyHeld_ = false;
    qint64 comparedPhoto_ = 0; // the photo (cache key) and working size the comparison image shows
    QSize comparedSize_;
    DrawingEdits comparedShape_; // its turn and cut
    bool wasFullScreen_ = false;
};

} // namespace strakel
