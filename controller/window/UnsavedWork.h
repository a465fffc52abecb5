#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace strakel {

class DrawingExport;
class DrawingSession;

// Nothing of the user's work goes without asking: before the window closes
// (and the program quits) or another photo replaces this one, a drawing
// with edits or setting changes since it was last saved or shared asks
// "Save changes to the drawing of …?" — Save (through the save dialog;
// cancelling that cancels the whole step), Don't Save, or Cancel.
class UnsavedWork : public QObject {
    Q_OBJECT
public:
    enum class Choice { Save, Discard, Cancel };
    // Asks the question (`photoName` is the photo's file name or "Untitled").
    using Prompt = std::function<Choice(QWidget* window, const QString& photoName)>;

    UnsavedWork(DrawingSession& session, DrawingExport& exports, QObject* parent = nullptr);

    void setWindow(QWidget* window) { window_ = window; }
    // The standard message box unless replaced (tests answer here).
    void setPrompt(Prompt prompt) { prompt_ = std::move(prompt); }

    bool hasUnsavedWork() const;
    // Whether the work may go now: there is none, it was saved, or the user
    // chose not to save it. False leaves everything as it was.
    bool mayDiscard();

    static Choice askWithMessageBox(QWidget* window, const QString& photoName);

private:
    DrawingSession& session_;
    DrawingExport& exports_;
    QPointer<QWidget> window_;
    Prompt prompt_ = &UnsavedWork::askWithMessageBox;
};

} // namespace strakel
