/*
 * Tests the web card with real pages, and the two functions that prepare an address or a
 * notification for it. show opens a card with either an address or a piece of HTML. Since the page
 * runs in the web engine, its scripts report through the document title, and waitForTitle and
 * waitForColour poll until the page has caught up. Questions, calls and e-mails end in fakes,
 * where a test reads the message and presses a button.
 */
#include "card/common/WebviewSub.h"

#include "card/common/NotificationPop.h"
#include "card/common/WebAddresses.h"
#include "support/TestGuide.h"

#include <QJsonDocument>
#include <QJsonObject>

using testing::ElementsAre;
using Kind = WebviewSub::Kind;

namespace {

const QString ErrorText = "Connection Error.  Please make sure you are connected to the internet.";

struct Webview : GuideTest
{
    Webview() { start(); }

    void show(const QString& content, Kind kind)
    {
        open(std::make_unique<WebviewSub>("Page", content, kind, services()));
    }

    bool waitForTitle(const QString& title)
    {
        return screen.waitFor([&] {
            const QQuickItem* page = screen.find("webPage");
            // The page item may not exist yet; that counts as not ready rather than as a failure.
            return page && page->property("title") == title;
        });
    }

    /// Waits until the middle of the screen has this colour: the engine draws in a process of its own.
    bool waitForColour(QColor colour)
    {
        return screen.waitFor([&] {
            const QImage shot = screen.grab();
            return shot.pixelColor(shot.rect().center()) == colour;
        });
    }
};

using WebviewTour = Webview;

} // namespace

TEST(WebAddresses, DocumentsGoThroughTheViewerWithTheirWholeAddress)
{
    const QString viewer = "https://viewer.invalid/view?embedded=true&url=";
    // The end of the path decides, not the query: "b.pdf?x=1&y=2" goes to the viewer, with its "&"
    // written as %26 so that it does not cut the viewer's own url parameter short. With isIOS set,
    // a PDF is opened directly but a pptx still needs the viewer. Capital letters, as in "b.PDF",
    // are not matched.
    const std::tuple<QString, bool, QString> cases[] = {
        {"http://a/page?x=1&y=2", false, "http://a/page?x=1&y=2"},
        {"http://a/b.pdf?x=1&y=2", false, viewer + "http%3A%2F%2Fa%2Fb.pdf%3Fx%3D1%26y%3D2"},
        {"http://a/b.doc.pdf", true, "http://a/b.doc.pdf"},
        {"http://a/b.pptx", true, viewer + "http%3A%2F%2Fa%2Fb.pptx"},
        {"http://a/b.PDF", false, "http://a/b.PDF"},
    };
    for (const auto& [address, isIOS, viewed] : cases)
        EXPECT_EQ(viewableAddress(address, "https://viewer.invalid/view", isIOS).toString(QUrl::FullyEncoded),
                  viewed);
}

TEST(NotificationPayload, OfAnyShapeGivesItsHtmlOrNone)
{
    // A "custom" object wins over the plain "html" beside it, even when it is empty and so gives
    // no text. Values of the wrong type give an empty string.
    const std::pair<QByteArray, QString> cases[] = {
        {R"({"custom": {"a": {"html": "custom"}}, "html": "plain"})", "custom"},
        {R"({"custom": {}, "html": "plain"})", ""},
        {R"({"html": "plain"})", "plain"},
        {R"({"html": null})", ""},
        {R"({"custom": [1], "html": {}})", ""},
    };
    for (const auto& [json, html] : cases)
        EXPECT_EQ(notificationHtml(QJsonDocument::fromJson(json).object()), html) << json.constData();
    // A payload need not even be an object.
    EXPECT_EQ(notificationHtml(42), "");
}

TEST_F(WebviewTour, AFailedPageCanBeReloaded)
{
    server.setFault(DemoServer::Fault::Drop, "applogin");
    show(server.url() + "/applogin", Kind::Web);
    ASSERT_TRUE(screen.shows(ErrorText));
    saveShot("web-error");

    server.setFault(DemoServer::Fault::None);
    screen.tap("Reload");
    ASSERT_TRUE(screen.shows("webPage"));
    EXPECT_FALSE(screen.find("progressBar"));
    const auto isDrawn = [this] {
        const QImage shot = screen.grab().copy(sceneRect(screen.find("webPage")).toRect());
        // A blank white or grey area has only grey pixels, so the first coloured one shows that
        // the page has been drawn.
        return !shot.allGray();
    };
    EXPECT_TRUE(screen.waitFor(isDrawn));
    saveShot("web-page");
}

