/*
 * Decides whether the current drawing may be thrown away, asking the user when it holds unsaved
 * changes. The session's history tells whether there are any, and a drawing reported as kept by
 * the exports marks that history as saved. Callers go ahead only when mayDiscard() returns true.
 */
#include "controller/window/UnsavedWork.h"

#include <QFileInfo>
#include <QMessageBox>

#include "platform/FileAccess.h"
#include "controller/window/DrawingExport.h"
#include "controller/session/DrawingSession.h"

namespace strakel {

UnsavedWork::UnsavedWork(DrawingSession& session, DrawingExport& exports, QObject* parent)
    : QObject(parent)
    , session_(session)
    , exports_(exports)
{
    connect(&exports_, &DrawingExport::drawingKept, this, [this] { session_.history().markSaved(); });
}

bool UnsavedWork::hasUnsavedWork() const
{
    // Without a photo there is no drawing to lose, whatever the history says.
    return session_.history().hasUnsavedChanges() && !session_.document().photo().isNull();
}

bool UnsavedWork::mayDiscard()
{
    if (!hasUnsavedWork())
        return true;
    const QString name = displayName(session_.document().representedFilename());
    switch (prompt_(window_, name)) {
    case Choice::Discard: return true;
    case Choice::Cancel: return false;
    // The outcome of the save is the answer, so a save that returns false also stops the caller's
    // step.
    case Choice::Save: return exports_.saveAndWait();
    }
    return false;
}

UnsavedWork::Choice UnsavedWork::askWithMessageBox(QWidget* window, const QString& photoName)
{
    QMessageBox box(QMessageBox::Warning, tr("Unsaved Changes"),
                    tr("Save changes to the drawing of “%1”?").arg(photoName),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window);
    box.setInformativeText(tr("Your edits and setting changes are lost if you don't save them."));
    box.setDefaultButton(QMessageBox::Save);
    // Application-modal: a window-modal box has no title bar and cannot be
    // moved on some desktops (Wayland's among them).
    box.setWindowModality(Qt::ApplicationModal);
    switch (box.exec()) {
    case QMessageBox::Save: return Choice::Save;
    case QMessageBox::Discard: return Choice::Discard;
    // Escape and the box's close button count as Cancel, so dismissing the question never discards
    // work.
    default: return Choice::Cancel;
    }
}

} // namespace strakel
