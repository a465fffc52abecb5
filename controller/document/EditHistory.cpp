/*
 * Keeps undo and redo as commands that each carry whole drawing states, and hands the state to
 * return to over to the restore callback. record pushes a step unless a restore is running;
 * QUndoStack then calls redo, which does nothing the first time, and may merge the step into the
 * one before it. Unsaved changes are found by comparing the state at the stack's clean index with
 * the current one.
 */
#include "controller/document/EditHistory.h"

#include <QUndoCommand>

namespace strakel {

class EditHistory::Step : public QUndoCommand {
public:
    Step(EditHistory& history, const QString& name, DrawingState before, DrawingState after, int gesture)
        : QUndoCommand(name)
        , history_(history)
        , before_(std::move(before))
        , after_(std::move(after))
        , gesture_(gesture)
    {
    }

    void undo() override { history_.restore(before_); }
    void redo() override
    {
        // Pushing a step the user just took: it is already done.
        if (done_)
            history_.restore(after_);
        done_ = true;
    }
    // QUndoStack tries mergeWith only on commands whose ids are equal and not -1, so steps outside
    // a gesture stay apart.
    int id() const override { return gesture_ != 0 ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const Step*>(other);
        if (next->gesture_ != gesture_ || next->text() != text())
            return false;
        // before_ stays as it was: steps 10 to 12 and 12 to 15 become one step that undoes to 10.
        after_ = next->after_;
        // Dragged back to where it started: the gesture changed nothing.
        setObsolete(after_ == before_);
        return true;
    }

    const DrawingState& before() const { return before_; }
    const DrawingState& after() const { return after_; }

private:
    EditHistory& history_;
    DrawingState before_;
    DrawingState after_;
    int gesture_;
    bool done_ = false;
};

EditHistory::EditHistory(Restore restore, QObject* parent)
    : QObject(parent)
    , restore_(std::move(restore))
{
    stack_.setUndoLimit(kStepLimit);
    connect(&stack_, &QUndoStack::indexChanged, this, &EditHistory::changed);
    connect(&stack_, &QUndoStack::cleanChanged, this, &EditHistory::changed);
}

EditHistory::~EditHistory() = default;

void EditHistory::record(const QString& name, const DrawingState& before, const DrawingState& after)
{
    if (restoring_ || before == after)
        return;
    stack_.push(new Step(*this, name, before, after, gesture_));
}

namespace {

// What a saved file holds of a state: all of it but the mask.
bool sameOnPaper(const DrawingState& a, const DrawingState& b)
{
    DrawingState x = a;
    DrawingState y = b;
    x.edits.mask.clear();
    y.edits.mask.clear();
    return x == y;
}

} // namespace

const DrawingState* EditHistory::stateAt(int index) const
{
    if (index > 0)
        return &static_cast<const Step*>(stack_.command(index - 1))->after();
    return stack_.count() > 0 ? &static_cast<const Step*>(stack_.command(0))->before() : nullptr;
}

bool EditHistory::hasUnsavedChanges() const
{
    if (stack_.isClean())
        return false;
    // The saved state fell off the end of the history: it cannot be compared.
    const DrawingState* saved = stack_.cleanIndex() >= 0 ? stateAt(stack_.cleanIndex()) : nullptr;
    const DrawingState* now = stateAt(stack_.index());
    return !saved || !now || !sameOnPaper(*saved, *now);
}

// Each gesture gets a new number, so two drags of the same slider in a row remain two steps.
void EditHistory::beginGesture() { gesture_ = ++lastGesture_; }

void EditHistory::endGesture() { gesture_ = 0; }

void EditHistory::restore(const DrawingState& state)
{
    // While this is set, record drops whatever the callback causes to be recorded; otherwise an
    // undo would push a new step and lose the redo steps.
    restoring_ = true;
    restore_(state);
    restoring_ = false;
}

} // namespace strakel
