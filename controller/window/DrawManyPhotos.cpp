/*
 * Adds the File menu item that opens the batch dialog, and turns photos named at start into that
 * dialog's inputs. Item and offer share one dialog, made on first need: the offer fills in its
 * choices and then triggers the item, so both open it by the same path. The prompt is a
 * replaceable function, with the message box at the end as its default.
 */
#include "controller/window/DrawManyPhotos.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "controller/session/DrawingSession.h"
#include "controller/window/OpenedPhotos.h"
#include "controller/window/batch/BatchDialog.h"

namespace strakel {

DrawManyPhotos::DrawManyPhotos(QMainWindow* window, QMenu* fileMenu, QAction* after, AppSettings& settings,
                               const DrawingSession& session)
    : QObject(window)
    , settings_(settings)
    , session_(session)
    , window_(window)
{
    action_ = new QAction(tr("Draw &Many Photos…"), window);
    action_->setObjectName(QStringLiteral("actionDrawManyPhotos"));
    action_->setStatusTip(tr("Draw a folder or a choice of photos into drawing files, in the background"));
    fileMenu->insertAction(after, action_);
    connect(action_, &QAction::triggered, this, [this] {
        BatchDialog* dialog = batchDialog();
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });
}

BatchDialog* DrawManyPhotos::batchDialog()
{
    if (!batchDialog_) {
        // The dialog gets a function instead of a copy of the settings, so each call reads the
        // session as it is then.
        batchDialog_ = new BatchDialog(
            settings_, [&session = session_] { return session.settings(); }, window_);
    }
    return batchDialog_;
}

// Without a dialog no batch can run, so closing is allowed and none is made just to ask.
bool DrawManyPhotos::mayCloseDuringBatch() { return !batchDialog_ || batchDialog_->mayClose(); }

void DrawManyPhotos::offerToDrawMany(const QStringList& photos, const QString& shownName)
{
    if (photos.isEmpty() || !manyPhotosPrompt_(window_, int(photos.size()), shownName))
        return;
    BatchDialog* dialog = batchDialog();
    if (dialog->isRunning())
        return; // its choices are the running batch's
    BatchChoices choices = dialog->choices(); // the output folder and format stay
    choices.inputs = photos;
    dialog->setChoices(choices);
    action_->trigger();
}

bool DrawManyPhotos::askToDrawMany(QWidget* parent, int count, const QString& shownName)
{
    // Application-modal with a title of its own: a window-modal box has
    // neither a title bar nor a way to move it on some desktops.
    QMessageBox box(QMessageBox::Question, tr("Several Photos"), drawManyQuestion(count), QMessageBox::NoButton,
                    parent);
    box.setInformativeText(drawManyDetails(count, shownName));
    QPushButton* draw = box.addButton(tr("Draw Many Photos…"), QMessageBox::AcceptRole);
    box.addButton(tr("Not Now"), QMessageBox::RejectRole);
    box.setDefaultButton(draw);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Comparing with the button itself makes Not Now and Escape both count as no.
    return box.clickedButton() == draw;
}

} // namespace strakel
