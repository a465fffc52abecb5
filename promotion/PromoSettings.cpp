/*
 * Looks up each promotion address and the auto-show preference anew on every call, keeping no copy
 * here. The address getters share one lookup, while the preference goes straight to the settings
 * store and has no environment override.
 */
#include "promotion/PromoSettings.h"

#include "platform/AppSettings.h"
#include "platform/ResourceLookup.h"
#include "platform/Translations.h"

#include <QSettings>

namespace strakel {

namespace {

QSettings store()
{
    return QSettings(QLatin1String(AppSettings::kOrganization), QLatin1String(AppSettings::kApplication));
}

// The environment variable when it is set, else the stored value, else empty.
QString address(const char* key, const char* environment)
{
    // Being set is what counts, not having text: a variable set to an empty string still hides the
    // stored value and yields an empty address.
    if (qEnvironmentVariableIsSet(environment))
        return qEnvironmentVariable(environment);
    return store().value(QLatin1String(key)).toString();
}

} // namespace

QString PromoSettings::serverBase() { return address(kServerBaseKey, kServerEnv); }

QUrl PromoSettings::moreAppsPage() { return QUrl(address(kMoreAppsPageKey, kMoreAppsPageEnv)); }

QString PromoSettings::storeHost() { return address(kStoreHostKey, kStoreHostEnv); }

QUrl PromoSettings::productWebsite() { return QUrl(address(kProductWebsiteKey, kProductWebsiteEnv)); }

QUrl PromoSettings::helpPage()
{
    if (const QUrl website = productWebsite(); !website.isEmpty())
        return website;
    // An empty path means no guide was found, and becomes an empty URL for the caller to test.
    const std::filesystem::path guide = localizedResourcePath("help/index", "html");
    return guide.empty() ? QUrl() : QUrl::fromLocalFile(QString::fromStdString(guide.string()));
}

// A missing key reads as false, so automatic showing stays allowed until the user opts out.
bool PromoSettings::autoShowDisabled() { return store().value(QLatin1String(kAutoShowDisabledKey), false).toBool(); }

void PromoSettings::setAutoShowDisabled(bool disabled)
{
    QSettings s = store();
    s.setValue(QLatin1String(kAutoShowDisabledKey), disabled);
    s.sync();
}

} // namespace strakel
