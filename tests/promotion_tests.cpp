/*
 * Runs the promotion code against local test servers: reading a configuration and the ad list it
 * names, falling back to a bundled page, and showing ads in a web panel. Data goes from the bodies
 * a test puts on its server, through AdManager's fetch and parse, to the manager's getters or a
 * panel's page. The tests share one QApplication, one settings store and the process environment,
 * so the Promotion fixture clears the store and the server variable before each of its tests, and
 * tests that set other variables unset them again. Page loads, scripts and titles arrive through
 * the event loop, so the panel tests wait for a condition with a time limit instead of checking at
 * once.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "promotion/AdManager.h"
#include "promotion/PromoDocument.h"
#include "promotion/PromoPanelLoader.h"
#include "promotion/PromoSettings.h"
#include "promotion/PromoWindowController.h"
#include "promotion/PromotionHooks.h"
#include "support/LocalHttpServer.h"
#include "support/TestApplication.h"

using strakel::AdManager;
using strakel::PromoSettings;
using strakel::PromoWindowController;
using strakel::test::kTlsCertificate;
using strakel::test::LocalHttpServer;
using strakel::test::spin;
using strakel::test::waitUntil;
using namespace std::chrono_literals;

namespace {

// Settings and web profile data go to a temporary home, so a test run never
// reads or changes the user's own preferences.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // An address inherited from the shell would send managers built without a server option to
        // a real server.
        qunsetenv(PromoSettings::kServerEnv);
        // A value the caller has set wins. This comes before the application exists because Qt
        // WebEngine reads the variable when it starts.
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        app_ = strakel::test::makeTestApplicationWithOwnHome("promotion_tests");
    }
    void TearDown() override
    {
        // Panels are widgets and must be gone before the QApplication is, so the promotion code
        // lets go of its objects first.
        strakel::promotion::releasePromotion();
        app_.reset();
    }

private:
    // Lives from before the first test until after the last. Widgets, timers and the event loop
    // need it in between.
    std::unique_ptr<QApplication> app_;
};
// GoogleTest takes ownership of the environment, so nothing here deletes it. The pointer exists to
// make the registration run during static initialisation, before the tests start.
[[maybe_unused]] const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// A port on which nothing listens.
QString deadServerBase()
{
    // With no port given the system picks a free one. Listening and closing again leaves a number
    // to which a connection is refused at once, so a test need not wait for a timeout.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    // Read while the socket still listens: a closed QTcpServer reports port 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

// The path AdManager::configUrlForServer() adds to a server's base. A configuration served
// anywhere else is not found by AdManager::create(), only by passing its address to
// loadConfigFromUrl().
const QString kConfigPath = QStringLiteral("/products/strakel2/config.txt");

// The pieces are pasted in unescaped, so a caller passes whole elements and can leave one out:
// config("") is a well-formed root with neither popad nor applist.
QByteArray config(const QByteArray& popad, const QByteArray& applist = {})
{
    return "<?xml version=\"1.0\"?>\n<root>" + popad + applist + "</root>";
}

// Sizes are text, not numbers, so that tests can write values at and beyond the limits. The
// address goes in as it is, with whatever white space the caller puts around it.
QByteArray entry(const QByteArray& width, const QByteArray& height, const QByteArray& address)
{
    return "<ad width=\"" + width + "\" height=\"" + height + "\">" + address + "</ad>";
}

// Every promotion test starts from an empty settings store.
class Promotion : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The check box and the address tests write to this store. A stored "do not show" from one
        // test would otherwise keep automatic showing off in the next.
        QSettings(QStringLiteral("Strakel"), QStringLiteral("Strakel")).clear();
        // Some tests set this variable and leave it set, relying on this line to remove it.
        qunsetenv(PromoSettings::kServerEnv);
    }

    AdManager::Options options(std::chrono::milliseconds deadline = 5s) const
    {
        AdManager::Options o;
        o.fetchDeadline = deadline;
        // Naming the server here keeps the environment out of it. The option has three states: an
        // address, an empty string for no server at all, and unset, which makes the manager look
        // at the environment.
        o.serverBase = server.base();
        return o;
    }

    // Serves a three-entry ad list at /ads.xml and a configuration naming it.
    void serveThreeAds(const QByteArray& popadAttributes, const QByteArray& applist = {})
    {
        // The three sizes lie within the accepted limits, so the list always yields three ads, in
        // this order. The addresses /a0 to /a2 have no content yet; a test that loads an ad has to
        // serve it.
        server.setXml("/ads.xml", "<adlist>" + entry("728", "90", server.base().toUtf8() + "/a0")
                                      + entry("300", "250", server.base().toUtf8() + "/a1")
                                      + entry("160", "600", server.base().toUtf8() + "/a2") + "</adlist>");
        server.setXml(kConfigPath,
                      config("<popad " + popadAttributes + ">" + server.base().toUtf8() + "/ads.xml</popad>", applist));
    }

    // A panel made by the web panel's library, as the program makes one; it
    // lives until the test ends.
    PromoWindowController& newPanel()
    {
        // The vector holds pointers, so a returned reference stays valid when a later call makes
        // the vector grow.
        panels_.push_back(strakel::promotion::createPromoPanel());
        // The function returns a reference, so it can neither return null nor use a fatal
        // assertion, which needs a void function. GoogleTest reports the exception as a failure of
        // the test.
        if (!panels_.back())
            throw std::runtime_error("the web panel's library did not load");
        return *panels_.back();
    }

    // Declared before panels_, so it is destroyed after them and outlives the pages that load from
    // it. The fixture is built anew for each test, which starts the hit counts at zero.
    LocalHttpServer server;

private:
    std::vector<std::unique_ptr<PromoWindowController>> panels_;
};

using PromoConfig = Promotion;

// Checks how attribute text becomes values. The cases use a new manager each, so no value can be
// left over from the one before.
TEST_F(PromoConfig, EnableTextsAndIndexReadAsTheServerWrites)
{
    struct Case {
        QByteArray attributes;
        bool shows;
        // Expected adIndex() after it has been fitted to the three ads served, whose indexes run
        // from 0 to 2. Both 7 and -5 end at 2, while -1 is kept because it stands for a random
        // choice.
        qint64 index;
    };
    // For enable, a leading blank, a sign or zeros do not decide the answer: "+01" and " T" are
    // yes, "-00" is no, and a missing or empty attribute is no. Numbers are read from their
    // leading digits, so "1x" is 1.
    const Case cases[] = {
        {"enable=\"yes\"", true, 0},
        {"enable=\"true\"", true, 0},
        {"enable=\"1\"", true, 0},
        {"enable=\"+01\"", true, 0},
        {"enable=\" T\"", true, 0},
        {"enable=\"no\"", false, 0},
        {"enable=\"0\"", false, 0},
        {"enable=\"false\"", false, 0},
        {"enable=\"\"", false, 0},
        {"", false, 0},
        {"enable=\"-00\"", false, 0},
        {"enable=\"1\" index=\"7\"", true, 2},
        {"enable=\"1\" index=\"-5\"", true, 2},
        {"enable=\"1\" index=\"-1\"", true, -1},
        {"enable=\"1\" index=\"1\"", true, 1},
        {"enable=\"1\" index=\"1x\" freq=\" 12 days\"", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes.toStdString());
        serveThreeAds(c.attributes);
        AdManager manager(options());
        // The result says whether the ad should be shown, not whether loading worked: with
        // enable="no" it is false, yet the three ads have been read, as the size check below
        // shows.
        EXPECT_EQ(manager.loadConfigFromUrl(server.url(kConfigPath)), c.shows);
        EXPECT_EQ(manager.showsPopupAd(), c.shows);
        EXPECT_EQ(manager.adIndex(), c.index);
        EXPECT_EQ(manager.adUrls().size(), 3);
    }
    AdManager manager(options());
    serveThreeAds("enable=\"1\" freq=\" 12 days\"");
    manager.loadConfigFromUrl(server.url(kConfigPath));
    // The leading blank and the word after the number are ignored.
    EXPECT_EQ(manager.adFreq(), 12);
}

TEST_F(PromoConfig, AdEntriesNeedAWebAddressAndASizeWithinTheLimits)
{
    const QByteArray b = server.base().toUtf8();
    // Width may be 100 to 1280 and height 50 to 800, limits included. The element's name does not
    // matter, since <banner> counts too, and "300px" and " 250" are read as 300 and 250. An entry
    // without a width, without a web address, or with white space around its address is dropped,
    // whereas CDATA is read like plain text.
    server.setXml(
        "/ads.xml",
        "<adlist><!-- sizes at and beyond the limits -->" + entry("99", "200", b + "/w99")
            + entry("100", "200", b + "/w100") + entry("1280", "200", b + "/w1280") + entry("1281", "200", b + "/w1281")
            + entry("300", "49", b + "/h49") + entry("300", "50", b + "/h50") + entry("300", "800", b + "/h800")
            + entry("300", "801", b + "/h801") + "text between entries" + "<banner width=\"300px\" height=\" 250\">" + b
            + "/px</banner>" + "<?pi ignored?>" + "<ad height=\"250\">" + b + "/nowidth</ad>" + entry("300", "250", "")
            + entry("300", "250", "file:///etc/passwd") + entry("300", "250", "javascript:alert(1)")
            + entry("300", "250", "not a url") + entry("300", "250", "\n    " + b + "/indented\n  ")
            + "<ad width=\"300\" height=\"250\"><![CDATA[" + b + "/cdata]]></ad>" + "</adlist>");
    AdManager manager(options());
    EXPECT_TRUE(manager.loadAdslistFromUrl(server.url("/ads.xml")));
    QStringList paths;
    for (const QUrl& url : manager.adUrls())
        paths << url.path();
    // Rejected entries leave no gap and the rest keep the document's order.
    EXPECT_EQ(paths, (QStringList{"/w100", "/w1280", "/h50", "/h800", "/px", "/cdata"}));
    // Sizes run parallel to addresses: entry i here belongs to address i above, so dropping an
    // entry has to drop both. The last two sizes are those of /px and /cdata.
    EXPECT_EQ(manager.adSizes(),
              (QList<QSizeF>{{100, 200}, {1280, 200}, {300, 50}, {300, 800}, {300, 250}, {300, 250}}));

    // A later list replaces the earlier one, even when it brings nothing.
    server.setXml("/none.xml", "<adlist>" + entry("10", "10", b + "/tiny") + "</adlist>");
    // False means that no usable ad was found. The 10 x 10 entry is below both limits.
    EXPECT_FALSE(manager.loadAdslistFromUrl(server.url("/none.xml")));
    EXPECT_TRUE(manager.adUrls().isEmpty());
    EXPECT_TRUE(manager.adSizes().isEmpty());
}

TEST_F(PromoConfig, LineBreaksAreTrimmedFromPopadAndApplistButNotFromEntries)
{
    const QByteArray b = server.base().toUtf8();
    server.setXml("/ads.xml", "<adlist>" + entry("300", "250", b + "/ok") + "</adlist>");
    server.setXml("/indented.xml", "<adlist>" + entry("300", "250", "\n  " + b + "/ok\n") + "</adlist>");

    struct Case {
        QByteArray popadText;
        bool listed;
    };
    // The popad text names the ad list, so a wrongly trimmed address shows up as a list that is
    // not loaded. The last case names its list correctly but fails one step later, at the entry
    // inside it.
    const Case cases[] = {
        {"\n" + b + "/ads.xml\n", true},    {"\r\n" + b + "/ads.xml\xe2\x80\xa8", true}, // CR LF and a line separator
        {"\n  " + b + "/ads.xml\n", false},                               // indentation is not a line break
        {"\t" + b + "/ads.xml", false},     {b + "/indented.xml", false}, // the entry itself is indented
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popadText.toStdString());
        server.setXml(kConfigPath, config("<popad enable=\"1\">" + c.popadText + "</popad>",
                                          "<applist>\n" + b + "/apps\n</applist>"));
        AdManager manager(options());
        EXPECT_EQ(manager.loadConfigFromUrl(server.url(kConfigPath)), c.listed);
        EXPECT_EQ(manager.adUrls().size(), c.listed ? 1 : 0);
        // Checked in the failing cases too: the more-apps address is taken from the configuration
        // whether or not the ad list could be used.
        EXPECT_EQ(manager.applistUrl(), server.url("/apps"));
    }

    // Spaces around the more-apps address make it unusable: the default stays.
    server.setXml(kConfigPath, config("", "<applist> " + b + "/apps </applist>"));
    // create() is needed here because the configuration has no popad: it adds the bundled page
    // where loadConfigFromUrl() alone would report failure.
    const auto manager = AdManager::create(options());
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->applistUrl(), PromoSettings::moreAppsPage());
}

// Drives create() through failures at each stage: the configuration's body, its popad, the ad
// list's server and the list's content. The outcome must be the same fallback state, apart from
// the more-apps address.
TEST_F(PromoConfig, FailuresFallBackToTheBundledPage)
{
    const QByteArray b = server.base().toUtf8();
    const QByteArray dead = deadServerBase().toUtf8();
    struct Case {
        const char* what;
        LocalHttpServer::Answer config;
        bool configApplist; // the configuration's more-apps page survives
    };
    // In the first three cases the configuration as a whole is unusable. "Two roots" does hold an
    // applist in its first root, but the document is not well formed and nothing is taken from it.
    // In the others the configuration is readable and only the ads fail, so its applist stays.
    const Case cases[] = {
        {"error page without root", {404, "<html><body><h1>Not Found</h1></body></html>"}, false},
        {"not XML", {200, "Service unavailable"}, false},
        {"two roots", {200, config("", "<applist>" + b + "/apps</applist>") + "<root/>"}, false},
        {"no popad", {200, config("", "<applist>" + b + "/apps</applist>")}, true},
        {"ad list server down",
         {200, config("<popad enable=\"1\">" + dead + "/ads.xml</popad>", "<applist>" + b + "/apps</applist>")},
         true},
        {"ad list only rejected entries",
         {200, config("<popad enable=\"1\">" + b + "/rejected.xml</popad>", "<applist>" + b + "/apps</applist>")},
         true},
        {"ad list not an adlist",
         {200, config("<popad enable=\"1\">" + b + "/wrongroot.xml</popad>", "<applist>" + b + "/apps</applist>")},
         true},
        {"ad list address not web",
         {200, config("<popad enable=\"1\">file:///etc/passwd</popad>", "<applist>" + b + "/apps</applist>")},
         true},
        {"empty popad", {200, config("<popad enable=\"1\" index=\"2\"/>", "<applist>" + b + "/apps</applist>")}, true},
    };
    // The one entry is 2000 wide, over the limit of 1280, so the list is readable but empty.
    server.setXml("/rejected.xml", "<adlist>" + entry("2000", "90", b + "/wide") + "</adlist>");
    // The entry would be accepted in an adlist; it is the root's name that rules the document out.
    server.setXml("/wrongroot.xml", "<ads>" + entry("300", "250", b + "/a") + "</ads>");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.set(kConfigPath, c.config);
        const auto manager = AdManager::create(options());
        ASSERT_TRUE(manager);
        // Fatal, because the checks below index the first entry.
        ASSERT_EQ(manager->adUrls().size(), 1);
        EXPECT_TRUE(manager->adUrls()[0].isLocalFile());
        EXPECT_TRUE(manager->adUrls()[0].path().endsWith("/ads/hdr.html"));
        EXPECT_TRUE(QFile::exists(manager->adUrls()[0].toLocalFile()));
        // The size of the panel's web view as it is first made, so the bundled page fits without
        // resizing the window.
        EXPECT_EQ(manager->adSizes()[0], QSizeF(500, 313));
        EXPECT_EQ(manager->adIndex(), 0);
        // Several of these configurations say enable="1", yet the fallback page is not shown
        // automatically. It waits for an explicit showAd().
        EXPECT_FALSE(manager->showsPopupAd());
        EXPECT_FALSE(manager->shouldShowAd());
        EXPECT_EQ(manager->applistUrl(), c.configApplist ? server.url("/apps") : PromoSettings::moreAppsPage());
        EXPECT_FALSE(manager->promoWindowController()) << "no panel, and no web engine, before an ad is shown";
    }

    // The error page's body was fetched and read, not dropped for its status.
    server.set(kConfigPath, {404, "<html/>"});
    AdManager::FetchResponse response;
    const auto body = AdManager(options()).fetchDataWithURL(server.url(kConfigPath), &response);
    ASSERT_TRUE(body);
    // An HTTP error status is not a failed fetch. The body comes back and the status is reported
    // beside it, so the 404 case above fails on its content.
    EXPECT_EQ(*body, "<html/>");
    EXPECT_EQ(response.httpStatus, 404);
}

TEST_F(PromoConfig, OnlyWebAddressesAreFetched)
{
    server.setXml("/ads.xml", "<adlist/>");
    AdManager manager(options());
    // Neither an empty address nor one without a scheme is completed to http; both are refused
    // like the foreign schemes. Each refusal must also give an error text.
    for (const char* address :
         {"file:///etc/hostname", "ftp://127.0.0.1/x", "data:text/xml,<adlist/>", "", "127.0.0.1/x"}) {
        SCOPED_TRACE(address);
        QString error;
        EXPECT_FALSE(manager.fetchDataWithURL(QUrl(address), nullptr, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    // An unusable base gives an empty URL instead of one that would fail later in the fetch.
    EXPECT_TRUE(AdManager::configUrlForServer(QStringLiteral("file:///tmp")).isEmpty());
    EXPECT_TRUE(AdManager::configUrlForServer(QString()).isEmpty());
    EXPECT_EQ(AdManager::configUrlForServer(server.base()), server.url(kConfigPath));

    // A redirect to a local file is refused; one to another web address is followed.
    server.set("/to-file", {302, "", LocalHttpServer::Mode::Normal, "text/plain", "file:///etc/hostname"});
    server.set("/to-web", {302, "", LocalHttpServer::Mode::Normal, "text/plain", server.url("/ads.xml").toEncoded()});
    // The rule for the first address applies to redirect targets as well, so a web server cannot
    // lead the fetch to a local file.
    EXPECT_FALSE(manager.fetchDataWithURL(server.url("/to-file")));
    const auto followed = manager.fetchDataWithURL(server.url("/to-web"));
    ASSERT_TRUE(followed);
    EXPECT_EQ(*followed, "<adlist/>");
}

TEST_F(PromoConfig, RedirectsNeverGoFromHttpsToHttp)
{
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    // The test certificate has to be trusted, or fetches from the TLS server would fail in the
    // handshake before any redirect was seen.
    trusting.addCaCertificate(QSslCertificate(QByteArray(kTlsCertificate)));
    // The default configuration is process-wide, so the manager's requests use it without being
    // handed one.
    QSslConfiguration::setDefaultConfiguration(trusting);

    LocalHttpServer tls(LocalHttpServer::Transport::Tls);
    auto redirect = [](const QUrl& to) {
        return LocalHttpServer::Answer{302, "", LocalHttpServer::Mode::Normal, "text/plain", to.toEncoded()};
    };
    server.setXml("/doc", "<plain/>");
    // The two servers give different bodies for the same path, which shows which of them answered.
    tls.setXml("/doc", "<secure/>");
    tls.set("/down", redirect(server.url("/doc")));
    tls.set("/across", redirect(tls.url("/doc")));
    server.set("/up", redirect(tls.url("/doc")));

    AdManager manager(options());
    QString error;
    EXPECT_FALSE(manager.fetchDataWithURL(tls.url("/down"), nullptr, &error));
    // The text is checked to make sure that the redirect rule refused the fetch, not the
    // certificate or the network.
    EXPECT_TRUE(error.contains("https to http")) << error.toStdString();
    // The plain server was never asked: the refusal comes before a request is sent to the new
    // address.
    EXPECT_EQ(server.hits("/doc"), 0);
    // Staying on https and going up from http to https are both followed.
    for (const QUrl& start : {tls.url("/across"), server.url("/up")}) {
        SCOPED_TRACE(start.toString().toStdString());
        AdManager::FetchResponse response;
        const auto body = manager.fetchDataWithURL(start, &response, &error);
        ASSERT_TRUE(body) << error.toStdString();
        EXPECT_EQ(*body, "<secure/>");
        // finalUrl is the address the body came from, after the redirect, not the one asked for.
        EXPECT_EQ(response.finalUrl, tls.url("/doc"));
    }
}

TEST_F(PromoConfig, NoServerMeansNoFetchAndNoAutomaticShowing)
{
    serveThreeAds("enable=\"1\"");
    AdManager::Options o = options();
    // An empty string differs from an unset option: it says "no server" and keeps the manager from
    // looking further.
    o.serverBase = QString();
    const auto manager = AdManager::create(o);
    ASSERT_TRUE(manager);
    EXPECT_EQ(server.hits(kConfigPath), 0);
    EXPECT_TRUE(manager->adUrls()[0].isLocalFile());
    EXPECT_FALSE(manager->shouldShowAd());

    // The environment names the server when the options do not.
    qputenv(PromoSettings::kServerEnv, server.base().toUtf8());
    // Unset again, so the manager turns to the environment variable set above.
    o.serverBase.reset();
    const auto fromEnvironment = AdManager::create(o);
    ASSERT_TRUE(fromEnvironment);
    // The first manager made no request, so this one hit belongs to the second.
    EXPECT_EQ(server.hits(kConfigPath), 1);
    EXPECT_EQ(fromEnvironment->adUrls().size(), 3);
    EXPECT_TRUE(fromEnvironment->shouldShowAd());
}

TEST_F(PromoConfig, WithoutAdsOrBundledPageCreationFails)
{
    // A resource directory without the bundled page takes away the fallback.
    QTemporaryDir emptyResources;
    qputenv("STRAKEL_RESOURCES", emptyResources.path().toUtf8());
    server.setXml(kConfigPath, config(""));
    // With no ads from the server and no page to fall back on, create() returns null instead of a
    // manager with an empty list.
    EXPECT_FALSE(AdManager::create(options()));
    qunsetenv("STRAKEL_RESOURCES");

    // Server ads need no bundled page.
    serveThreeAds("enable=\"1\"");
    qputenv("STRAKEL_RESOURCES", emptyResources.path().toUtf8());
    const auto manager = AdManager::create(options());
    // Unset before the assertion, because a failed ASSERT leaves the test at once and the variable
    // would stay set for later tests.
    qunsetenv("STRAKEL_RESOURCES");
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->adUrls().size(), 3);
}

// pugixml by itself accepts some documents that break XML's rules, so parseDocument() has to
// refuse them with checks of its own. The test needs neither server nor settings and therefore no
// fixture.
TEST(PromoDocument, OnlyWellFormedXmlIsRead)
{
    struct Case {
        const char* what;
        QByteArray data;
        bool accepted;
    };
    // The accepted cases guard against being too strict: byte order marks, both kinds of quotes,
    // entities, CDATA, and comments or instructions outside the root. The UTF-16 text gives its
    // length of 10 bytes explicitly because it holds zero bytes, at which a plain string literal
    // would end.
    const Case cases[] = {
        {"two top-level elements", "<root/><root/>", false},
        {"text before the root", "ads<root/>", false},
        {"text after the root", "<root/>ads", false},
        {"a bare ampersand", "<root>fish & chips</root>", false},
        {"an undefined entity", "<root>&nbsp;</root>", false},
        {"a repeated attribute", "<root><popad enable=\"1\" enable=\"0\"/></root>", false},
        {"a '<' in an attribute", "<root a=\"1<2\"/>", false},
        {"a control character", "<root>\x01</root>", false},
        {"']]>' in text", "<root>]]></root>", false},
        {"'--' in a comment", "<root><!-- a -- b --></root>", false},
        {"a declaration after the start", " <?xml version=\"1.0\"?><root/>", false},
        {"an unclosed element", "<root><popad>", false},
        {"crossed elements", "<root><a><b></a></b></root>", false},
        {"nothing", "", false},
        {"an empty root", "<root/>", true},
        {"everything XML allows",
         "\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- before --><?pi data?>\n"
         "<root a='1' b=\"2\">x &amp; y &#38;&#x26; &lt;&gt;&quot;&apos; caf\xc3\xa9"
         "<![CDATA[ & < ]]><?pi?><!-- inside --></root>\n<!-- after -->\n",
         true},
        {"UTF-16 with its byte order mark", QByteArray("\xff\xfe<\0r\0/\0>\0", 10), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pugi::xml_document doc;
        QString error;
        EXPECT_EQ(strakel::promo::parseDocument(doc, c.data, &error), c.accepted) << error.toStdString();
        if (!c.accepted) {
            // The refusals share this prefix, whichever rule was broken.
            EXPECT_TRUE(error.startsWith("not well-formed")) << error.toStdString();
        }
    }
}

TEST_F(PromoConfig, HostileDocumentsAreRefusedQuicklyAndNothingChanges)
{
    const QByteArray b = server.base().toUtf8();
    // Each entity repeats the one before it ten times, from l1 to l9. Expanding &l9; would give
    // 10^9 copies of the two letters "ha", about 2 GB from a document of around a thousand bytes,
    // so a limit on the download's size cannot catch it.
    const QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE root [<!ENTITY l0 \"ha\">"
                              "<!ENTITY l1 \"&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;\"><!ENTITY l2 "
                              "\"&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;\">"
                              "<!ENTITY l3 \"&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;\"><!ENTITY l4 "
                              "\"&l3;&l3;&l3;&l3;&l3;&l3;&l3;&l3;&l3;&l3;\">"
                              "<!ENTITY l5 \"&l4;&l4;&l4;&l4;&l4;&l4;&l4;&l4;&l4;&l4;\"><!ENTITY l6 "
                              "\"&l5;&l5;&l5;&l5;&l5;&l5;&l5;&l5;&l5;&l5;\">"
                              "<!ENTITY l7 \"&l6;&l6;&l6;&l6;&l6;&l6;&l6;&l6;&l6;&l6;\"><!ENTITY l8 "
                              "\"&l7;&l7;&l7;&l7;&l7;&l7;&l7;&l7;&l7;&l7;\">"
                              "<!ENTITY l9 \"&l8;&l8;&l8;&l8;&l8;&l8;&l8;&l8;&l8;&l8;\">]>"
                              "<root><popad enable=\"1\">&l9;</popad><applist>"
                              + b + "/laughs</applist></root>";
    // If the entity were resolved, a local file's text would become the more-apps address.
    const QByteArray external = "<?xml version=\"1.0\"?><!DOCTYPE root [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                                "<root><popad enable=\"1\">"
                                + b + "/ads.xml</popad><applist>&x;</applist></root>";
    // A level costs 7 bytes for its two tags, so 200,000 levels make about 1.4 MB, which is over
    // the size limit. The 140,000 levels used further down make about 980 kB and stay under it.
    const QByteArray deep = "<root><popad enable=\"1\">" + QByteArray("<a>").repeated(200000) + b + "/ads.xml"
                            + QByteArray("</a>").repeated(200000) + "</popad></root>";
    // The document is well formed and names a valid ad list; the padding sits in a comment after
    // the root. Size is thus the one reason to refuse it.
    QByteArray huge = config("<popad enable=\"1\">" + b + "/ads.xml</popad>") + "<!--";
    huge += QByteArray(5 * 1024 * 1024, 'x') + "-->";

    struct Case {
        const char* what;
        LocalHttpServer::Answer answer;
    };
    // The last case sends the same body without announcing its length, so the limit has to be
    // checked while the data arrives, not just against a header.
    const Case cases[] = {
        {"billion laughs", {200, laughs}},
        {"external entity", {200, external}},
        {"200,000 levels of nesting", {200, deep}},
        {"5 MB body", {200, huge}},
        {"5 MB body without a length", {200, huge, LocalHttpServer::Mode::NoLength}},
    };
    serveThreeAds("enable=\"1\"", "<applist>" + b + "/apps</applist>");
    AdManager manager(options());
    // Gives the manager a known good state. The loop checks that a refused configuration leaves it
    // as it was, unlike an ad list without usable entries, which clears the earlier one.
    ASSERT_TRUE(manager.loadConfigFromUrl(server.url(kConfigPath)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.set("/hostile", c.answer);
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(manager.loadConfigFromUrl(server.url("/hostile")));
        // Below the five-second fetch deadline, so a refusal that merely ran into the deadline
        // would fail here.
        EXPECT_LT(clock.elapsed(), 3000);
        EXPECT_EQ(manager.adUrls().size(), 3);
        EXPECT_TRUE(manager.showsPopupAd());
        EXPECT_EQ(manager.applistUrl(), server.url("/apps"));
    }

    // Deep nesting within the size limit is read without recursion: the
    // address at the bottom of 140,000 levels still names the ad list.
    server.setXml("/deep", "<root><popad enable=\"1\">" + QByteArray("<a>").repeated(140000) + b + "/ads.xml"
                               + QByteArray("</a>").repeated(140000) + "</popad></root>");
    EXPECT_TRUE(manager.loadConfigFromUrl(server.url("/deep")));
    EXPECT_EQ(manager.adUrls().size(), 3);
}

TEST_F(PromoConfig, TheDeadlineHoldsAgainstATricklingServer)
{
    // Because such a server keeps sending, a timeout that restarts with new data would never end
    // the fetch. The deadline has to cover the whole of it.
    server.set("/slow", {200, {}, LocalHttpServer::Mode::Trickle});
    AdManager manager(options(800ms));
    QElapsedTimer clock;
    clock.start();
    QString error;
    EXPECT_FALSE(manager.fetchDataWithURL(server.url("/slow"), nullptr, &error));
    // The lower bound shows that the deadline ended the fetch and not an early error; the 100 ms
    // below 800 allow for coarse timers. The upper bound leaves room for a slow machine.
    EXPECT_GE(clock.elapsed(), 700);
    EXPECT_LT(clock.elapsed(), 2500);
    EXPECT_TRUE(error.contains("800 ms")) << error.toStdString();

    // The same deadline bounds a whole creation: the fallback page is used.
    server.set(kConfigPath, {200, {}, LocalHttpServer::Mode::Trickle});
    clock.restart();
    const auto created = AdManager::create(options(800ms));
    EXPECT_LT(clock.elapsed(), 2500);
    ASSERT_TRUE(created);
    EXPECT_TRUE(created->adUrls()[0].isLocalFile());
}

// --- The panel -------------------------------------------------------------

// Records what the panel hands to the system instead of starting a browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Qt looks the slot up by name, so it must stay a slot called "open" that takes a QUrl.
    // Q_OBJECT in a source file is also why the .moc file is included at the end.
    UrlRecorder()
    {
        for (const QString& scheme : schemes())
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Qt would otherwise keep handlers that point to a destroyed object.
    ~UrlRecorder() override
    {
        for (const QString& scheme : schemes())
            QDesktopServices::unsetUrlHandler(scheme);
    }
    // Includes schemes that the panel must not hand on. If it did so by mistake, the address would
    // be recorded and fail a check instead of starting a program on the desktop.
    static QStringList schemes() { return {"http", "https", "macappstore", "file", "javascript", "mailto"}; }
    // In the order of opening, which the tests use to tell one step's address from the next.
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

class PromoPanel : public Promotion {
protected:
    // Shows `path` from the test server and waits until it has loaded.
    static bool showAndWait(PromoWindowController& panel, const QUrl& url, QSizeF size)
    {
        // Each ad gets its own page; its load starts once the loop runs.
        panel.showAd(url, size);
        // Taken after showAd(), since the page from before it belongs to the previous ad.
        QWebEnginePage* page = panel.webView()->page();
        bool loaded = false;
        // Connected before the event loop runs, so the end of the load cannot be missed.
        const auto connection = QObject::connect(page, &QWebEnginePage::loadFinished, [&](bool ok) { loaded = ok; });
        // The address is compared too, so a finished load of something else does not count. The
        // result is false after 15 seconds.
        const bool done = waitUntil([&] { return loaded && page->url() == url; }, 15000);
        // The lambda refers to a local variable and the page outlives this function, so the
        // connection must not.
        QObject::disconnect(connection);
        return done;
    }

    // Turns Qt's asynchronous script call into a plain one by running the event loop until the
    // callback has come. After five seconds it records a failure and returns an invalid QVariant,
    // and the test goes on.
    static QVariant evaluate(QWebEnginePage* page, const QString& script)
    {
        QVariant result;
        bool done = false;
        page->runJavaScript(script, [&](const QVariant& v) {
            result = v;
            done = true;
        });
        if (!waitUntil([&] { return done; }, 5000))
            ADD_FAILURE() << "script did not finish: " << script.toStdString();
        return result;
    }
};

TEST_F(PromoPanel, WindowSizeFollowsTheAdByTruncatedDifferences)
{
    struct Case {
        QSizeF panel, view, ad, expected;
    };
    // The window grows by the difference between ad and view, so its borders keep their size: 520
    // + (728 - 500) = 748 and 380 + (90 - 313) = 157. The difference is cut towards zero before it
    // is added: 50 - 50.6 leaves 70.6 as it was, where rounding down would give 69.6.
    const Case cases[] = {
        {{520, 380}, {500, 313}, {728, 90}, {748, 157}},  {{520, 380}, {500, 313}, {500, 313}, {520, 380}},
        {{70.6, 100}, {50.6, 80}, {50, 80}, {70.6, 100}}, // -0.6 truncates to 0
        {{70, 100}, {50, 80}, {50.9, 81.5}, {70, 101}},   // +0.9 to 0, +1.5 to 1
        {{520, 380}, {500, 313}, {100, 50}, {120, 117}},  // no minimum
    };
    for (const Case& c : cases)
        EXPECT_EQ(PromoWindowController::windowSizeFor(c.panel, c.view, c.ad), c.expected);
}

TEST(PromoAddresses, StoreLinksOpenAsTheStoresHttpsPage)
{
    const struct {
        const char* link;
        const char* storeHost;
        // A link to the store's host becomes https and loses user, port, query and fragment. Other
        // web links pass unchanged, even plain http ones, and without a store host no link is
        // rewritten. What is not a web address gives an empty URL.
        const char* opened; // empty: not handed on
    } cases[] = {
        {"http://store.example/app/strakel/id42?mt=12#top", "store.example", "https://store.example/app/strakel/id42"},
        {"https://user@store.example:8443/app", "store.example", "https://store.example/app"},
        {"https://STORE.example/app", "store.example", "https://store.example/app"}, // hosts compare as URLs hold them
        {"https://elsewhere.example/page?q=1#f", "store.example", "https://elsewhere.example/page?q=1#f"},
        {"http://store.example/app?mt=12", "", "http://store.example/app?mt=12"}, // no store host set
        {"file:///etc/passwd", "store.example", ""},
        {"mailto:someone@store.example", "store.example", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(PromoWindowController::externalUrlFor(QUrl(c.link), c.storeHost), QUrl(c.opened));
    }
}

TEST_F(Promotion, NoAddressIsBuiltInAndEachCanBeSet)
{
    // Nothing set: no server, no more-apps page, no store host, and Help opens
    // the user guide installed with the program.
    EXPECT_TRUE(PromoSettings::serverBase().isEmpty());
    EXPECT_TRUE(PromoSettings::moreAppsPage().isEmpty());
    EXPECT_TRUE(PromoSettings::storeHost().isEmpty());
    EXPECT_TRUE(PromoSettings::productWebsite().isEmpty());
    const QUrl guide = PromoSettings::helpPage();
    // The local guide is the fallback for an empty product website.
    EXPECT_TRUE(guide.isLocalFile() && guide.path().endsWith("/help/index.html")) << guide.toString().toStdString();
    EXPECT_TRUE(QFile::exists(guide.toLocalFile()));

    // A distributor's settings, and the environment over them.
    QSettings settings(QStringLiteral("Strakel"), QStringLiteral("Strakel"));
    settings.setValue(PromoSettings::kServerBaseKey, "https://promo.example");
    settings.setValue(PromoSettings::kMoreAppsPageKey, "https://promo.example/apps");
    settings.setValue(PromoSettings::kStoreHostKey, "store.example");
    settings.setValue(PromoSettings::kProductWebsiteKey, "https://strakel.example/");
    settings.sync();
    EXPECT_EQ(PromoSettings::serverBase(), "https://promo.example");
    EXPECT_EQ(PromoSettings::moreAppsPage(), QUrl("https://promo.example/apps"));
    EXPECT_EQ(PromoSettings::storeHost(), "store.example");
    // Once a product website is set, Help opens it in place of the guide.
    EXPECT_EQ(PromoSettings::helpPage(), QUrl("https://strakel.example/"));
    qputenv(PromoSettings::kMoreAppsPageEnv, "https://test.example/apps");
    qputenv(PromoSettings::kStoreHostEnv, "store.test.example");
    qputenv(PromoSettings::kProductWebsiteEnv, "https://test.example/");
    // The stored values are still there, so this shows that the environment comes first.
    EXPECT_EQ(PromoSettings::moreAppsPage(), QUrl("https://test.example/apps"));
    EXPECT_EQ(PromoSettings::storeHost(), "store.test.example");
    EXPECT_EQ(PromoSettings::helpPage(), QUrl("https://test.example/"));
    // The fixture clears just the server variable. Left set, these would give later tests a
    // more-apps page where they expect none.
    for (const char* name :
         {PromoSettings::kMoreAppsPageEnv, PromoSettings::kStoreHostEnv, PromoSettings::kProductWebsiteEnv})
        qunsetenv(name);
}

TEST_F(Promotion, MoreAppsIsDisabledWithoutAWebAddress)
{
    // No configuration names a page and no setting does.
    const auto manager = AdManager::create(options());
    ASSERT_TRUE(manager);
    // The panel is made by the first showing; until then the manager has none to ask for its
    // button.
    manager->showAd();
    ASSERT_TRUE(manager->promoWindowController());
    EXPECT_FALSE(manager->promoWindowController()->moreAppsButton()->isEnabled());

    PromoWindowController& panel = newPanel();
    EXPECT_FALSE(panel.moreAppsButton()->isEnabled());
    panel.setApplistUrl(QUrl("https://promo.example/apps"));
    EXPECT_TRUE(panel.moreAppsButton()->isEnabled());
    // The button follows each new address, so an unusable one switches it off again after a good
    // one.
    panel.setApplistUrl(QUrl("file:///etc/passwd"));
    EXPECT_FALSE(panel.moreAppsButton()->isEnabled());
}

TEST(PromoPanelLibrary, AMissingOrBrokenLibraryGivesNoPanelAndOneLogLine)
{
    QTemporaryDir empty, broken;
    // The loader's own function names the file, so the junk lies exactly where the library is
    // looked for in that directory.
    QFile junk(QString::fromStdString(
        strakel::promotion::promoPanelLibrary(QFile::encodeName(broken.path()).toStdString()).string()));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    // Closing writes the bytes out before the loader opens the file.
    junk.close();
    for (const QTemporaryDir* dir : {&empty, &broken}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(strakel::promotion::createPromoPanelFrom(QFile::encodeName(dir->path()).toStdString()));
        const std::string log = testing::internal::GetCapturedStderr();
        // A single newline means one line per failed attempt, so a missing panel is reported
        // without flooding the log.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find("*** Promotion panel: no panel can be shown"), std::string::npos) << log;
    }
}

TEST_F(PromoPanel, ShowingAnAdResizesThePanelAboutItsCentre)
{
    server.setHtml("/ad", "<html><head><title>Ad</title></head><body>ad</body></html>");
    PromoWindowController& panel = newPanel();
    // As loaded, the panel is 520 x 380 around a 500 x 313 web view.
    EXPECT_EQ(panel.size(), QSize(520, 380));
    EXPECT_EQ(panel.windowSizeForAdSize({728, 90}), QSize(748, 157));
    panel.show();
    panel.setGeometry(300, 200, 520, 380);
    // Showing and laying out take effect through the event loop, and the centre is worth measuring
    // only once the view has its first size.
    ASSERT_TRUE(waitUntil([&] { return panel.webView()->size() == QSize(500, 313); }, 5000))
        << panel.webView()->width() << "x" << panel.webView()->height();
    // Taken as QRectF because QRect::center() gives whole pixels and would hide half a pixel of
    // drift.
    const QPointF centre = QRectF(panel.geometry()).center();

    ASSERT_TRUE(showAndWait(panel, server.url("/ad"), {728, 90}));
    ASSERT_TRUE(waitUntil([&] { return panel.size() == QSize(748, 157); }, 5000))
        << panel.width() << "x" << panel.height();

    EXPECT_EQ(panel.webView()->size(), QSize(728, 90));
    EXPECT_NEAR(QRectF(panel.geometry()).center().x(), centre.x(), 0.5);
    // Half a pixel is unavoidable when the change in size is odd. The centre is at 200 + 190 =
    // 390, and a height of 157 would need its top at 311.5. The width changes by an even 228 and
    // can be centred exactly.
    EXPECT_NEAR(QRectF(panel.geometry()).center().y(), centre.y(), 0.5);
    EXPECT_TRUE(panel.isVisible());

    // The ad's own size again: the panel stays where it is.
    const QRect before = panel.geometry();
    panel.showAd(server.url("/ad"), {728, 90});
    // Nothing is expected to happen, so there is no condition to wait for. The pause gives a wrong
    // move time to show.
    spin(300);
    EXPECT_EQ(panel.geometry(), before);

    // Closed panels come back with the next ad.
    panel.close();
    EXPECT_FALSE(panel.isVisible());
    ASSERT_TRUE(showAndWait(panel, server.url("/ad"), {728, 90}));
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.webView()->page()->url(), server.url("/ad"));
}

TEST_F(PromoPanel, NavigationsLeaveThePanelAndStoreLinksLoseTheirQuery)
{
    QSettings(QStringLiteral("Strakel"), QStringLiteral("Strakel"))
        .setValue(PromoSettings::kStoreHostKey, QStringLiteral("store.example"));
    // The script variable belongs to this one load of the page: it is gone if the panel navigates
    // away or reloads, and the end of the test reads it back.
    server.setHtml("/ad", "<html><head><title>Ad</title></head><body>"
                          "<a id=store href='http://store.example/app/strakel/id42?mt=12&amp;ls=1#top'>store</a>"
                          "<a id=other href='https://elsewhere.example/page?q=1#f'>other</a>"
                          "<a id=blank target=_blank href='http://popup.example/new'>new</a>"
                          "<a id=file href='file:///etc/passwd'>file</a>"
                          "<script>var marker = 'still here';</script></body></html>");
    UrlRecorder recorder;
    PromoWindowController& panel = newPanel();
    const QUrl ad = server.url("/ad");
    ASSERT_TRUE(showAndWait(panel, ad, {500, 313}));
    QWebEnginePage* page = panel.webView()->page();

    evaluate(page, "document.getElementById('store').click()");
    ASSERT_TRUE(waitUntil([&] { return recorder.opened.size() == 1; }, 5000));
    // The store link arrives as https, without its query and fragment.
    EXPECT_EQ(recorder.opened[0], QUrl("https://store.example/app/strakel/id42"));

    evaluate(page, "document.getElementById('other').click()");
    ASSERT_TRUE(waitUntil([&] { return recorder.opened.size() == 2; }, 5000));
    EXPECT_EQ(recorder.opened[1], QUrl("https://elsewhere.example/page?q=1#f"));

    // A link to a new window creates no second panel; its address goes outside like the others.
    evaluate(page, "document.getElementById('blank').click()");
    ASSERT_TRUE(waitUntil([&] { return recorder.opened.size() == 3; }, 5000));
    EXPECT_EQ(recorder.opened[2], QUrl("http://popup.example/new"));

    // A script's own navigation is treated like a click.
    evaluate(page, "location.href = 'http://script.example/went?x=1'");
    ASSERT_TRUE(waitUntil([&] { return recorder.opened.size() == 4; }, 5000));
    EXPECT_EQ(recorder.opened[3], QUrl("http://script.example/went?x=1"));

    // A local file is neither shown nor handed on.
    evaluate(page, "document.getElementById('file').click()");
    // A fixed wait, since the point is that no fifth address appears.
    spin(500);
    EXPECT_EQ(recorder.opened.size(), 4);

    EXPECT_EQ(page->url(), ad);
    EXPECT_EQ(evaluate(page, "marker").toString(), "still here");
    // One hit means that none of the steps loaded the ad again.
    EXPECT_EQ(server.hits("/ad"), 1);
}

TEST_F(PromoPanel, AScriptMovingThePageWhileItLoadsGoesOutside)
{
    // The script runs while the page is still being parsed, before its load
    // has finished; only the server's redirects belong to the ad's own load.
    const QByteArray b = server.base().toUtf8();
    server.setHtml("/early", "<html><head><title>early</title><script>location.href = '" + b
                                 + "/elsewhere?from=script';</script></head><body>ad</body></html>");
    server.setHtml("/refresh", "<html><head><title>refresh</title><meta http-equiv=refresh content='0;url=" + b
                                   + "/elsewhere?from=refresh'></head><body>ad</body></html>");
    server.set("/moved", {302, "", LocalHttpServer::Mode::Normal, "text/plain", server.url("/early").toEncoded()});
    // Served so that the panel could load it, which makes the zero hits at the end meaningful. The
    // recorder notes the address without fetching it.
    server.setHtml("/elsewhere", "<title>elsewhere</title>");
    struct Case {
        const char* start;
        const char* shown;
        const char* opened;
    };
    // In the /moved case the server's redirect is followed inside the panel, so /early is shown,
    // and the script's move from there goes outside.
    const Case cases[] = {
        {"/early", "/early", "/elsewhere?from=script"},
        {"/early", "/early", "/elsewhere?from=script"}, // the address already shown, again
        {"/moved", "/early", "/elsewhere?from=script"},
        {"/refresh", "/refresh", "/elsewhere?from=refresh"},
    };
    UrlRecorder recorder;
    // One panel serves all the cases, so that showing the same address twice in a row is covered.
    PromoWindowController& panel = newPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        recorder.opened.clear();
        panel.showAd(server.url(c.start), {500, 313});
        ASSERT_TRUE(waitUntil([&] { return !recorder.opened.isEmpty(); }, 10000));
        // Leaves time for a second opening, which the exact comparison below would then catch.
        spin(300);
        EXPECT_EQ(recorder.opened, (QList<QUrl>{server.url(c.opened)}));
        EXPECT_EQ(panel.webView()->page()->url(), server.url(c.shown));
    }
    EXPECT_EQ(server.hits("/elsewhere"), 0) << "the panel never loads where the page sent it";
}

TEST_F(PromoPanel, OnlyWebPagesAndBundledPagesAreShown)
{
    UrlRecorder recorder;
    QTemporaryDir dir;
    // An existing, readable page, so it can be refused only for lying outside the bundled
    // resources.
    QFile outside(dir.filePath("page.html"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("<title>outside</title>");
    outside.close();

    PromoWindowController& panel = newPanel();
    panel.showAd(QUrl::fromLocalFile(outside.fileName()), {500, 313});
    spin(500);
    EXPECT_NE(panel.webView()->page()->url(), QUrl::fromLocalFile(outside.fileName()));
    EXPECT_TRUE(recorder.opened.isEmpty());

    // The server may move the ad itself: its own load follows the redirect.
    server.setHtml("/ad", "<title>moved here</title>");
    server.set("/moved", {302, "", LocalHttpServer::Mode::Normal, "text/plain", server.url("/ad").toEncoded()});
    panel.showAd(server.url("/moved"), {500, 313});
    // The title comes from the redirect's target, so it shows that the new page was really loaded.
    EXPECT_TRUE(waitUntil([&] { return panel.windowTitle() == "moved here"; }, 10000));
    EXPECT_EQ(panel.webView()->page()->url(), server.url("/ad"));
    EXPECT_TRUE(recorder.opened.isEmpty());

    // The counterpart to the refused file: no configuration is served here, so the manager falls
    // back to the bundled page, also a local file, and the panel does show it.
    const auto manager = AdManager::create(options());
    ASSERT_TRUE(manager);
    manager->showAd();
    ASSERT_TRUE(manager->promoWindowController());
    EXPECT_TRUE(waitUntil(
        [&] { return manager->promoWindowController()->windowTitle() == "Strakel — pencil drawings from your photos"; },
        10000));
}

TEST_F(PromoPanel, IndexMinusOneShowsAnAdChosenAtRandom)
{
    serveThreeAds("enable=\"1\" index=\"-1\"");
    for (const char* path : {"/a0", "/a1", "/a2"})
        server.setHtml(path, "<title>ad</title>");
    const auto manager = AdManager::create(options());
    ASSERT_TRUE(manager);
    ASSERT_EQ(manager->adIndex(), -1);
    std::set<QString> shown;
    ::srandom(7);
    // The fixed seed above makes draws from the C library's random() repeat from run to run. With
    // even chances, twelve draws from three ads would all be the same about once in 177,147 tries,
    // so two different ads are a fair demand.
    for (int i = 0; i < 12; ++i) {
        manager->showAd();
        // Fetched in each round, because each ad gets a page of its own.
        QWebEnginePage* page = manager->promoWindowController()->webView()->page();
        bool loaded = false;
        const auto connection = QObject::connect(page, &QWebEnginePage::loadFinished, [&](bool ok) { loaded = ok; });
        ASSERT_TRUE(waitUntil([&] { return loaded; }, 10000));
        // The lambda refers to this round's local variable, so it is disconnected before the round
        // ends.
        QObject::disconnect(connection);
        shown.insert(page->url().path());
    }
    EXPECT_GE(shown.size(), 2u);
    for (const QString& path : shown)
        EXPECT_TRUE(path == "/a0" || path == "/a1" || path == "/a2") << path.toStdString();
}

TEST_F(PromoPanel, TheTitleFollowsThePage)
{
    server.setHtml("/ad", "<html><head><title>First title</title></head><body></body></html>");
    PromoWindowController& panel = newPanel();
    ASSERT_TRUE(showAndWait(panel, server.url("/ad"), {500, 313}));
    ASSERT_TRUE(waitUntil([&] { return panel.windowTitle() == "First title"; }, 5000));
    // Changes the title without a load, so the window has to follow the page's title as it changes
    // and not just read it once when loading ends.
    evaluate(panel.webView()->page(), "document.title = 'Second title'");
    EXPECT_TRUE(waitUntil([&] { return panel.windowTitle() == "Second title"; }, 5000))
        << panel.windowTitle().toStdString();
}

TEST_F(PromoPanel, TheCheckBoxPersistsAndOnlyStopsAutomaticShowing)
{
    serveThreeAds("enable=\"1\"", "<applist>" + server.base().toUtf8() + "/apps</applist>");
    server.setHtml("/a0", "<title>a0</title>");
    {
        // This manager and its panel are destroyed at the end of the block, as when the program
        // quits, so the next one can know the choice only from the settings.
        const auto manager = AdManager::create(options());
        ASSERT_TRUE(manager);
        EXPECT_TRUE(manager->shouldShowAd());
        manager->requestAnAdWithType(0);
        PromoWindowController* panel = manager->promoWindowController();
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_FALSE(panel->disableCheckBox()->isChecked());
        // A click goes the way the user's does, so it tests that the panel stores the change as
        // well as showing it.
        panel->disableCheckBox()->click();
        EXPECT_TRUE(panel->isAutoShownDisabled());
    }
    // On disk, where the next launch reads it.
    const QString file = QSettings(QStringLiteral("Strakel"), QStringLiteral("Strakel")).fileName();
    // Makes sure that the settings lie in the temporary home and not among the user's own files.
    ASSERT_TRUE(file.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME"))) << file.toStdString();
    EXPECT_TRUE(QSettings(file, QSettings::IniFormat).value(PromoSettings::kAutoShowDisabledKey).toBool());

    const auto relaunched = AdManager::create(options());
    ASSERT_TRUE(relaunched);
    // The server's wish and the user's choice are kept apart: showsPopupAd() still reports the
    // server's yes, while shouldShowAd() also takes the check box into account.
    EXPECT_TRUE(relaunched->showsPopupAd());
    EXPECT_FALSE(relaunched->shouldShowAd());
    relaunched->requestAnAdWithType(0);
    EXPECT_FALSE(relaunched->promoWindowController()) << "nothing shown, so no panel was made";
    // An explicit showing passes over the user's choice, which concerns automatic showing alone.
    relaunched->showAd();
    PromoWindowController* panel = relaunched->promoWindowController();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    // The new panel reads its check box from the store.
    EXPECT_TRUE(panel->disableCheckBox()->isChecked());

    // Switching it off again is stored as well.
    panel->disableCheckBox()->click();
    EXPECT_FALSE(PromoSettings::autoShowDisabled());

    // More Apps closes the panel and opens the configured page.
    UrlRecorder recorder;
    panel->moreAppsButton()->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(recorder.opened, (QList<QUrl>{server.url("/apps")}));
}

TEST_F(PromoPanel, HooksShowThePanelAfterASecondAndOnRequest)
{
    serveThreeAds("enable=\"1\" index=\"1\"");
    server.setHtml("/a1", "<title>a1</title>");
    // The hooks take no options, so the shared manager can learn of the test server only through
    // the environment.
    qputenv(PromoSettings::kServerEnv, server.base().toUtf8());

    QObject context;
    QElapsedTimer clock;
    clock.start();
    strakel::promotion::scheduleAutomaticShowing(&context);
    spin(700);
    // Neither a panel nor a request may come before the second is up, so scheduling does not hold
    // up the program's start.
    EXPECT_EQ(server.hits(kConfigPath), 0);
    ASSERT_TRUE(waitUntil([&] { return server.hits(kConfigPath) == 1; }, 5000));
    // Slightly under a second, because Qt's coarse timers may fire up to five percent early.
    EXPECT_GE(clock.elapsed(), 950);
    AdManager* shared = AdManager::sharedAdManager();
    ASSERT_TRUE(shared);
    ASSERT_TRUE(shared->promoWindowController());
    EXPECT_TRUE(shared->promoWindowController()->isVisible());
    // The index of 1 selects the second entry of the list.
    EXPECT_TRUE(waitUntil([&] { return server.hits("/a1") == 1; }, 10000));

    // The command shows the panel even when automatic showing is off.
    shared->promoWindowController()->close();
    PromoSettings::setAutoShowDisabled(true);
    // Without a parent the action belongs to the caller, here the unique_ptr.
    std::unique_ptr<QAction> action(strakel::promotion::createPromoAction(nullptr));
    EXPECT_EQ(action->text(), "Promo");
    EXPECT_EQ(action->toolTip(), "Open Promo Panel");
    EXPECT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_TRUE(shared->promoWindowController()->isVisible());
    EXPECT_EQ(server.hits(kConfigPath), 1); // fetched once per process
    // Drops the shared manager while this test's server is still there and leaves no panel for
    // later tests. The environment's teardown calls it again, so it has to bear being called
    // twice.
    strakel::promotion::releasePromotion();
}

} // namespace

#include "promotion_tests.moc"
