#pragma once

#include <QString>
#include <QUrl>

namespace strakel {

// The application's addresses and the one persisted preference, kept in the
// per-user settings store (organisation and application "Strakel"). No
// address is built in: each is empty until a distributor or user fills it in
// under its key, and each can be given by an environment variable, which wins.
// With nothing set, promotion is off, More Apps… is disabled, store links are
// ordinary links and Help ▸ Website opens the user guide installed with the
// program.
class PromoSettings {
public:
    // Scheme and host of the promotion server, without a trailing slash.
    // Empty (the default) means nothing is fetched: the bundled page is shown
    // on request and the panel never appears by itself.
    static QString serverBase();
    // The page the panel's More Apps… button opens when the server's
    // configuration names none.
    static QUrl moreAppsPage();
    // Links to this host open as the store's https page (host and path only).
    static QString storeHost();
    // The product's own web page.
    static QUrl productWebsite();
    // What Help ▸ Website opens: the product's web page when one is set, else
    // the user guide among the resources in the user's language
    // (help/index.de.html), else in English (help/index.html); empty when
    // neither exists.
    static QUrl helpPage();

    // The user switched off the panel's automatic appearance.
    static bool autoShowDisabled();
    static void setAutoShowDisabled(bool disabled);

    static constexpr const char* kServerBaseKey = "Promotion/ServerBase";
    static constexpr const char* kMoreAppsPageKey = "Promotion/MoreAppsPage";
    static constexpr const char* kStoreHostKey = "Promotion/StoreHost";
    static constexpr const char* kProductWebsiteKey = "ProductWebsite";
    static constexpr const char* kAutoShowDisabledKey = "DisableAutoShowPromoWindow";

    static constexpr const char* kServerEnv = "STRAKEL_PROMO_SERVER";
    static constexpr const char* kMoreAppsPageEnv = "STRAKEL_MORE_APPS_PAGE";
    static constexpr const char* kStoreHostEnv = "STRAKEL_STORE_HOST";
    static constexpr const char* kProductWebsiteEnv = "STRAKEL_WEBSITE";
};

} // namespace strakel
