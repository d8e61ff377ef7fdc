/*
 * Follows menu entries to the cards they name and back again, with menus nested in each other and
 * over the deck. Entries are written to the database, by addEntries before start or by sql after
 * it, and follow taps them one after another, waiting for each card to be in place. The tests then
 * look at the top card's class and title, the texts on screen and the recorded analytics events.
 * Others change entries by a synchronisation, or close a menu while its picture is still loading.
 */
#include "card/content/DrillDownMenu.h"

#include "card/common/WebviewSub.h"
#include "globals/AppState.h"
#include "pictures/MyAssetManager.h"
#include "renderer/RowLook.h"
#include "support/TestGuide.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

struct Menu : GuideTest
{
    /// Puts entries at the top of a page: Display, Type, LinkCardID, LinkTargetID and LinkName of each.
    void addEntries(const QString& pageID, const QString& values)
    {
        // The page ID and the order 0 are put in front of each tuple: ('Once More', 'Drill',
        // 'Explore', '', '') for Explore is stored as ('Explore', 0, 'Once More', 'Drill',
        // 'Explore', '', ''). The values go into the SQL as they are, so a quote inside a text
        // must be doubled by the caller.
        arrange(QString("INSERT INTO MobileDrillItems "
                        "(MobilePageID, DisplayOrder, Display, Type, LinkCardID, LinkTargetID, LinkName) "
                        "SELECT '%1', 0, * FROM (VALUES %2)")
                    .arg(pageID, values));
    }

    void follow(const QStringList& entries)
    {
        for (const QString& entry : entries) {
            screen.tap(entry);
            // An entry may be looked up before its card slides in, and that card reads once it is in place.
            waitForQuiet();
            waitForQuiet();
        }
    }

    QString title() const { return topCard()->myPageTitle(); }
};

using MenuTour = Menu;

} // namespace

TEST_F(Menu, NestedMenusCloseOneAtATimeAndKeepTheirEntries)
{
    addEntries("Explore", "('Once More', 'Drill', 'Explore', '', '')");
    start();
    // Drops what the start itself recorded, so that the list below holds only the menus.
    fakes.analytics.events.clear();
    // "Once More" leads from Explore to Explore, which puts the same page on the stack twice.
    follow({"Show Highlights", "More to Explore", "Once More", "Education Picks"});
    EXPECT_TRUE(screen.shows("The Design Track"));

    // Each step back names an entry of the menu uncovered: Picks closes onto the second Explore,
    // that onto the first, that onto Highlights, and that onto the home page. Lighting is
    // therefore expected twice.
    for (const QString entry : {"Lighting", "Lighting", "Pergolas & Gazebos", "Find Exhibitors"}) {
        back();
        EXPECT_TRUE(screen.shows(entry));
    }
    waitForQuiet();
    // The fourth step closes the last menu and must not leave the app.
    EXPECT_FALSE(fakes.device.hasExited);
    // Each menu is recorded once for each opening, and coming back from a nested menu adds
    // nothing.
    EXPECT_THAT(fakes.analytics.events, ElementsAre("Drill Card View: Highlights", "Drill Card View: Explore",
                                                    "Drill Card View: Explore", "Drill Card View: Picks"));
}

