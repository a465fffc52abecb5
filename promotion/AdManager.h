#pragma once

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace pugi {
class xml_document;
}

namespace strakel {

class PromoWindowController;

struct AdManagerOptions {
    // Whole-transfer deadline of one fetch, not an inactivity timeout.
    std::chrono::milliseconds fetchDeadline{std::chrono::seconds(30)};
    // Scheme and host of the server; unset means the settings' value.
    std::optional<QString> serverBase;
    // When set, answers every fetch of a web address instead of the network
    // (the fuzzer feeds its documents through it); nothing means a failed fetch.
    std::function<std::optional<QByteArray>(const QUrl&)> fetch;
};

// Decides what the promotion panel shows and whether it may appear by itself.
// Created once per process; creation fetches the server's configuration and ad
// list synchronously and falls back to the bundled page. The panel, and with
// it the web engine, is loaded and made when an ad is first shown.
class AdManager {
public:
    using Options = AdManagerOptions;

    // What one fetch learnt besides the body.
    struct FetchResponse {
        int httpStatus = 0; // 0 when no HTTP response arrived
        QUrl finalUrl;
    };

    static constexpr const char* kConfigPath = "/products/strakel2";
    static constexpr double kFallbackWidth = 500;
    static constexpr double kFallbackHeight = 313;

    // The process's instance, created on first call; null while creation fails
    // (each later call tries again, fetches included).
    static AdManager* sharedAdManager();
    // Destroys the shared instance (closing its panel) while the application
    // still runs; the next sharedAdManager creates a new one.
    static void releaseShared();

    // Runs the whole creation: configuration, fallback page. Null when
    // there is neither an ad from the server nor the bundled page.
    static std::unique_ptr<AdManager> create(const Options& options);
    static std::unique_ptr<AdManager> create() { return create(Options{}); }

    // A bare instance without fetches or panel, for driving the loaders alone.
    explicit AdManager(const Options& options = Options{});
    ~AdManager();
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // Fetches and applies the configuration document; returns showsPopupAd,
    // or false when the document could not be fetched or read.
    bool loadConfigFromUrl(const QUrl& url);
    // Replaces both ad lists with the accepted entries of the ad list document.
    bool loadAdslistFromUrl(const QUrl& url);
    // One synchronous GET, bypassing caches; the body, or nothing on failure.
    // Any HTTP status with a body counts as data.
    std::optional<QByteArray> fetchDataWithURL(const QUrl& url, FetchResponse* response = nullptr,
                                               QString* error = nullptr);

    bool shouldShowAd() const;
    // Shows the chosen ad, whatever the configuration and preference say.
    void showAd();
    // The automatic request; the type is not consulted.
    void requestAnAdWithType(int type);

    bool showsPopupAd() const { return showsPopupAd_; }
    qint64 adIndex() const { return adIndex_; }
    qint64 adFreq() const { return adFreq_; }
    const QList<QUrl>& adUrls() const { return adUrls_; }
    const QList<QSizeF>& adSizes() const { return adSizes_; }
    // The panel; null until the first ad is shown.
    PromoWindowController* promoWindowController() const { return promoWindowController_.get(); }
    const QUrl& applistUrl() const { return applistUrl_; }

    // The configuration address for a server base, or empty when the base is
    // not an http or https address.
    static QUrl configUrlForServer(const QString& serverBase);

private:
    bool initialise();
    // The panel, made on first use; null when it cannot be made.
    PromoWindowController* panel();
    // Fetches and parses one document, saying why when it is refused.
    bool readDocument(const QUrl& url, pugi::xml_document& doc, const char* what);
    // The index within the list of ads that showAd would use now.
    qsizetype chooseIndex() const;

    Options options_;
    std::unique_ptr<QNetworkAccessManager> network_;

    bool showsPopupAd_ = false;
    qint64 adIndex_ = 0;
    qint64 adFreq_ = 0;
    QList<QUrl> adUrls_;
    QList<QSizeF> adSizes_;
    std::unique_ptr<PromoWindowController> promoWindowController_;
    QUrl applistUrl_;
};

} // namespace strakel
