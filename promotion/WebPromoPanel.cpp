// The promotion panel's web side: the only code of the program that needs the
// web engine, built as a plugin the program loads when it first shows a panel
// (promotion/PromoPanelLoader.h). It links Qt alone; everything it needs of
// the program comes through the PromoPanelHost it is given.

#include "promotion/PromoWindowController.h"
#include "ui_PromoWindowController.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLayout>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtPlugin>

#include <memory>

namespace strakel {

namespace {

class PromoPage;

class WebPromoPanel : public PromoWindowController {
    Q_OBJECT
public:
    WebPromoPanel(const PromoPanelHost* host, QWidget* parent);
    ~WebPromoPanel() override;

    void showAd(const QUrl& url, const QSizeF& adSize) override;
    QSize windowSizeForAdSize(const QSizeF& adSize) const override;
    bool isAutoShownDisabled() const override;
    QWebEngineView* webView() const override;
    QCheckBox* disableCheckBox() const override;
    QPushButton* moreAppsButton() const override;
    const QUrl& applistUrl() const override { return applistUrl_; }
    void setApplistUrl(const QUrl& url) override;

    const PromoPanelHost& host() const { return *host_; }

public slots:
    void didClickDisableCheckBox();
    void openMoreApp();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void logPanel(const QString& message) const { host_->log(QStringLiteral("*** Promotion panel: %1").arg(message)); }
    void awakeFromNib();
    // Puts a new, empty page into the web view; the old one is deleted.
    void replacePage();
    void loadOwnPage(const QUrl& url);
    void animateTo(const QRect& frame);

    const PromoPanelHost* host_;
    std::unique_ptr<Ui::PromoWindowController> ui_;
    QWebEngineProfile* profile_ = nullptr;
    PromoPage* page_ = nullptr;
    QPropertyAnimation* resize_ = nullptr;
    QUrl applistUrl_;
};

// A page asked for by the ad (target="_blank", window.open): never shown, its
// first navigation goes outside.
class OutsidePage : public QWebEnginePage {
public:
    OutsidePage(QWebEngineProfile* profile, const WebPromoPanel* panel, QObject* parent)
        : QWebEnginePage(profile, parent)
        , panel_(panel)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override;

private:
    const WebPromoPanel* panel_;
};

// The panel's page: lets through only the ad's own load, the HTTP redirects of
// that load, and what the ad embeds; every other navigation goes outside.
// Each ad gets a page of its own, so the page's first document is the ad's:
// redirects from the server come before it exists, and anything after it
// (a script setting location, even while the page still loads, a refresh)
// is the page's own doing.
class PromoPage : public QWebEnginePage {
public:
    PromoPage(QWebEngineProfile* profile, WebPromoPanel* panel)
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
            if (state_ == OwnLoad::Running && type == NavigationTypeRedirect && panel_->host().isWebUrl(url)
                && !(ownLoadUrl_.scheme() == QLatin1String("https") && url.scheme() == QLatin1String("http"))) {
                ownLoadUrl_ = url;
                return true;
            }
        } else if (type != NavigationTypeLinkClicked && type != NavigationTypeFormSubmitted) {
            // Inner frames loading the ad's embedded content.
            return true;
        }
        panel_->host().openOutside(url);
        return false;
    }

    QWebEnginePage* createWindow(WebWindowType) override { return new OutsidePage(profile(), panel_, this); }

private:
    // None: no load asked for; Expected: asked for, not started; Running:
    // started, its document not there yet; Shown: the ad's document is there.
    enum class OwnLoad { None, Expected, Running, Shown };

    WebPromoPanel* panel_;
    OwnLoad state_ = OwnLoad::None;
    QUrl ownLoadUrl_;
};

bool OutsidePage::acceptNavigationRequest(const QUrl& url, NavigationType, bool)
{
    panel_->host().openOutside(url);
    deleteLater();
    return false;
}

WebPromoPanel::WebPromoPanel(const PromoPanelHost* host, QWidget* parent)
    : PromoWindowController(parent)
    , host_(host)
    , ui_(std::make_unique<Ui::PromoWindowController>())
{
    ui_->setupUi(this);
    awakeFromNib();
}

