/*
 * Picks the user's language from the locale's preference list and applies it to the interface and
 * to resource files. chooseLanguage makes the choice for both, and an empty result means English
 * throughout. UiTranslation installs the translators for as long as it lives, while
 * localizedResourcePath looks up a file afresh on each call.
 */
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/Log.h"
#include "platform/ResourceLookup.h"

namespace strakel {

// These codes are compared with lowercased tags and become part of the names "strakel_de.qm" and
// "index.de.html", so they must be lower case and match the files.
QStringList translatedLanguages()
{
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("nl")};
}

QString chooseLanguage(const QStringList& uiLanguages, const QStringList& available)
{
    for (const QString& tag : uiLanguages) {
        // "de-DE", "de_DE.UTF-8", "C": the language is what comes before the region.
        const QString language = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        // English ends the search, as it needs no translation: "pt-BR", "de-DE" gives "de", but
        // "pt-BR", "en-US", "de-DE" gives empty.
        if (language == QLatin1String("en"))
            return {};
        if (available.contains(language))
            return language;
    }
    return {};
}

UiTranslation::UiTranslation(const QLocale& locale)
{
    const QString language = chooseLanguage(locale.uiLanguages(), translatedLanguages());
    if (language.isEmpty())
        return;
    const QString folder = QString::fromStdString(translationDirectory().string());
    auto ours = std::make_unique<QTranslator>();
    if (!ours->load(QStringLiteral("strakel_") + language, folder)) {
        logLine(("strakel: no translation strakel_" + language + ".qm in " + folder + "; the window stays English")
                    .toStdString());
        return;
    }
    // The application does not take ownership, so the translator is kept in a member. The language
    // is recorded only now, so language() stays empty when loading failed.
    QCoreApplication::installTranslator(ours.get());
    ours_ = std::move(ours);
    language_ = language;
    // Qt's dialogs (file chooser, print setup, the standard buttons); without
    // qt6-translations-l10n they stay English, which is no fault of ours.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qt_ = std::move(qt);
    }
}

UiTranslation::~UiTranslation()
{
    // The application holds plain pointers, so both are taken out before the members free them, in
    // reverse order of installation.
    if (qt_)
        QCoreApplication::removeTranslator(qt_.get());
    if (ours_)
        QCoreApplication::removeTranslator(ours_.get());
}

std::filesystem::path localizedResourcePath(const std::string& name, const std::string& type,
                                            const QLocale& locale)
{
    const QString language = chooseLanguage(locale.uiLanguages(), translatedLanguages());
    if (!language.isEmpty()) {
        // For German, "index" and "html" try "index.de.html" first; without it the plain
        // "index.html" is used.
        if (auto path = pathForResource(name + "." + language.toStdString(), type); !path.empty())
            return path;
    }
    return pathForResource(name, type);
}

} // namespace strakel
