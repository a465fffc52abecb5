#include "promotion/PromoSettings.h"

#include <QSettings>

namespace strakel {

namespace {

QSettings store()
{
    return QSettings(QStringLiteral("Strakel"), QStringLiteral("Strakel"));
}

QString stringSetting(const char* key, const QString& fallback)
{
    return store().value(QLatin1String(key), fallback).toString();
}

} // namespace

QString PromoSettings::serverBase()
{
    if (qEnvironmentVariableIsSet(kServerEnv))
        return qEnvironmentVariable(kServerEnv);
    return stringSetting(kServerBaseKey, QString());
}

QUrl PromoSettings::moreAppsPage()
{
    return QUrl(stringSetting(kMoreAppsPageKey, QStringLiteral("https://strakel.app/apps/")));
}

QString PromoSettings::storeHost()
{
    return stringSetting(kStoreHostKey, QStringLiteral("store.strakel.app"));
}

QUrl PromoSettings::productWebsite()
{
    return QUrl(stringSetting(kProductWebsiteKey, QStringLiteral("https://strakel.app/")));
}

bool PromoSettings::autoShowDisabled()
{
    return store().value(QLatin1String(kAutoShowDisabledKey), false).toBool();
}

void PromoSettings::setAutoShowDisabled(bool disabled)
{
    QSettings s = store();
    s.setValue(QLatin1String(kAutoShowDisabledKey), disabled);
    s.sync();
}

} // namespace strakel
