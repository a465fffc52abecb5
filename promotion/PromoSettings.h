#pragma once

#include <QString>
#include <QUrl>

namespace strakel {

// The application's addresses and the one persisted preference, kept in the
// per-user settings store (organisation and application "Strakel"). Every
// address can be changed in the store; the server base can also be given by
// the STRAKEL_PROMO_SERVER environment variable, which wins.
class PromoSettings {
public:
    // Scheme and host of the promotion server, without a trailing slash.
    // Empty (the default) means nothing is fetched: the bundled page is shown
    // on request and the panel never appears by itself.
    static QString serverBase();
    // The page the panel's "More Apps" button opens.
    static QUrl moreAppsPage();
    // Links to this host are handed to the store handler instead of the browser.
    // Empty disables the rewrite.
    static QString storeHost();
    // The product's own web page.
    static QUrl productWebsite();

    // The user switched off the panel's automatic appearance.
    static bool autoShowDisabled();
    static void setAutoShowDisabled(bool disabled);

    static constexpr const char* kServerBaseKey = "Promotion/ServerBase";
    static constexpr const char* kMoreAppsPageKey = "Promotion/MoreAppsPage";
    static constexpr const char* kStoreHostKey = "Promotion/StoreHost";
    static constexpr const char* kProductWebsiteKey = "ProductWebsite";
    static constexpr const char* kAutoShowDisabledKey = "DisableAutoShowPromoWindow";
    static constexpr const char* kServerEnv = "STRAKEL_PROMO_SERVER";
};

} // namespace strakel
