// The bundled user guide against the real window, in each language the
// window speaks: every menu title and every menu and toolbar item a user can
// see is named in that language's guide as the window spells it, with the key
// the item shows. A menu item added or renamed without the guide fails here,
// naming the texts the guide lacks.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QToolBar>

#include "controller/window/Controller.h"
#include "controller/window/ControllerWindow.h"
#include "controller/window/WindowParts.h"
#include "platform/Translations.h"
#include "support/FixtureResources.h"
#include "support/TestApplication.h"
#include "ui_MainWindow.h"

using namespace strakel;

namespace {

[[maybe_unused]] const bool qtReady = [] {
    strakel::test::makeTestApplicationWithOwnHome("user_guide_tests").release();
    return true;
}();

// The guide of `language` (empty: English), as help/index.de.html is found.
QString guidePath(const QString& language)
{
    return QStringLiteral(STRAKEL_USER_GUIDES "/index") +
           (language.isEmpty() ? QString() : QLatin1Char('.') + language) + QStringLiteral(".html");
}

QStringList guideLanguages() { return QStringList{QString()} + translatedLanguages(); }

// The guide as a reader sees it: tags gone, entities decoded, white space
// folded, so "<kbd>Ctrl</kbd>+<kbd>O</kbd>" reads "Ctrl+O".
QString guideText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(file.readAll());
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// What the window shows: the mnemonic ampersand is not drawn ("&&" is one "&").
QString shown(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text.simplified();
}

struct Item {
    QString where; // "File ▸ Open…", for the failure message
    QString text;  // what the guide must contain
};

// The letter Alt picks an item by ('&&' is none).
QChar mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

void collectMenu(const QMenu* menu, const QString& path, QList<Item>& items, QStringList& clashes)
{
    const QString title = shown(menu->title());
    items.append({path + title, title});
    QMap<QChar, QString> letters; // of this menu's items, which Alt must tell apart
    // Open Recent lists the user's own files; only its fixed item is ours.
    const bool recent = menu->objectName() == QLatin1String("recentMenu");
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        if (const QChar letter = mnemonic(action->text()); !letter.isNull()) {
            if (letters.contains(letter))
                clashes << path + title + QStringLiteral(": ") + letters[letter] + QStringLiteral(" and ") +
                               shown(action->text()) + QStringLiteral(" share Alt+") + letter;
            letters[letter] = shown(action->text());
        }
        if (const QMenu* sub = action->menu()) {
            collectMenu(sub, path + title + QStringLiteral(" ▸ "), items, clashes);
            continue;
        }
        if (recent && action->objectName() != QLatin1String("actionClearRecent"))
            continue;
        const QString where = path + title + QStringLiteral(" ▸ ") + shown(action->text());
        items.append({where, shown(action->text())});
        if (const QKeySequence key = action->shortcut(); !key.isEmpty())
            items.append({where + QStringLiteral(" (key)"), key.toString(QKeySequence::NativeText)});
    }
}

TEST(UserGuide, NamesEveryMenuAndToolbarItemOfTheWindowWithItsKeyInEachLanguage)
{
    test::FixtureResources resources{cv::Size(8, 8)};
    for (const QString& language : guideLanguages()) {
        SCOPED_TRACE(language.isEmpty() ? "English" : language.toStdString());
        const QString guide = guideText(guidePath(language));
        ASSERT_FALSE(guide.isEmpty()) << "no guide at " << guidePath(language).toStdString();

        // The window as a user of that language sees it, keys included ("Strg+O").
        const UiTranslation translation(QLocale(language.isEmpty() ? QStringLiteral("en") : language));
        ASSERT_EQ(translation.language(), language);
        WindowParts parts;
        Controller controller{parts};
        ControllerWindow window{parts, controller};
        Ui::MainWindow& ui = window.ui();

        QList<Item> items;
        QStringList clashes;
        for (const QAction* top : ui.menuBar->actions())
            if (const QMenu* menu = top->menu())
                collectMenu(menu, QString(), items, clashes);
        for (const QAction* action : ui.mainToolBar->actions())
            if (!action->isSeparator() && action->isVisible() && !action->text().isEmpty())
                items.append({QStringLiteral("toolbar ▸ ") + shown(action->text()), shown(action->text())});
        // The walk must have reached the menus built in code as well as the layout's.
        EXPECT_TRUE(window.findChild<QMenu*>(QStringLiteral("recentMenu")) != nullptr);
        EXPECT_GT(items.size(), 60) << "the walk missed menus";
        EXPECT_TRUE(clashes.isEmpty()) << clashes.join(QStringLiteral("\n")).toStdString();

        QStringList missing;
        for (const Item& item : items)
            if (!guide.contains(item.text))
                missing << item.where + QStringLiteral(": \"") + item.text + QStringLiteral("\"");
        EXPECT_TRUE(missing.isEmpty()) << "the user guide does not name:\n  "
                                       << missing.join(QStringLiteral("\n  ")).toStdString();
    }
}

// In English the walk reaches the items the guide is about, the code's own among them.
TEST(UserGuide, TheWalkReachesTheMenusBuiltInCode)
{
    test::FixtureResources resources{cv::Size(8, 8)};
    WindowParts parts;
    Controller controller{parts};
    ControllerWindow window{parts, controller};
    QList<Item> items;
    QStringList clashes;
    for (const QAction* top : window.ui().menuBar->actions())
        if (const QMenu* menu = top->menu())
            collectMenu(menu, QString(), items, clashes);
    QStringList reached;
    for (const Item& item : items)
        reached << item.text;
    for (const char* expected : {"File", "Edit", "Image", "View", "Help", "Undo", "Open Recent", "Draw Many Photos…",
                                 "Strokes", "Follow Form", "Pen", "Enter Full Screen", "Compare with Photo"})
        EXPECT_TRUE(reached.contains(QString::fromUtf8(expected))) << "the window has no item " << expected;
}

// The guide's own links go somewhere: every in-page link names an anchor the
// guide has, and it links to nothing outside itself that a reader without a
// network would miss.
TEST(UserGuide, InPageLinksReachTheirSections)
{
    for (const QString& language : guideLanguages()) {
        SCOPED_TRACE(guidePath(language).toStdString());
        QFile file(guidePath(language));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QStringList ids;
        for (const QRegularExpressionMatch& match :
             QRegularExpression(QLatin1String(R"re(\bid="([^"]+)")re")).globalMatch(html))
            ids << match.captured(1);
        for (const QRegularExpressionMatch& match :
             QRegularExpression(QLatin1String(R"re(\bhref="([^"]*)")re")).globalMatch(html)) {
            const QString target = match.captured(1);
            ASSERT_TRUE(target.startsWith(QLatin1Char('#'))) << "a link out of the guide: " << target.toStdString();
            EXPECT_TRUE(ids.contains(target.mid(1))) << "no section " << target.toStdString();
        }
    }
}

} // namespace
