#pragma once

// The commands that hand the result to the desktop: a share service, the
// clipboard, the browser.

#include <functional>
#include <optional>

#include <QImage>
#include <QString>
#include <QUrl>

#include "platform/SharingServices.h"

class QClipboard;
class QMenu;
class QWidget;

namespace strakel {

// Shares `image` through the service at the position the sender names.
// Nothing happens (no result) for a position outside 0..5, without an image
// or when the position is empty; otherwise the service's result.
std::optional<ShareResult> shareImage(const SharingServiceRegistry& registry, const ShareSender& sender,
                                      const QImage& image, const QString& suggestedName = {});

// Pops `menu` up with its top-left corner at shareMenuLocation of the
// anchor's bounds, in the anchor's coordinates; returns that point on the screen.
QPoint popUpShareMenu(QMenu* menu, QWidget* anchor);

// Puts `image` on the clipboard (the application's when none is given);
// false, with the clipboard unchanged, for a null image.
bool copyImageToClipboard(const QImage& image, QClipboard* clipboard = nullptr);

// Opens a web page in the user's browser. Only http and https addresses, and
// files among the resources (the user guide installed with the program), are
// opened. Fails with why nothing was opened. `opener` stands in for the
// desktop's URL handler (QDesktopServices::openUrl when empty).
using UrlOpener = std::function<bool(const QUrl&)>;
Status openWebsite(const QUrl& url, const UrlOpener& opener = {});

} // namespace strakel
