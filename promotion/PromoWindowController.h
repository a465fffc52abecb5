#pragma once

#include <QSize>
#include <QSizeF>
#include <QUrl>
#include <QWidget>

#include <memory>

class QCheckBox;
class QPropertyAnimation;
class QPushButton;
class QWebEngineProfile;
class QWebEngineView;

namespace Ui {
class PromoWindowController;
}

namespace strakel {

class PromoPage;

// The promotion panel: a floating window with a web view that shows one ad
// page at the ad's own size, a check box that switches automatic showing off
// and a button for the more-apps page. The page never navigates away: every
// navigation but its own load and that load's HTTP redirects is refused and
// handed to the system.
class PromoWindowController : public QWidget {
    Q_OBJECT
public:
    explicit PromoWindowController(QWidget* parent = nullptr);
    ~PromoWindowController() override;

    // Brings the panel forward, loads `url` and resizes the panel about its
    // centre so that the web view gets `adSize`. Only web addresses and the
    // bundled resources are shown.
    void showAd(const QUrl& url, const QSizeF& adSize);

    // The panel size at which the web view has `adSize`.
    QSize windowSizeForAdSize(const QSizeF& adSize) const;
    // The rule behind it: the differences between ad and web view, each
    // truncated toward zero, added to the panel size.
    static QSizeF windowSizeFor(const QSizeF& panel, const QSizeF& webView, const QSizeF& adSize);

    // What the system is asked to open for a navigation to `url`: store links
    // become the store page's https address (host and path only); empty when
    // the address may not leave the application (anything but http and https).
    static QUrl externalUrlFor(const QUrl& url, const QString& storeHost);

    // Hands an address to the system the way a refused navigation is:
    // store links rewritten, anything but http and https dropped.
    void openOutside(const QUrl& url);

    bool isAutoShownDisabled() const;

    QWebEngineView* webView() const;
    QCheckBox* disableCheckBox() const;
    QPushButton* moreAppsButton() const;
    const QUrl& applistUrl() const { return applistUrl_; }
    // The more-apps page; More Apps… is enabled only for a web address.
    void setApplistUrl(const QUrl& url);

public slots:
    void didClickDisableCheckBox();
    void openMoreApp();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void awakeFromNib();
    // Puts a new, empty page into the web view; the old one is deleted.
    void replacePage();
    void loadOwnPage(const QUrl& url);
    void animateTo(const QRect& frame);

    std::unique_ptr<Ui::PromoWindowController> ui_;
    QWebEngineProfile* profile_ = nullptr;
    PromoPage* page_ = nullptr;
    QPropertyAnimation* resize_ = nullptr;
    QUrl applistUrl_;
};

} // namespace strakel