TEST_F(Menu, EachEntryOpensWhatItNamesWithItsChoiceMade)
{
    const struct
    {
        QString entry, card, title;
        QStringList shown;
    } cases[]{
        {"Featured Exhibitors", "ExhibitorListSub", "Featured Exhibitors", {"Alder & Ash Garden Rooms"}},
        {"Exhibitors A to Z", "ExhibitorPickerSub", "Exhibitors A to Z", {AppConfig::exhLetterPrompt}},
        {"Pergolas & Gazebos",
         "ExhibitorCatSub",
         "Pergolas & Gazebos",
         {"Shade & Structures", "Alder & Ash Garden Rooms"}},
        {"Lighting", "ExhibitorCatSub", "Lighting", {"Café Lumière Lanterns"}},
        {"Garden Innovations", "ExhibitorPickerSub", "Pavilions", {"Garden Innovations"}},
        {"Thursday's Sessions", "ConfListSub", "Sessions by Date", {"Thursday, Oct 20"}},
        {"The Design Track", "ConfListSub", "Sessions by Track", {"Design"}},
        {"Hands-On Workshops", "ConfListSub", "Sessions by Type", {"Workshop"}},
        {"Hear Marisol Everbright", "ConfListSub", "Sessions by Speaker", {"Marisol Everbright"}},
        {"Opening Keynote", "ConfDetailSub", "Opening Keynote: The Garden as a Room", {"Marisol Everbright"}},
        {"Our Lead Sponsor", "ExhibitorDetailSub", "Alder & Ash Garden Rooms", {"View: C3002"}},
        {"Visit the Show Garden", "FloorSub", "Garden Hall (B)", {"Alder & Ash Garden Rooms"}},
        {"Find the Ember Theater", "FloorSub", "Hearth Hall (C)", {"Ember Theater"}},
    };

    start();
    for (const auto& [entry, card, expectedTitle, shown] : cases) {
        SCOPED_TRACE(entry.toStdString());
        // Each in turn is the one entry of a nested menu.
        sql(QString("UPDATE MobileDrillItems SET MobilePageID = iif(Display = '%1', 'Trial', 'Rest')")
                .arg(QString(entry).replace("'", "''")));
        open(std::make_unique<DrillDownSub>("Trial", "Trial", services()));
        follow({entry});
        // Compares by class name, so the test needs no header for the cards it expects.
        EXPECT_TRUE(topCard()->inherits(qPrintable(card)));
        EXPECT_EQ(title(), expectedTitle);
        for (const QString& text : shown)
            EXPECT_TRUE(screen.shows(text));
        EXPECT_EQ(fakes.analytics.events.contains("Exhibitor Feature Search: Featured Exhibitors"),
                  entry == "Featured Exhibitors");

        // What is recorded from here on comes from the way back, not from opening the card.
        fakes.analytics.events.clear();
        back();
        waitForQuiet();
        // Coming back from a list or a picker records the menu's view again; coming back from a
        // detail card or a floor plan does not. So ConfListSub gives true, and ConfDetailSub and
        // FloorSub give false.
        const bool isList = !card.contains("Detail") && card != "FloorSub";
        EXPECT_EQ(fakes.analytics.events.contains("Drill Card View: Trial"), isList);
        // Closes the Trial menu as well, so that the next round starts from the same place.
        back();
    }
    // Of all the cards opened above, just one leaves a recent search behind.
    EXPECT_THAT(texts("SELECT SearchText FROM RecentSearches"), ElementsAre("Alder & Ash Garden Rooms"));
}

TEST_F(Menu, AnEntryThatLeadsNowhereOpensNothing)
{
    // Each entry fails in its own way: an unknown type, an unknown list, a missing text, hall or
    // page, and an exhibitor and a session whose ID 9 has no row.
    addEntries("ShowInfo",
               "('Odd type', 'Hologram', '', '', ''), ('Odd list', 'SubCard', 'Web', '', ''), "
               "('No text', 'SubCard', 'Text', 'Services', 'Gone'), ('No hall', 'Hall', 'Z', '1', ''), "
               "('No page', 'Card', 'Gone', '', ''), ('No exhibitor', 'ExhDetailSub', '', '9', 'X'), "
               "('No session', 'ConfDetailSub', '', '9', 'X')");
    start();
    goTo("ShowInfo");
    for (const QString entry :
         {"Odd type", "Odd list", "No text", "No hall", "No page", "No exhibitor", "No session"}) {
        follow({entry});
        EXPECT_EQ(title(), "Show Information") << entry;
    }
    // An entry that works shows that the menu still answers after all the failures.
    follow({"Visitor Services"});
    EXPECT_TRUE(screen.shows("First Aid"));
}

TEST_F(Menu, ANestedMenuCanMoveTheDeck)
{
    addEntries("Highlights", "('To the News', 'Card', 'Messages', '', '')");
    start();
    follow({"Show Highlights", "To the News"});
    // The entry points to a page of the deck, so the nested menu must give way to it instead of
    // staying on top.
    EXPECT_EQ(topCard()->myPageID, "Messages");
    EXPECT_TRUE(screen.shows("footBand"));
}

