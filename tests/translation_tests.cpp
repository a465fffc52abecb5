// The window in the user's language. This program runs under
// LANG=de_DE.UTF-8, as a German desktop starts it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "platform/Translations.h"
#include "support/RealWindow.h"
#include "support/TestApplication.h"

using namespace strakel;

namespace {

[[maybe_unused]] const bool qtReady = [] {
    // Before the application reads the locale; LC_* and LANGUAGE would win over LANG.
    qputenv("LANG", "de_DE.UTF-8");
    for (const char* wins : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LC_MEASUREMENT", "LANGUAGE"})
        qunsetenv(wins);
    strakel::test::makeTestApplicationWithOwnHome("translation_tests").release();
    return true;
}();

TEST(Translations, TheFirstOfTheUsersLanguagesWeSpeakIsChosen)
{
    const QStringList ours = translatedLanguages();
    const struct {
        QStringList uiLanguages;
        const char* chosen;
    } cases[] = {
        {{"de-DE"}, "de"},
        {{"fr-CA", "en-US"}, "fr"},
        {{"nl_BE.UTF-8"}, "nl"},
        {{"pt-BR", "es-MX", "de"}, "es"}, // a language we lack is passed over
        {{"en-GB", "de-DE"}, ""},         // English first: the source texts
        {{"C"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseLanguage(c.uiLanguages, ours), QString::fromLatin1(c.chosen)) << c.uiLanguages.join(',').toStdString();
}

// The bundled guide in the reader's language, else in English.
TEST(Translations, TheGuideIsTakenInTheUsersLanguage)
{
    const struct {
        const char* locale;
        const char* file;
    } cases[] = {{"de_AT", "index.de.html"}, {"nl_BE", "index.nl.html"}, {"pt_BR", "index.html"}, {"en_US", "index.html"}};
    for (const auto& c : cases)
        EXPECT_EQ(localizedResourcePath("help/index", "html", QLocale(QString::fromLatin1(c.locale))).filename().string(),
                  c.file)
            << c.locale;
}

TEST(Translations, AGermanDesktopGetsAGermanWindowDialogAndRefusal)
{
    ASSERT_EQ(QLocale::system().language(), QLocale::German) << "the test runs under LANG=de_DE.UTF-8";
    const UiTranslation german;
    ASSERT_EQ(german.language(), QStringLiteral("de")) << "no German translation found";

    test::RealWindow real;
    // The layout's menus, one built in code, and the panel's numbers.
    EXPECT_EQ(real.ui.menuFile->title().toStdString(), "&Datei");
    EXPECT_EQ(real.ui.actionExportForPrint->text().toStdString(), "Für Druck &exportieren…");
    EXPECT_EQ(real.window.findChild<QMenu*>(QStringLiteral("recentMenu"))->title().toStdString(), "&Zuletzt geöffnet");
    EXPECT_EQ(real.ui.sizeValue->text().toStdString(), "1,0×");

    // A refusal is one German sentence naming the file.
    const QString notes = test::ownHome().filePath(QStringLiteral("notizen.jpg"));
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("nur Wörter, keine Pixel");
    }
    EXPECT_FALSE(real.parts.intake.openFile(notes));
    EXPECT_EQ(real.controller.lastMessage().toStdString(),
              "„notizen.jpg“ ist keine Bilddatei, die dieses Programm lesen kann.");

    // A dialog of ours, with Qt's own buttons and the locale's numbers.
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(QColor(120, 140, 90));
    ASSERT_TRUE(real.parts.intake.openImageData(photo));
    ASSERT_TRUE(real.settle());
    QString title, planned, cancel;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        planned = dialog->findChild<QLabel*>(QStringLiteral("printPixels"))->text();
        cancel = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
        static_cast<QDialog*>(dialog)->reject();
    });
    real.parts.prints.exportForPrint(real.controller.outlets().window);
    EXPECT_EQ(title.toStdString(), "Für Druck exportieren");
    // A4 across, as the photo lies.
    EXPECT_EQ(planned.toStdString(), "Die Zeichnung wird 3508 × 2339 Pixel groß, 29,7 × 19,8 cm.");
    EXPECT_EQ(cancel.toStdString(), "Abbrechen"); // Qt's own translation
}

} // namespace
