#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QUndoStack>

#include "controller/document/DrawingEdits.h"
#include "controller/document/DrawingSettings.h"

namespace strakel {

// Everything undo puts back: the drawing settings and the hand edits.
struct DrawingState {
    DrawingSettings settings;
    DrawingEdits edits;
    unsigned frameSeed = 0; // which random frame (DocumentCore::frameSeed)
    bool operator==(const DrawingState&) const = default;
};

// The undo history of one photo's drawing. Every step keeps the state
// before and after it; the strokes inside are implicitly shared, so a step
// costs its own change, not a copy of the drawing (no pixels are kept: undo
// draws again). Steps of one gesture with the same name (a slider drag)
// merge into one. The history also knows whether the drawing changed since
// it was last saved or shared.
class EditHistory : public QObject {
    Q_OBJECT
public:
    // The oldest steps beyond this many are forgotten.
    static constexpr int kStepLimit = 100;
    using Restore = std::function<void(const DrawingState&)>;

    explicit EditHistory(Restore restore, QObject* parent = nullptr);
    ~EditHistory() override;

    // A step the user took, named for the Edit menu ("Brightness"); nothing
    // when it changed nothing, and nothing while a step is being undone or redone.
    void record(const QString& name, const DrawingState& before, const DrawingState& after);
    // While a gesture lasts (a slider held), its steps of one name merge.
    void beginGesture();
    void endGesture();

    bool canUndo() const { return stack_.canUndo(); }
    bool canRedo() const { return stack_.canRedo(); }
    QString undoName() const { return stack_.undoText(); }
    QString redoName() const { return stack_.redoText(); }
    void undo() { stack_.undo(); }
    void redo() { stack_.redo(); }
    bool isRestoring() const { return restoring_; }
    int stepCount() const { return stack_.count(); }

    // Changes a save would keep, since the photo was opened, last saved or
    // shared: steps that only touched the mask (shown, never saved) are none.
    bool hasUnsavedChanges() const;
    void markSaved() { stack_.setClean(); }
    // A new photo: no steps, nothing unsaved.
    void clear() { stack_.clear(); }

signals:
    // Something the Edit menu shows changed (a step, undo, redo, save, clear).
    void changed();

private:
    class Step;
    void restore(const DrawingState& state);
    // The state after the first `index` steps; none for an empty history.
    const DrawingState* stateAt(int index) const;

    QUndoStack stack_;
    Restore restore_;
    bool restoring_ = false;
    int gesture_ = 0; // 0 outside a gesture
    int lastGesture_ = 0;
};

} // namespace strakel
