#pragma once

#include <filesystem>
#include <string>

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace strakel {

// The languages the program speaks besides English, its source language.
QStringList translatedLanguages();

// Which of `available` serves a user who reads `uiLanguages` (first choice
// first, "de-DE", "en-US"), as a language code ("de"); empty for English,
// also when English comes before any language we have.
QString chooseLanguage(const QStringList& uiLanguages, const QStringList& available);

// Our texts and Qt's own (its dialogs and buttons) in the language `locale`'s
// user reads, when we have it; the translators belong to `app`. Returns the
// language chosen, empty for English.
QString installTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());

// Resource `name`.`type` in the language of `locale` ("help/index.de.html")
// when the resources have it, else the English one; empty when neither exists.
std::filesystem::path localizedResourcePath(const std::string& name, const std::string& type,
                                            const QLocale& locale = QLocale());

} // namespace strakel
