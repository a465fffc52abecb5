#include "promotion/PromoWindowController.h"

#include "platform/Log.h"
#include "platform/ResourceLookup.h"
#include "promotion/PromoDocument.h"
#include "promotion/PromoSettings.h"
#include "promotion/WebEngineStartup.h"
#include "ui_PromoWindowController.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QLayout>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <cmath>

namespace strakel {

namespace {

void logPanel(const QString& message) { logLine(QStringLiteral("*** Promotion panel: %1").arg(message).toStdString()); }

// The bundled pages are the only local files the panel shows.
bool isBundledPage(const QUrl& url)
{
    return url.isLocalFile() && isResourceFile(QFile::encodeName(url.toLocalFile()).toStdString());
}

// A page asked for by the ad (target="_blank", window.open): never shown, its
// first navigation goes outside.
class OutsidePage : public QWebEnginePage {
public:
    OutsidePage(QWebEngineProfile* profile, PromoWindowController* panel, QObject* parent)
        : QWebEnginePage(profile, parent)
        , panel_(panel)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override;

private:
    PromoWindowController* panel_;
};

} // namespace

// The panel's page: lets through only the ad's own load, the HTTP redirects of
// that load, and what the ad embeds; every other navigation goes outside.
// Each ad gets a page of its own, so the page's first document is the ad's:
// redirects from the server come before it exists, and anything after it
// (a script setting location, even while the page still loads, a refresh)
// is the page's own doing.
class PromoPage : public QWebEnginePage {
public:
    PromoPage(QWebEngineProfile* profile, PromoWindowController* panel)
        : QWebEnginePage(profile, panel)
        , panel_(panel)
    {
        connect(this, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
            if (state_ == OwnLoad::Running && !url.isEmpty())
                state_ = OwnLoad::Shown;
        });
    }

    // The next main-frame load started by the application is the ad's own.
    void expectOwnLoad() { state_ = OwnLoad::Expected; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (isMainFrame) {
            if (state_ == OwnLoad::Expected && type == NavigationTypeTyped) {
                state_ = OwnLoad::Running;
                ownLoadUrl_ = url;
                return true;
            }
            // The server may redirect the ad's own load, but never to a
            // weaker scheme.
            if (state_ == OwnLoad::Running && type == NavigationTypeRedirect && promo::isWebUrl(url)
                && !(ownLoadUrl_.scheme() == QLatin1String("https") && url.scheme() == QLatin1String("http"))) {
                ownLoadUrl_ = url;
                return true;
            }
        } else if (type != NavigationTypeLinkClicked && type != NavigationTypeFormSubmitted) {
            // Inner frames loading the ad's embedded content.
            return true;
        }
        panel_->openOutside(url);
        return false;
    }

    QWebEnginePage* createWindow(WebWindowType) override { return new OutsidePage(profile(), panel_, this); }

private:
    // None: no load asked for; Expected: asked for, not started; Running:
    // started, its document not there yet; Shown: the ad's document is there.
    enum class OwnLoad { None, Expected, Running, Shown };

    PromoWindowController* panel_;
    OwnLoad state_ = OwnLoad::None;
    QUrl ownLoadUrl_;
};

bool OutsidePage::acceptNavigationRequest(const QUrl& url, NavigationType, bool)
{
    panel_->openOutside(url);
    deleteLater();
    return false;
}

PromoWindowController::PromoWindowController(QWidget* parent)
    : QWidget(parent, Qt::Tool)
    , ui_(std::make_unique<Ui::PromoWindowController>())
{
    // The layout holds the web view: the engine's mode is chosen before it.
    promotion::prepareWebEngine();
    ui_->setupUi(this);
    awakeFromNib();
}

PromoWindowController::~PromoWindowController()
{
    // Pages must go before their profile, those waiting for deletion too.
    const QList<QWebEnginePage*> pages = findChildren<QWebEnginePage*>(Qt::FindDirectChildrenOnly);
    qDeleteAll(pages);
    page_ = nullptr;
}

void PromoWindowController::awakeFromNib()
{
    // Off the record: ads leave no cookies or cache behind.
    profile_ = new QWebEngineProfile(this);
    replacePage();
    setApplistUrl(applistUrl_);
    connect(ui_->disableCheckBox, &QCheckBox::clicked, this, &PromoWindowController::didClickDisableCheckBox);
    connect(ui_->moreAppsButton, &QPushButton::clicked, this, &PromoWindowController::openMoreApp);

    resize_ = new QPropertyAnimation(this, "geometry", this);
    resize_->setDuration(150);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        setGeometry(frame);
    }
}

