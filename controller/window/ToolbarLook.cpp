/*
 * Picks the pictures of toolbar buttons and decides whether the bar under the picture repeats a
 * button. An action's object name is looked up in a fixed table, which gives a theme icon name and
 * a style picture to fall back on. No state is kept here, so a result depends on the arguments,
 * the action and the current icon theme.
 */
#include "controller/window/ToolbarLook.h"

#include <QAction>

namespace strakel {

ToolbarIcon toolbarIconFor(const QString& item)
{
    struct Row {
        const char* item;
        const char* themeName;
        QStyle::StandardPixmap fallback;
    };
    // The selection tool's item takes its pictures from the validation.
    static constexpr Row rows[] = {
        {"toolOpen", "document-open", QStyle::SP_DialogOpenButton},
        {"toolSave", "document-save", QStyle::SP_DialogSaveButton},
        {"toolShare", "document-send", QStyle::SP_ArrowForward},
        {"toolZoomOut", "zoom-out", QStyle::SP_CustomBase},
        {"toolZoomIn", "zoom-in", QStyle::SP_CustomBase},
        {"toolZoomToFit", "zoom-fit-best", QStyle::SP_TitleBarNormalButton},
        {"actionActualSize", "zoom-original", QStyle::SP_CustomBase},
        {"toolRotate", "object-rotate-right", QStyle::SP_BrowserReload},
        {"actionCompare", "image-x-generic", QStyle::SP_FileDialogContentsView},
        {"toolPromo", "emblem-favorite", QStyle::SP_MessageBoxInformation},
    };
    for (const Row& row : rows) {
        if (item == QLatin1String(row.item))
            return {QString::fromLatin1(row.themeName), row.fallback};
    }
    // The empty name makes applyToolbarIcon() leave the action as it is.
    return {QString(), QStyle::SP_CustomBase};
}

QIcon themeIcon(const QString& name, const QIcon& fallback)
{
    if (name.isEmpty())
        return fallback;
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    const QString symbolic = name + QStringLiteral("-symbolic");
    if (QIcon::hasThemeIcon(symbolic))
        return QIcon::fromTheme(symbolic);
    return fallback;
}

void applyToolbarIcon(QAction* action, const QStyle* style)
{
    // An icon set earlier is kept, so a second call does not replace it, even after the theme
    // changes.
    if (!action || !action->icon().isNull())
        return;
    const ToolbarIcon look = toolbarIconFor(action->objectName());
    if (look.themeName.isEmpty())
        return;
    // SP_CustomBase marks "no picture" and is never asked of the style. For "toolZoomIn" the
    // fallback is thus an empty icon, and a theme without "zoom-in" leaves the button its text.
    const QIcon fallback =
        style && look.fallback != QStyle::SP_CustomBase ? style->standardIcon(look.fallback) : QIcon();
    action->setIcon(themeIcon(look.themeName, fallback));
}

bool footShowsItem(const QString& item, const QStringList& toolbarItems, bool layoutAsksRepeat)
{
    return layoutAsksRepeat || !toolbarItems.contains(item);
}

} // namespace strakel
