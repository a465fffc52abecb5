#include "promotion/PromoPanelLoader.h"

#include "platform/Log.h"
#include "platform/ResourceLookup.h"
#include "promotion/PromoDocument.h"
#include "promotion/PromoSettings.h"
#include "promotion/WebEngineStartup.h"

#include <QDesktopServices>
#include <QFile>
#include <QPluginLoader>

namespace strakel {

namespace {

void logPanel(const QString& message) { logLine(QStringLiteral("*** Promotion panel: %1").arg(message).toStdString()); }

class ProgramHost : public PromoPanelHost {
public:
    bool mayShow(const QUrl& url) const override
    {
        // The bundled pages are the only local files the panel shows.
        return promo::isWebUrl(url)
               || (url.isLocalFile() && isResourceFile(QFile::encodeName(url.toLocalFile()).toStdString()));
    }

    bool isWebUrl(const QUrl& url) const override { return promo::isWebUrl(url); }

    void openOutside(const QUrl& url) const override
    {
        const QUrl target = PromoWindowController::externalUrlFor(url, PromoSettings::storeHost());
        if (target.isEmpty()) {
            logPanel(QStringLiteral("refused to open %1 outside: only http and https leave the panel")
                         .arg(url.toDisplayString()));
            return;
        }
        if (!QDesktopServices::openUrl(target))
            logPanel(QStringLiteral("the system could not open %1").arg(target.toDisplayString()));
    }

    bool autoShowDisabled() const override { return PromoSettings::autoShowDisabled(); }
    void setAutoShowDisabled(bool disabled) const override { PromoSettings::setAutoShowDisabled(disabled); }
    void log(const QString& message) const override { logLine(message.toStdString()); }
};

const ProgramHost host;

PromoPanelFactory* loadFactory(const std::filesystem::path& directory)
{
    // The library stays loaded when the loader goes (only unload() would
    // unload it): panels made by it may live until the program ends.
    const QString file = QFile::decodeName(promotion::promoPanelLibrary(directory).c_str());
    QPluginLoader loader(file);
    QObject* instance = loader.instance();
    auto* factory = qobject_cast<PromoPanelFactory*>(instance);
    if (!factory) {
        logPanel(QStringLiteral("no panel can be shown, %1: %2")
                     .arg(file, instance ? QStringLiteral("not the panel's library") : loader.errorString()));
    }
    return factory;
}

std::unique_ptr<PromoWindowController> create(PromoPanelFactory* factory)
{
    if (!factory)
        return nullptr;
    // The engine settles its sandbox when its first page is made, not when
    // its libraries load.
    promotion::prepareWebEngine();
    return std::unique_ptr<PromoWindowController>(factory->createPanel(&host, nullptr));
}

} // namespace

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

namespace promotion {

std::filesystem::path promoPanelLibrary(const std::filesystem::path& directory)
{
    return directory / "libstrakel_promo_web.so";
}

std::unique_ptr<PromoWindowController> createPromoPanel()
{
    static PromoPanelFactory* const factory = loadFactory(pluginDirectory());
    return create(factory);
}

std::unique_ptr<PromoWindowController> createPromoPanelFrom(const std::filesystem::path& directory)
{
    return create(loadFactory(directory));
}

} // namespace promotion

} // namespace strakel