TEST_F(Menu, TextAndWebEntriesHandTheirContentToTheWebView)
{
    const struct
    {
        QString entry, title, content;
        bool isWeb;
    } cases[]{{"Show Hours", "Show Hours", "<h2>Exhibit halls</h2>", false},
              {"Wi-Fi", "Wi-Fi & Charging", "TOLV-Guest", false},
              {"Travel & Hotels", "Travel & Hotels", server.url() + "/pages/travel.html", true}};

    start();
    goTo("ShowInfo");
    for (const auto& [entry, expectedTitle, content, isWeb] : cases) {
        screen.tap(entry);
        // Makes sure of the type before the unchecked cast below.
        ASSERT_TRUE(waitFor([this] { return qobject_cast<WebviewSub*>(topCard()); })) << entry;
        const WebContent* page = static_cast<WebviewSub*>(topCard())->content();
        EXPECT_EQ(title(), expectedTitle);
        // The html property holds the address when the entry is a web page and the text itself
        // otherwise; isWeb tells the two apart.
        EXPECT_TRUE(page->property("html").toString().contains(content)) << entry;
        EXPECT_EQ(page->property("isWeb"), isWeb) << entry;
        back();
    }
}

TEST_F(Menu, ASynchronisationChangesTheEntriesOnShow)
{
    start();
    goTo("ShowInfo");
    // The last three fields depend on the action: columns and values for INSERT, the assignment
    // and the key's column and value for UPDATE, and only the key for DELETE.
    server.queueChanges({{"INSERT", "MobileDrillItems", "(MobilePageID, DisplayOrder, Display)",
                          "'ShowInfo', 0, 'Shuttles'", ""},
                         {"UPDATE", "MobileDrillItems", "Display = 'Opening Times'", "Display", "Show Hours"},
                         {"DELETE", "MobileDrillItems", "", "Display", "Travel & Hotels"}});
    synchronise();

    const Rows& entries = static_cast<DrillDownMenu*>(topCard())->entries()->rows();
    // Shuttles comes first with order 0, and the renamed entry keeps the place of Show Hours. At
    // least three entries must be left for first(3).
    EXPECT_THAT(column(entries, "Display").first(3),
                ElementsAre("Shuttles", "Opening Times", "Visitor Services"));
    EXPECT_TRUE(screen.shows("Opening Times"));
}

TEST_F(Menu, OneEntryWithAPictureMakesEveryRowAPictureRow)
{
    start();
    goTo("ShowInfo");
    // The kind belongs to the list as a whole, which is why a single picture changes every row.
    const auto kind = [this] { return screen.find("menuEntries")->property("kind").toInt(); };
    EXPECT_EQ(kind(), RowKind::NewDrillDownListItemRenderer);

    sql("UPDATE MobileDrillItems SET Image = 'garden-chair.jpg' WHERE Display = 'Visitor Services'");
    synchronise();
    EXPECT_EQ(kind(), RowKind::DrillDownListItemRenderer);
}

TEST_F(Menu, ThePictureLoadOfANestedMenuOutlivesIt)
{
    start();
    // The banners use the loading queue too. Unless they are done, the queue could be busy on
    // their account and not for the stalled picture.
    waitForBanners();
    sql("UPDATE MobileDrillItems SET Image = 'missing.jpg' WHERE Display = 'More to Explore'");
    server.setFault(DemoServer::Fault::Stall, "missing.jpg");
    follow({"Show Highlights"});
    EXPECT_TRUE(services().state.isLoadingQueue);

    // Closes the menu while its picture is still stalled; the queue must come to rest all the same
    // once the server answers.
    back();
    server.release();
    EXPECT_TRUE(waitFor([this] { return !services().state.isLoadingQueue; }));
    EXPECT_THAT(server.requestedPaths(), Contains("/zel_shared/tolv16/images/missing.jpg"));
}

TEST_F(MenuTour, WithAndWithoutPictures)
{
    start();
    // Waits for a picture of the menu, which would otherwise be absent from the first shot.
    ASSERT_TRUE(waitFor([this] { return services().assets.hasTexture("garden-chair"); }));
    saveShot("menu-pictures");
    follow({"Show Highlights"});
    saveShot("menu-nested-pictures");
    follow({"More to Explore"});
    saveShot("menu-nested-plain");
    goTo("ShowInfo");
    saveShot("menu-plain");
}