WebPromoPanel::~WebPromoPanel()
{
    // Pages must go before their profile, those waiting for deletion too.
    const QList<QWebEnginePage*> pages = findChildren<QWebEnginePage*>(Qt::FindDirectChildrenOnly);
    qDeleteAll(pages);
    page_ = nullptr;
}

void WebPromoPanel::awakeFromNib()
{
    // Off the record: ads leave no cookies or cache behind.
    profile_ = new QWebEngineProfile(this);
    replacePage();
    setApplistUrl(applistUrl_);
    connect(ui_->disableCheckBox, &QCheckBox::clicked, this, &WebPromoPanel::didClickDisableCheckBox);
    connect(ui_->moreAppsButton, &QPushButton::clicked, this, &WebPromoPanel::openMoreApp);

    resize_ = new QPropertyAnimation(this, "geometry", this);
    resize_->setDuration(150);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        setGeometry(frame);
    }
}

QWebEngineView* WebPromoPanel::webView() const { return ui_->webView; }

QCheckBox* WebPromoPanel::disableCheckBox() const { return ui_->disableCheckBox; }

QPushButton* WebPromoPanel::moreAppsButton() const { return ui_->moreAppsButton; }

void WebPromoPanel::showAd(const QUrl& url, const QSizeF& adSize)
{
    show();
    raise();
    activateWindow();

    if (host_->mayShow(url))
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

void WebPromoPanel::replacePage()
{
    PromoPage* old = page_;
    page_ = new PromoPage(profile_, this);
    page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    connect(page_, &QWebEnginePage::titleChanged, this, &QWidget::setWindowTitle);
    ui_->webView->setPage(page_);
    if (old)
        old->deleteLater();
}

void WebPromoPanel::loadOwnPage(const QUrl& url)
{
    replacePage();
    page_->expectOwnLoad();
    page_->load(url);
}

void WebPromoPanel::animateTo(const QRect& frame)
{
    resize_->stop();
    resize_->setStartValue(geometry());
    resize_->setEndValue(frame);
    resize_->start();
}

QSize WebPromoPanel::windowSizeForAdSize(const QSizeF& adSize) const
{
    // Before the first showing the web view has not been laid out yet.
    if (layout())
        layout()->activate();
    // The end of a running resize is where the panel is heading.
    const QSize panel = resize_->state() == QAbstractAnimation::Running ? resize_->endValue().toRect().size() : size();
    const QSize view = ui_->webView->size() + (panel - size());
    return windowSizeFor(panel, view, adSize).toSize();
}

void WebPromoPanel::setApplistUrl(const QUrl& url)
{
    applistUrl_ = url;
    ui_->moreAppsButton->setEnabled(host_->isWebUrl(url));
}

bool WebPromoPanel::isAutoShownDisabled() const { return host_->autoShowDisabled(); }

void WebPromoPanel::didClickDisableCheckBox()
{
    host_->setAutoShowDisabled(ui_->disableCheckBox->checkState() == Qt::Checked);
}

void WebPromoPanel::openMoreApp()
{
    close();
    if (host_->isWebUrl(applistUrl_))
        QDesktopServices::openUrl(applistUrl_);
    else if (!applistUrl_.isEmpty())
        logPanel(QStringLiteral("refused to open the more-apps page %1").arg(applistUrl_.toDisplayString()));
}

void WebPromoPanel::closeEvent(QCloseEvent* event)
{
    // The page goes with the panel: no sound or script runs on unseen.
    resize_->stop();
    replacePage();
    QWidget::closeEvent(event);
}

class WebPromoPanelFactory : public QObject, public PromoPanelFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID StrakelPromoPanelFactory_iid)
    Q_INTERFACES(strakel::PromoPanelFactory)
public:
    PromoWindowController* createPanel(const PromoPanelHost* host, QWidget* parent) override
    {
        return new WebPromoPanel(host, parent);
    }
};

} // namespace

} // namespace strakel

#include "WebPromoPanel.moc"
