#pragma once

#include <QObject>
#include <QSize>
#include <QSizeF>
#include <QUrl>
#include <QWidget>

#include <cmath>

class QCheckBox;
class QPushButton;
class QWebEngineView;

namespace strakel {

// What the panel asks of the rest of the program. The panel lives in a
// library of its own, the only one that needs the web engine, and reaches
// the program through this alone (so that library links Qt and nothing of
// ours).
class PromoPanelHost {
public:
    virtual ~PromoPanelHost() = default;
    // Web addresses and the bundled pages; the panel shows nothing else.
    virtual bool mayShow(const QUrl& url) const = 0;
    // Whether the address is one the promotion code may fetch or show.
    virtual bool isWebUrl(const QUrl& url) const = 0;
    // Hands an address to the system: store links rewritten, anything but
    // http and https dropped with one line on the log.
    virtual void openOutside(const QUrl& url) const = 0;
    virtual bool autoShowDisabled() const = 0;
    virtual void setAutoShowDisabled(bool disabled) const = 0;
    virtual void log(const QString& message) const = 0;
};

// The promotion panel: a floating window with a web view that shows one ad
// page at the ad's own size, a check box that switches automatic showing off
// and a button for the more-apps page. The page never navigates away: every
// navigation but its own load and that load's HTTP redirects is refused and
// handed to the system. Made by the web panel's library
// (promotion/PromoPanelLoader.h); everything here is inline or pure, so the
// library needs no symbol of the program.
class PromoWindowController : public QWidget {
public:
    // Brings the panel forward, loads `url` and resizes the panel about its
    // centre so that the web view gets `adSize`. Only web addresses and the
    // bundled resources are shown.
    virtual void showAd(const QUrl& url, const QSizeF& adSize) = 0;

    // The panel size at which the web view has `adSize`.
    virtual QSize windowSizeForAdSize(const QSizeF& adSize) const = 0;
    // The rule behind it: the differences between ad and web view, each
    // truncated toward zero, added to the panel size.
    static QSizeF windowSizeFor(const QSizeF& panel, const QSizeF& webView, const QSizeF& adSize)
    {
        const double dw = std::trunc(adSize.width() - webView.width());
        const double dh = std::trunc(adSize.height() - webView.height());
        return {panel.width() + dw, panel.height() + dh};
    }

    // What the system is asked to open for a navigation to `url`: store links
    // become the store page's https address (host and path only); empty when
    // the address may not leave the application (anything but http and https).
    // (In the program, not the panel's library.)
    static QUrl externalUrlFor(const QUrl& url, const QString& storeHost);

    virtual bool isAutoShownDisabled() const = 0;

    virtual QWebEngineView* webView() const = 0;
    virtual QCheckBox* disableCheckBox() const = 0;
    virtual QPushButton* moreAppsButton() const = 0;
    virtual const QUrl& applistUrl() const = 0;
    // The more-apps page; More Apps… is enabled only for a web address.
    virtual void setApplistUrl(const QUrl& url) = 0;

protected:
    explicit PromoWindowController(QWidget* parent)
        : QWidget(parent, Qt::Tool)
    {
    }
};

// The web panel library's one entry: a Qt plugin whose instance makes panels.
class PromoPanelFactory {
public:
    virtual ~PromoPanelFactory() = default;
    // A new panel, hidden, that asks `host` (which outlives it) what it may do.
    virtual PromoWindowController* createPanel(const PromoPanelHost* host, QWidget* parent) = 0;
};

} // namespace strakel

#define StrakelPromoPanelFactory_iid "app.strakel.Strakel.PromoPanelFactory/1"
Q_DECLARE_INTERFACE(strakel::PromoPanelFactory, StrakelPromoPanelFactory_iid)
