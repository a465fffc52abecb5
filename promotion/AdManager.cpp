/*
 * Fetches the promotion server's configuration and ad list, keeps the accepted ads and shows one
 * of them in the web panel. Creation loads the configuration document, which names the ad list;
 * both documents pass through readDocument, which fetches and then parses. When no ad was
 * accepted, a bundled page becomes the single entry. Showing an ad picks one index into two
 * parallel lists, addresses and sizes, so the two must change together. A network fetch blocks its
 * caller in a local event loop.
 */
#include "promotion/AdManager.h"

#include "platform/Log.h"
#include "platform/ResourceLookup.h"
#include "promotion/PromoDocument.h"
#include "promotion/PromoPanelLoader.h"
#include "promotion/PromoSettings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <cstdlib>

namespace strakel {

namespace {

std::unique_ptr<AdManager>& sharedSlot()
{
    static std::unique_ptr<AdManager> instance;
    return instance;
}

void logPromo(const QString& message) { logLine(QStringLiteral("*** Promotion: %1").arg(message).toStdString()); }

} // namespace

AdManager* AdManager::sharedAdManager()
{
    std::unique_ptr<AdManager>& slot = sharedSlot();
    if (!slot) {
        slot = create();
        // Web pages must be gone before the application object is.
        static bool releaseAtQuit = false;
        // One connection serves later instances too, because it calls a static function on
        // whatever the slot then holds. The flag stops a second connect after a release and a new
        // creation.
        if (slot && !releaseAtQuit && QCoreApplication::instance()) {
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &releaseShared);
            releaseAtQuit = true;
        }
    }
    return slot.get();
}

void AdManager::releaseShared() { sharedSlot().reset(); }

std::unique_ptr<AdManager> AdManager::create(const Options& options)
{
    auto manager = std::make_unique<AdManager>(options);
    if (!manager->initialise())
        return nullptr;
    return manager;
}

