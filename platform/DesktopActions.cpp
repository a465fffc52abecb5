/*
 * Hands a finished image or an address to the desktop through a share service, a popup menu, the
 * clipboard or the URL handler. The functions share no state and check their input before touching
 * the desktop. Failure comes back as the return value: no result, a default point, false or a
 * translated Status.
 */
#include "platform/DesktopActions.h"

#include "platform/ResourceLookup.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

namespace strakel {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(DesktopActions)
};

} // namespace

std::optional<ShareResult> shareImage(const SharingServiceRegistry& registry, const ShareSender& sender,
                                      const QImage& image, const QString& suggestedName)
{
    const std::optional<int> position = sharePosition(sender);
    if (!position || image.isNull())
        return std::nullopt;
    // The position is cast straight to the enum, so renumbering ShareServiceName changes which
    // service a sender reaches.
    const SharingServicePtr service = registry.sharingServiceNamed(static_cast<ShareServiceName>(*position));
    if (!service)
        return std::nullopt;
    // Must precede performWithItems, which is passed only the image.
    service->setSuggestedName(suggestedName);
    return service->performWithItems({image});
}

QPoint popUpShareMenu(QMenu* menu, QWidget* anchor)
{
    if (!menu || !anchor)
        return {};
    const QPoint location = anchor->mapToGlobal(shareMenuLocation(QRectF(anchor->rect())).toPoint());
    // popup() takes screen coordinates, hence mapToGlobal above, and returns without waiting for a
    // choice.
    menu->popup(location);
    return location;
}

bool copyImageToClipboard(const QImage& image, QClipboard* clipboard)
{
    if (image.isNull())
        return false;
    if (!clipboard)
        clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setImage(image);
    return true;
}

Status openWebsite(const QUrl& url, const UrlOpener& opener)
{
    if (url.isEmpty() || !url.isValid())
        return Status::failure(Text::tr("No web page address is set."));
    const QString scheme = url.scheme().toLower();
    const bool web = (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
    const bool guide = url.isLocalFile() && isResourceFile(QFile::encodeName(url.toLocalFile()).toStdString());
    if (!web && !guide)
        return Status::failure(Text::tr("%1 is not a web address.").arg(url.toDisplayString()));
    // True means the handler took the request, not that the page loaded.
    const bool opened = opener ? opener(url) : QDesktopServices::openUrl(url);
    if (!opened)
        return Status::failure(Text::tr("No browser could open %1.").arg(url.toDisplayString()));
    return {};
}

} // namespace strakel
