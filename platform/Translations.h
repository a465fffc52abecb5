#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

namespace strakel {

// The languages the program speaks besides English, its source language.
QStringList translatedLanguages();

// Which of `available` serves a user who reads `uiLanguages` (first choice
// first, "de-DE", "en-US"), as a language code ("de"); empty for English,
// also when English comes before any language we have.
QString chooseLanguage(const QStringList& uiLanguages, const QStringList& available);

// Our texts and Qt's own (its dialogs and buttons) in the language
// `locale`'s user reads, when we have it, for as long as it lives. Made
// before the windows: they take their texts as they are built.
class UiTranslation {
public:
    explicit UiTranslation(const QLocale& locale = QLocale::system());
    ~UiTranslation();
    UiTranslation(const UiTranslation&) = delete;
    UiTranslation& operator=(const UiTranslation&) = delete;

    // The language spoken ("de"), empty for English.
    const QString& language() const { return language_; }

private:
    QString language_;
    std::unique_ptr<QTranslator> ours_;
    std::unique_ptr<QTranslator> qt_;
};

// Resource `name`.`type` in the language of `locale` ("help/index.de.html")
// when the resources have it, else the English one; empty when neither exists.
std::filesystem::path localizedResourcePath(const std::string& name, const std::string& type,
                                            const QLocale& locale = QLocale());

} // namespace strakel
