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
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(rule).darker(130));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(rule).darker(130));
    app.setPalette(p);
    // The title strip lies behind these; their own panels would hide it.
    app.setStyleSheet(app.styleSheet() + QStringLiteral(
        "QMenuBar, QMenuBar::item { background: transparent; }"
        "QToolBar { background: transparent; border: none; spacing: 4px; padding: 2px 6px; }"));
}

} // namespace strakel