TEST_F(Webview, TelephoneAndEmailLinksAskFirst)
{
    // Each link is 60% of the window high, so the first covers the middle and a tap at 0.3, while
    // a tap at 0.9 falls on the second. The teal centre shows that they are ready to be tapped.
    show(R"(<style>a {display: block; height: 60vh; background: teal}</style>
            <a href="app://telephone/555-0100"></a><a href="http://email/pat@example.org/x"></a>)",
         Kind::Html);
    ASSERT_TRUE(waitForColour("teal"));

    const std::tuple<qreal, QString, QString> links[] = {
        {0.3, "About to call 555-0100", "Cancel"},
        {0.3, "About to call 555-0100", "OK"},
        {0.9, "About to email pat@example.org", "OK"},
    };
    for (const auto& [place, question, button] : links) {
        screen.tapAt({300, place * screen.window().height()});
        ASSERT_TRUE(screen.waitFor([this] { return !fakes.dialogs.open.isEmpty(); }));
        EXPECT_EQ(fakes.dialogs.open.first().message, question);
        fakes.dialogs.press(button);
    }

    // Three questions lead to two addresses, because the first was answered with Cancel.
    EXPECT_THAT(fakes.device.openedUrls, ElementsAre(QUrl("tel:555-0100"), QUrl("mailto:pat@example.org")));
    // The links must be caught before the page tries to load them, which would bring up the error
    // panel.
    EXPECT_FALSE(screen.find(ErrorText));
}

TEST_F(Webview, APagesFormCanBeTouchedAndFilledIn)
{
    // The field fills the page, so any touch lands in it, and its handlers set the title that the
    // test waits for.
    show(R"(<input style="width: 100%; height: 100vh; background: teal" value="Some words"
                   onfocus="document.title = 'touched';" oninput="document.title = 'changed';">)",
         Kind::Html);
    ASSERT_TRUE(waitForColour("teal"));

    // A touch in a field brings up the handle of its cursor.
    screen.tapAt({300, 600});
    ASSERT_TRUE(waitForTitle("touched"));
    EXPECT_TRUE(screen.shows("touchHandle"));
    screen.type("x");
    EXPECT_TRUE(waitForTitle("changed"));
}

TEST_F(Webview, APagesScriptCanTellAndAskTheVisitor)
{
    // Each dialog stops the script until it is answered, so they come one at a time. The array of
    // answers turns into the title "false,true".
    show("<script>alert('Hello'); document.title = [confirm('One?'), confirm('Two?')]</script>", Kind::Html);
    for (const auto& [message, button] : {std::pair{"Hello", "OK"}, {"One?", "Cancel"}, {"Two?", "OK"}}) {
        ASSERT_TRUE(screen.waitFor([this] { return !fakes.dialogs.open.isEmpty(); }));
        EXPECT_EQ(fakes.dialogs.open.first().message, message);
        fakes.dialogs.press(button);
    }
    EXPECT_TRUE(waitForTitle("false,true"));
}

TEST_F(Webview, LocalFilesStayOutOfReach)
{
    const QString picture = QUrl::fromLocalFile(packageDir().filePath("halls/B.png")).toString();
    show(picture, Kind::Web);
    EXPECT_TRUE(screen.shows(ErrorText));
    back();

    // The same file must also be refused as a picture inside HTML; the handlers tell which way it
    // went.
    show(QString(R"(<img src="%1" onload="document.title = 'read'" onerror="document.title = 'refused'">)")
             .arg(picture),
         Kind::Html);
    EXPECT_TRUE(waitForTitle("refused"));
}

TEST_F(Webview, BackWorksWhileThePageStalls)
{
    server.setFault(DemoServer::Fault::Stall, "applogin");
    show(server.url() + "/applogin", Kind::Web);
    // Goes back only once the request has reached the server, so that the page is really under
    // way.
    ASSERT_TRUE(screen.waitFor([this] { return server.requestedPaths().contains("/applogin"); }));
    EXPECT_TRUE(screen.shows("progressBar"));

    back();
    server.release();
    EXPECT_FALSE(services().stack.top());
}
