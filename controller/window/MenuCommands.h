#pragma once

class QAction;
class QObject;
class QWidget;

namespace Ui {
class MainWindow;
}

namespace strakel {

class CommandTable;
class Controller;
struct WindowParts;

// Each menu's actions (and the toolbar's) wired straight to the typed
// commands of the window's parts, each with the rule its look follows; the
// controller validates them and lives as long as their connections.
class FileMenuCommands {
public:
    static void wire(Ui::MainWindow& ui, WindowParts& parts, Controller& c);
    // A share item, its position as its tag.
    static void wireShareItem(QAction* item, WindowParts& parts, Controller& c);
};

class EditMenuCommands {
public:
    static void wire(Ui::MainWindow& ui, WindowParts& parts, Controller& c);
};

class ImageMenuCommands {
public:
    static void wire(Ui::MainWindow& ui, WindowParts& parts, Controller& c);
    // The items made in code: paper frames, outline strengths, stroke kinds.
    static void wireFrame(QAction* item, WindowParts& parts, Controller& c);
    static void wireOutline(QAction* item, WindowParts& parts, Controller& c);
    static void wireStrokes(QAction* item, WindowParts& parts, Controller& c);
};

class ViewMenuCommands {
public:
    static void wire(Ui::MainWindow& ui, WindowParts& parts, Controller& c);
};

class HelpMenuCommands {
public:
    static void wire(Ui::MainWindow& ui, WindowParts& parts, Controller& c);
};

class ToolbarCommands {
public:
    static void wire(Ui::MainWindow& ui, WindowParts& parts, Controller& c);
    // An item added later that carries its own handler (the promotion's).
    static void wireOwnItem(QAction* item, CommandTable& commands, Controller& c);
};

// The view a command came from: the widget itself, or for an action the
// toolbar button that shows it (a menu item has no view of its own).
QWidget* senderView(QObject* sender);

} // namespace strakel
