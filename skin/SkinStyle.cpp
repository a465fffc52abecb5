#include "skin/SkinStyle.h"

#include <QApplication>
#include <QPalette>

namespace strakel {

void applySkinLook(QApplication& app)
{
    using namespace skincolors;
    QPalette p = app.palette();
    p.setColor(QPalette::Window, QColor(paperShade));
    p.setColor(QPalette::WindowText, QColor(graphite));
    p.setColor(QPalette::Base, QColor(paper));
    p.setColor(QPalette::AlternateBase, QColor(paperShade));
    p.setColor(QPalette::Text, QColor(graphite));
    p.setColor(QPalette::Button, QColor(paper));
    p.setColor(QPalette::ButtonText, QColor(graphite));
    p.setColor(QPalette::Highlight, QColor(graphiteSoft));
    p.setColor(QPalette::HighlightedText, QColor(paper));
    p.setColor(QPalette::Mid, QColor(rule));
    // Unavailable commands must look unavailable: the roles above set every
    // colour group, so each text role gets its lighter disabled colour back.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(rule).darker(130));
    app.setPalette(p);
    // The title strip lies behind the menu bar and toolbars, whose own panels
    // would hide it; the controls take the art's paper, graphite and steel.
    // The file dialogs' navigation buttons are sized for their icon alone:
    // the toolbar's padding would squeeze the icon to a dot.
    app.setStyleSheet(app.styleSheet() + QStringLiteral(R"(
        QMenuBar, QMenuBar::item { background: transparent; }
        QMenuBar::item:selected { background: rgba(59, 62, 68, 0.10); border-radius: 4px; }
        QToolBar { background: transparent; border: none; spacing: 2px; padding: 3px 6px; }
        QToolButton { padding: 4px 9px; border: 1px solid transparent; border-radius: 6px; color: #3B3E44; }
        QToolButton:hover { background: rgba(59, 62, 68, 0.07); }
        QToolButton:pressed { background: rgba(59, 62, 68, 0.14); }
        QToolButton:checked { background: rgba(160, 200, 220, 0.55); border-color: #86AFC3; }
        QToolButton:disabled { color: #9F998D; }
        QFileDialog QToolButton { padding: 1px; }
        QPushButton { background: #FBF9F4; border: 1px solid #B7B09F; border-radius: 6px;
                      padding: 4px 14px; color: #3B3E44; }
        QPushButton:hover { background: #FFFFFF; border-color: #8C877D; }
        QPushButton:pressed { background: #E8E3D8; }
        QPushButton:disabled { color: #9F998D; border-color: #D6CFC0; }
        QSlider::groove:horizontal { height: 4px; border-radius: 2px; background: #D6CFC0; }
        QSlider::sub-page:horizontal { border-radius: 2px; background: #6A6E75; }
        QSlider::handle:horizontal { width: 14px; height: 14px; margin: -6px 0; border-radius: 8px;
                                     background: #FBF9F4; border: 1px solid #6A6E75; }
        QSlider::handle:horizontal:hover { border-color: #3B3E44; }
    )"));
}

} // namespace strakel
