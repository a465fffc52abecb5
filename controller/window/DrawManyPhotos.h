#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QStringList>

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace strakel {

class AppSettings;
class BatchDialog;
class DrawingSession;

// File ▸ Draw Many Photos…: its dialog, made when first chosen, draws with
// the window's settings of the moment; and the offer to draw the photos
// named at start beyond the one the window shows.
class DrawManyPhotos : public QObject {
    Q_OBJECT
public:
    // The item goes into `fileMenu` after `after`. The settings store and
    // the session are the window's parts, which outlive the window.
    DrawManyPhotos(QMainWindow* window, QMenu* fileMenu, QAction* after, AppSettings& settings,
                   const DrawingSession& session);

    QAction* action() const { return action_; }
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

private:
    AppSettings& settings_;
    const DrawingSession& session_;
    QPointer<QMainWindow> window_;
    QAction* action_ = nullptr;
    QPointer<BatchDialog> batchDialog_;
    ManyPhotosPrompt manyPhotosPrompt_ = &DrawManyPhotos::askToDrawMany;
};

} // namespace strakel