AdManager::AdManager(const Options& options)
    : options_(options)
    , network_(std::make_unique<QNetworkAccessManager>())
{
    // Redirects are vetted one by one in fetchDataWithURL.
    network_->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

AdManager::~AdManager()
{
    if (promoWindowController_)
        promoWindowController_->close();
}

QUrl AdManager::configUrlForServer(const QString& serverBase)
{
    // An empty base simply means no server and stays silent; a base that does not give a web
    // address is logged.
    if (serverBase.isEmpty())
        return {};
    const QUrl url = promo::parseWebUrl(serverBase + QLatin1String(kConfigPath) + QLatin1String("/config.txt"));
    if (url.isEmpty())
        logPromo(QStringLiteral("server base \"%1\" is not an http or https address").arg(serverBase));
    return url;
}

bool AdManager::initialise()
{
    const QString base = options_.serverBase ? *options_.serverBase : PromoSettings::serverBase();
    // The result is ignored: what counts below is whether adUrls_ has entries. A configuration
    // that turns the popup off can still supply ads for showAd.
    if (const QUrl configUrl = configUrlForServer(base); !configUrl.isEmpty())
        loadConfigFromUrl(configUrl);

    if (adUrls_.isEmpty()) {
        const std::filesystem::path page = pathForResource("ads/hdr", "html");
        if (page.empty()) {
            logPromo(QStringLiteral("no ad from the server and no bundled page ads/hdr.html"));
            return false;
        }
        // The index is reset because the configuration may have left -1 or 4 there, while this
        // list has one entry. With showsPopupAd_ false the bundled page does not appear by itself,
        // but showAd can still show it.
        adUrls_ = {QUrl::fromLocalFile(QString::fromStdString(page.string()))};
        adSizes_ = {QSizeF(kFallbackWidth, kFallbackHeight)};
        adIndex_ = 0;
        showsPopupAd_ = false;
    }
    // The settings fill in when the configuration gave no address, or gave one that parseWebUrl
    // turned into an empty URL.
    if (applistUrl_.isEmpty())
        applistUrl_ = PromoSettings::moreAppsPage();
    return true;
}

// A failed creation leaves the pointer null, so the next call asks the loader again. The applist
// address is handed over once, right after the panel is made.
PromoWindowController* AdManager::panel()
{
    // Made on first showing: the web engine behind it costs libraries, helper
    // processes and memory that a launch without a shown ad should not pay.
    // Without the panel's library nothing is shown (the loader said why).
    if (!promoWindowController_) {
        promoWindowController_ = promotion::createPromoPanel();
        if (promoWindowController_)
            promoWindowController_->setApplistUrl(applistUrl_);
    }
    return promoWindowController_.get();
}

// Turns Qt's asynchronous reply into a blocking call: the handlers collect the body or record a
// refusal, a local loop waits for the end, and the checks after it decide between body and
// nothing. The handlers capture locals by reference, so this function must not return while the
// reply is still running.
std::optional<QByteArray> AdManager::fetchDataWithURL(const QUrl& url, FetchResponse* response, QString* error)
{
    auto fail = [&](const QString& why) -> std::optional<QByteArray> {
        if (error)
            *error = why;
        logPromo(QStringLiteral("fetching %1 failed: %2").arg(url.toDisplayString(), why));
        return std::nullopt;
    };
    // Cleared before the first check, so a fetch that fails early, or is answered by
    // options_.fetch, leaves status 0 and an empty address.
    if (response)
        *response = FetchResponse{};
    if (!promo::isWebUrl(url))
        return fail(QStringLiteral("only http and https addresses are fetched"));
    if (options_.fetch) {
        std::optional<QByteArray> body = options_.fetch(url);
        return body ? body : fail(QStringLiteral("no document"));
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setMaximumRedirectsAllowed(5);
    const int deadlineMs = int(options_.fetchDeadline.count());
    // This timeout only fires when no bytes move for that long. The separate deadline timer also
    // ends a transfer that keeps trickling.
    request.setTransferTimeout(deadlineMs);

    QNetworkReply* reply = network_->get(request);
    QByteArray body;
    QString refusal;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);

    // Keeps the first reason, since aborting can set off further handlers. The abort finishes the
    // reply, which in turn ends the wait in the loop.
    auto refuse = [&](const QString& why) {
        if (refusal.isEmpty())
            refusal = why;
        reply->abort();
    };
    QObject::connect(&deadline, &QTimer::timeout, reply,
                     [&] { refuse(QStringLiteral("no complete answer within %1 ms").arg(deadlineMs)); });
    // Tracked here: by the time a redirect is reported the reply may already
    // carry the target's address.
    QUrl current = url;
    QObject::connect(reply, &QNetworkReply::redirected, reply, [&](const QUrl& target) {
        if (!promo::isWebUrl(target)) {
            refuse(QStringLiteral("redirect to a non-web address refused"));
        } else if (current.scheme() == QLatin1String("https") && target.scheme() == QLatin1String("http")) {
            refuse(QStringLiteral("redirect from https to http refused"));
        } else {
            // Moving on to the target makes the next hop compare against it: a chain of http,
            // https, http is refused at its last step.
            current = target;
            emit reply->redirectAllowed();
        }
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // Refuses early on the announced length; when none is announced, the running total in the
        // readyRead handler sets the limit.
        if (length.isValid() && length.toLongLong() > promo::kMaxDocumentBytes)
            refuse(QStringLiteral("announced body of %1 bytes is over the limit").arg(length.toLongLong()));
    });
    QObject::connect(reply, &QIODevice::readyRead, reply, [&] {
        body += reply->readAll();
        if (body.size() > promo::kMaxDocumentBytes)
            refuse(QStringLiteral("body is over the %1-byte limit").arg(promo::kMaxDocumentBytes));
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

    deadline.start(deadlineMs);
    // A quit that comes before exec has no effect, so a reply that is already finished must not
    // enter the loop. User input stays queued during the wait, but timers and other events still
    // run.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();

    // An aborted reply is closed and has nothing to read; otherwise this takes what arrived after
    // the last readyRead.
    if (reply->isOpen())
        body += reply->readAll();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (response) {
        response->httpStatus = status.isValid() ? status.toInt() : 0;
        response->finalUrl = reply->url();
    }
    const QNetworkReply::NetworkError networkError = reply->error();
    const QString errorText = reply->errorString();
    reply->deleteLater();

    if (!refusal.isEmpty())
        return fail(refusal);
    // A redirect the network layer would not follow (to another scheme) ends
    // here; its own body is not the document.
    if (const int code = status.toInt(); code >= 300 && code < 400)
        return fail(QStringLiteral("redirect (HTTP %1) not followed").arg(code));
    // An HTTP error status still carries a body worth reading; anything below
    // HTTP (refused connection, reset, timeout) does not.
    if (networkError != QNetworkReply::NoError && !status.isValid())
        return fail(errorText);
    return body;
}

bool AdManager::readDocument(const QUrl& url, pugi::xml_document& doc, const char* what)
{
    const std::optional<QByteArray> data = fetchDataWithURL(url);
    if (!data)
        return false;
    QString error;
    if (!promo::parseDocument(doc, *data, &error)) {
        logPromo(QStringLiteral("%1 %2 refused: %3").arg(QLatin1String(what), url.toDisplayString(), error));
        return false;
    }
    return true;
}

bool AdManager::loadConfigFromUrl(const QUrl& url)
{
    pugi::xml_document doc;
    if (!readDocument(url, doc, "configuration"))
        return false;

    const pugi::xml_node popad = promo::firstMatch(doc, "./root/popad");
    // Without this element the lists stay as they were. On a new instance they are empty, which
    // leads initialise to the bundled page.
    if (popad.type() == pugi::node_element) {
        showsPopupAd_ = promo::readBool(popad.attribute("enable").as_string(nullptr));
        adIndex_ = promo::readInteger(popad.attribute("index").as_string(nullptr));
        adFreq_ = promo::readInteger(popad.attribute("freq").as_string(nullptr));
        const QString text = promo::textContent(popad);
        if (text.isNull()) {
            showsPopupAd_ = false;
        } else {
            const QString address = promo::trimLineBreaks(text);
            const QUrl adlistUrl = promo::parseWebUrl(address);
            if (adlistUrl.isEmpty())
                logPromo(QStringLiteral("ad list address \"%1\" is not an http or https address").arg(address));
            // An empty address is passed on as well: the fetch refuses it, but the old lists are
            // cleared first. The list has to load before the index check below, which depends on
            // how many entries were accepted.
            const bool listed = loadAdslistFromUrl(adlistUrl);
            showsPopupAd_ = listed && showsPopupAd_;
            if (!adUrls_.isEmpty()) {
                const qint64 last = adUrls_.size() - 1;
                // -1 stands for a random choice and is kept. Other values outside the list become
                // the last index: with 3 ads, both 7 and -5 turn into 2.
                if (adIndex_ != -1 && (adIndex_ < 0 || adIndex_ > last))
                    adIndex_ = last;
            }
        }
    }

    const pugi::xml_node applist = promo::firstMatch(doc, "./root/applist");
    if (applist) {
        const QString text = promo::trimLineBreaks(promo::textContent(applist));
        if (!text.isNull())
            applistUrl_ = promo::parseWebUrl(text);
    }
    return showsPopupAd_;
}

bool AdManager::loadAdslistFromUrl(const QUrl& url)
{
    // The lists go whether or not the new one arrives.
    adUrls_.clear();
    adSizes_.clear();
    pugi::xml_document doc;
    if (!readDocument(url, doc, "ad list"))
        return false;
    const pugi::xml_node adlist = promo::firstMatch(doc, "./adlist");
    if (adlist.type() != pugi::node_element)
        return false;
    for (pugi::xml_node entry = adlist.first_child(); entry; entry = entry.next_sibling()) {
        if (entry.type() != pugi::node_element)
            continue;
        const int width = promo::readInt32(entry.attribute("width").as_string(nullptr));
        const int height = promo::readInt32(entry.attribute("height").as_string(nullptr));
        // The entry's address is taken exactly as written: no trimming.
        const QUrl address = promo::parseWebUrl(promo::textContent(entry));
        // The bounds are inclusive: 100 by 50 and 1280 by 800 pass, 99 by 50 does not. A missing
        // or non-numeric size reads as 0 and drops the entry. Dropped entries take no index, so
        // adIndex_ counts accepted ads only.
        if (address.isEmpty() || width < 100 || width > 1280 || height < 50 || height > 800)
            continue;
        adSizes_.append(QSizeF(width, height));
        adUrls_.append(address);
    }
    return !adUrls_.isEmpty();
}

bool AdManager::shouldShowAd() const
{
    // An existing panel answers for the preference; otherwise the stored setting is read, so
    // asking does not make a panel.
    if (promoWindowController_ ? promoWindowController_->isAutoShownDisabled() : PromoSettings::autoShowDisabled())
        return false;
    return showsPopupAd_;
}

// With -1 each call draws anew; for 3 ads the remainder is 0, 1 or 2. The list must not be empty,
// since the remainder would then divide by zero; showAd checks that first.
qsizetype AdManager::chooseIndex() const
{
    if (adIndex_ == -1)
        return qsizetype(::random() % adUrls_.size());
    return qsizetype(adIndex_);
}

void AdManager::showAd()
{
    if (adUrls_.isEmpty())
        return;
    const qsizetype index = chooseIndex();
    // Checked again because loadAdslistFromUrl can be called alone and replace the list without
    // adjusting adIndex_.
    if (index < 0 || index >= adUrls_.size())
        return;
    if (PromoWindowController* shown = panel())
        shown->showAd(adUrls_.at(index), adSizes_.at(index));
}

void AdManager::requestAnAdWithType(int /*type*/)
{
    if (shouldShowAd())
        showAd();
}

} // namespace strakel
