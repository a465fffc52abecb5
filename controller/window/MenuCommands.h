#pragma once

class QAction;
class QObject;
class QWidget;

namespace Ui {
class MainWindow;
}

namespace strakel {

class Controller;

// Each menu's actions (and the toolbar's) wired straight to the
// controller's typed commands, each with the rule its look follows.
class FileMenuCommands {
public:
    static void wire(Ui::MainWindow& ui, Controller& c);
    // A share item, its position as its tag.
    static void wireShareItem(QAction* item, Controller& c);
};

class EditMenuCommands {
public:
    static void wire(Ui::MainWindow& ui, Controller& c);
};

class ImageMenuCommands {
public:
    static void wire(Ui::MainWindow& ui, Controller& c);
    // The items made in code: paper frames, outline strengths, stroke kinds.
    static void wireFrame(QAction* item, Controller& c);
    static void wireOutline(QAction* item, Controller& c);
    static void wireStrokes(QAction* item, Controller& c);
};

class ViewMenuCommands {
public:
    static void wire(Ui::MainWindow& ui, Controller& c);
};

class HelpMenuCommands {
public:
    static void wire(Ui::MainWindow& ui, Controller& c);
};

class ToolbarCommands {
public:
    static void wire(Ui::MainWindow& ui, Controller& c);
    // An item added later that carries its own handler (the promotion's).
    static void wireOwnItem(QAction* item, Controller& c);
};

// The view a command came from: the widget itself, or for an action the
// toolbar button that shows it (a menu item has no view of its own).
QWidget* senderView(QObject* sender);

} // namespace strakel
