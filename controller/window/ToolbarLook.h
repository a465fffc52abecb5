#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>
#include <QStyle>

class QAction;

namespace strakel {

// How a toolbar item looks: the freedesktop icon it shows beside its text,
// and the style's own picture where the theme has none.
struct ToolbarIcon {
    QString themeName;                 // empty: the item keeps the image it is given
    QStyle::StandardPixmap fallback;   // SP_CustomBase: text alone
};

// The icon of the toolbar item named `item` (its object name).
ToolbarIcon toolbarIconFor(const QString& item);

// The theme's icon by its freedesktop name, or its "-symbolic" variant (the
// only one some themes ship for actions), or `fallback`.
QIcon themeIcon(const QString& name, const QIcon& fallback);

// Gives `action` its icon from the table, unless it has one already.
void applyToolbarIcon(QAction* action, const QStyle* style);

// Whether a button of the bar under the picture shows `item`: not when the
// main toolbar has it already, unless the layout asks for the repeat.
bool footShowsItem(const QString& item, const QStringList& toolbarItems, bool layoutAsksRepeat);

} // namespace strakel