QWebEngineView* PromoWindowController::webView() const { return ui_->webView; }

QCheckBox* PromoWindowController::disableCheckBox() const { return ui_->disableCheckBox; }

QPushButton* PromoWindowController::moreAppsButton() const { return ui_->moreAppsButton; }

void PromoWindowController::showAd(const QUrl& url, const QSizeF& adSize)
{
    show();
    raise();
    activateWindow();

    if (promo::isWebUrl(url) || isBundledPage(url))
        loadOwnPage(url);
    else
        logPanel(QStringLiteral("refused to show %1: not a web address").arg(url.toDisplayString()));

    const QRectF current(geometry());
    const QSize size = windowSizeForAdSize(adSize);
    const QPointF centre = current.center();
    animateTo(QRect(qRound(centre.x() - size.width() * 0.5), qRound(centre.y() - size.height() * 0.5), size.width(),
                    size.height()));

    ui_->disableCheckBox->setChecked(isAutoShownDisabled());
}

void PromoWindowController::replacePage()
{
    PromoPage* old = page_;
    page_ = new PromoPage(profile_, this);
    page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    connect(page_, &QWebEnginePage::titleChanged, this, &QWidget::setWindowTitle);
    ui_->webView->setPage(page_);
    if (old)
        old->deleteLater();
}

void PromoWindowController::loadOwnPage(const QUrl& url)
{
    replacePage();
    page_->expectOwnLoad();
    page_->load(url);
}

void PromoWindowController::animateTo(const QRect& frame)
{
    resize_->stop();
    resize_->setStartValue(geometry());
    resize_->setEndValue(frame);
    resize_->start();
}

QSizeF PromoWindowController::windowSizeFor(const QSizeF& panel, const QSizeF& webView, const QSizeF& adSize)
{
    const double dw = std::trunc(adSize.width() - webView.width());
    const double dh = std::trunc(adSize.height() - webView.height());
    return {panel.width() + dw, panel.height() + dh};
}

QSize PromoWindowController::windowSizeForAdSize(const QSizeF& adSize) const
{
    // Before the first showing the web view has not been laid out yet.
    if (layout())
        layout()->activate();
    // The end of a running resize is where the panel is heading.
    const QSize panel = resize_->state() == QAbstractAnimation::Running ? resize_->endValue().toRect().size() : size();
    const QSize view = ui_->webView->size() + (panel - size());
    return windowSizeFor(panel, view, adSize).toSize();
}

QUrl PromoWindowController::externalUrlFor(const QUrl& url, const QString& storeHost)
{
    if (!promo::isWebUrl(url))
        return {};
    if (!storeHost.isEmpty() && url.host() == storeHost) {
        // The store's page itself, over https: nothing on this desktop
        // handles a store scheme, the browser shows the page.
        QUrl store;
        store.setScheme(QStringLiteral("https"));
        store.setHost(url.host());
        store.setPath(url.path());
        return store;
    }
    return url;
}

void PromoWindowController::openOutside(const QUrl& url)
{
    const QUrl target = externalUrlFor(url, PromoSettings::storeHost());
    if (target.isEmpty()) {
        logPanel(QStringLiteral("refused to open %1 outside: only http and https leave the panel")
                     .arg(url.toDisplayString()));
        return;
    }
    if (!QDesktopServices::openUrl(target))
        logPanel(QStringLiteral("the system could not open %1").arg(target.toDisplayString()));
}

void PromoWindowController::setApplistUrl(const QUrl& url)
{
    applistUrl_ = url;
    ui_->moreAppsButton->setEnabled(promo::isWebUrl(url));
}

bool PromoWindowController::isAutoShownDisabled() const { return PromoSettings::autoShowDisabled(); }

void PromoWindowController::didClickDisableCheckBox()
{
    PromoSettings::setAutoShowDisabled(ui_->disableCheckBox->checkState() == Qt::Checked);
}

void PromoWindowController::openMoreApp()
{
    close();
    if (promo::isWebUrl(applistUrl_))
        QDesktopServices::openUrl(applistUrl_);
    else if (!applistUrl_.isEmpty())
        logPanel(QStringLiteral("refused to open the more-apps page %1").arg(applistUrl_.toDisplayString()));
}

void PromoWindowController::closeEvent(QCloseEvent* event)
{
    // The page goes with the panel: no sound or script runs on unseen.
    resize_->stop();
    replacePage();
    QWidget::closeEvent(event);
}

} // namespace strakel
