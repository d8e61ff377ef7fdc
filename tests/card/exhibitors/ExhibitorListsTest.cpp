/*
 * Drives the cards that list exhibitors by letter, pavilion, category or featured state, and the
 * plain listings opened for a hall, pavilion or category. Tests make a card through the routes,
 * choose in its pickers and compare the listed rows, headers included, with the demo data. Changes
 * made with arrange() come before start(), while sql() works on the running app. Banners, stars,
 * the logged events and the recent searches are checked along the way, since the kinds of card
 * differ in them.
 */
#include "card/exhibitors/DirectoryTest.h"
#include "sync/PlannerWrites.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Fault = DemoServer::Fault;

namespace {

struct ExhibitorLists : DirectoryTest
{
    /// Touches the banner twice in quick succession, and returns the clicks that were logged.
    QStringList clickBanner()
    {
        // Measured once, before the first touch, because that touch may already put another card
        // over the banner. Callers expect a single row in the log, so the second touch must not
        // count.
        const QPointF centre = sceneRect(screen.reach("banner")).center();
        // Offline, the log's rows stay to be read.
        fakes.reachability.reachable = false;
        screen.tapAt(centre);
        screen.tapAt(centre);
        waitForQuiet();
        return texts(
            "SELECT ActionValue || ' ' || AltValue FROM ActivityLog WHERE UserAction = 'Banner Click'");
    }

    QRectF rectOf(const QString& name) { return sceneRect(screen.reach(name)); }
};

using ExhibitorListsTour = GuideTest;

const auto LongName =
    testing::Truly([](const QString& name) { return name.startsWith("The Intercontinental"); });

} // namespace

TEST_F(ExhibitorLists, ALetterListsItsExhibitorsAndTheNumberSignTheDigits)
{
    start();
    open(routes().exhibitorsByLetter("Letters"));
    EXPECT_THAT(listed(), IsEmpty());

    pick(AppConfig::exhLetterPrompt, "T");
    EXPECT_THAT(listed(), ElementsAre(Others, "Tandem Tile", "Tandem Timber", "Tandem Turf"));
    // The first argument is what the picker shows at the moment, which after the first choice is T
    // and no longer the prompt.
    pick("T", "#");
    EXPECT_THAT(listed(), ElementsAre(Others, "5 Oaks Fire Bowls"));
    EXPECT_THAT(events("Exhibitor"),
                ElementsAre("Exhibitor Alpha Selected: T", "Exhibitor Alpha Selected: #"));
}

TEST_F(ExhibitorLists, TheTabKeyReachesEachPickerAndTheArrowsStepThroughItsChoices)
{
    /// What the control that has the keyboard shows.
    const auto focused = [this] {
        // Qt Quick Controls sets visualFocus when focus came by the keyboard, so a control focused
        // in another way does not pass. The fallback text makes a failed comparison readable.
        const QQuickItem* item = screen.window().activeFocusItem();
        return item && item->property("visualFocus").toBool() ? item->property("text").toString()
                                                              : QString("Nothing that shows the focus");
    };
    const auto press = [this](Qt::Key key) {
        screen.key(key);
        waitForQuiet();
    };
    start();
    open(routes().exhibitorsByLetter("Letters"));
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), AppConfig::exhLetterPrompt);
    // From the prompt, three steps down reach A, B and C, and one step up returns to B. The list
    // follows the last choice.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
        press(key);
    EXPECT_EQ(focused(), "B");
    EXPECT_THAT(listed(), ElementsAre(Others, "Bare Root Supply"));
    back();

    open(routes().exhibitorsByCategory("Categories", "", ""));
    press(Qt::Key_Tab);
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), "Decking & Railing");
    // The picker for sub-categories comes next in the tab order once the chosen category has some.
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), AppConfig::exhSubCatPrompt);
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), "Composite Decking");
    EXPECT_THAT(events("Exhibitor Sub"), ElementsAre("Exhibitor Sub-Category Search: 11"));
}

TEST_F(ExhibitorLists, APreselectionTakesTheLastPavilionOfThatNameOrNone)
{
    // Gives two pavilions the same display name, so that a preselection by name is ambiguous.
    arrange("UPDATE Pavilions SET Display = 'Twin' WHERE PavID IN (1, 2)");
    start();
    // The comparison minds the case: twin matches neither pavilion, and the card opens with its
    // prompt as if nothing had been preselected.
    open(routes().exhibitorsByPavilion("Pavilions", "twin"));
    EXPECT_TRUE(screen.shows(AppConfig::exhPavPrompt));
    EXPECT_THAT(listed(), IsEmpty());
    back();

    open(routes().exhibitorsByPavilion("Pavilions", "Twin"));
    EXPECT_THAT(listed(), ElementsAre("No Results"));
    // Of pavilions 1 and 2 the last is taken. It has no exhibitors, hence No Results instead of
    // the empty list that stands for no choice.
    EXPECT_THAT(events("Exhibitor"), ElementsAre("Exhibitor Pavilion Selected: 2"));
}

TEST_F(ExhibitorLists, EachCardOpensAndStarsTheRightExhibitor)
{
    struct Case
    {
        const char* name;
        // The card is made when this is called, because the table below is filled before start()
        // has run.
        std::function<Routes::Card()> make;
        // Marks the plain listings, which add nothing to the recent searches and do not read their
        // stars again when a detail card closes.
        bool isListing = false;
    };
    const Case cases[] = {
        {"pavilion", [&] { return routes().exhibitorsByPavilion("List", "Garden Innovations"); }},
        {"featured", [&] { return routes().featuredExhibitors("List"); }},
        {"category",
         [&] { return routes().exhibitorsByCategory("List", "Shade & Structures", "Pergolas & Gazebos"); }},
        {"hall listing", [&] { return routes().exhibitorListing("C", ListingType::Hall, "List"); }, true},
        {"pavilion listing", [&] { return routes().exhibitorListing("1", ListingType::Pavilion, "List"); },
         true},
        {"category listing", [&] { return routes().exhibitorListing("61", ListingType::Category, "List"); },
         true},
    };
    start(Visitor::SignedIn);
    for (const auto& [name, make, isListing] : cases) {
        SCOPED_TRACE(name);
        // The rounds share one database, so the entry left by the round before has to go.
        sql("DELETE FROM RecentSearches");
        // The star must be set before the card is made; the tap below then removes the exhibitor
        // instead of adding it.
        services().planner.setExhibitorSaved("1001", true);
        open(make());
        EXPECT_TRUE(isStarred(Alder));
        screen.tap(starOf(Alder));
        EXPECT_THAT(texts("SELECT 1 FROM MyExhibitors WHERE ExhID = '1001'"), IsEmpty());

        screen.tap(Alder);
        waitForQuiet();
        EXPECT_EQ(topCard()->myPageTitle(), Alder);
        EXPECT_EQ(recentSearches(), isListing ? QStringList() : QStringList{"Exhibitors: " + Alder});

        // Saved behind the list's back while the detail card lies on top. The searching cards show
        // the star on return; the listings still show the state after the tap.
        services().planner.setExhibitorSaved("1001", true);
        back();
        waitForQuiet();
        EXPECT_EQ(isStarred(Alder), !isListing);
        back();
    }
}

TEST_F(ExhibitorLists, AListKeepsItsScrollPositionOverADetailCard)
{
    // Adds the numbers 10 to 60, which makes 51 exhibitors, enough to scroll through. Slotted = 1
    // brings them into the featured list.
    arrange("WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
            "INSERT INTO Exhibitors (ExhID, ExhName, SortName, Slotted) SELECT i, 'Yard ' || i, 'Yard ' || "
            "i, 1 FROM n");
    start();
    open(routes().featuredExhibitors("Featured"));
    screen.reach("exhibitorRows")->setProperty("contentY", 1500);
    // The texts in view serve as the scroll position: the same rows have to be visible after the
    // return.
    const QStringList inView = screen.texts();

    // Which row lies at the centre depends on the layout, so the title is checked just for its
    // beginning.
    screen.tapAt(rectOf("exhibitorRows").center());
    waitForQuiet();
    EXPECT_TRUE(topCard()->myPageTitle().startsWith("Yard"));
    back();
    waitForQuiet();
    EXPECT_EQ(screen.texts(), inView);
}

TEST_F(ExhibitorLists, OnlyAListingWithFeaturedExhibitorsHasHeaders)
{
    start();
    open(routes().featuredExhibitors("Featured"));
    // These are all featured, yet no header appears, nor does one for category 71, which has no
    // featured exhibitor. Category 61 has both kinds and so gets both headers.
    EXPECT_THAT(listed(), ElementsAre(Alder, Cafe, Etincelle));
    open(routes().exhibitorListing("71", ListingType::Category, "Stone"));
    EXPECT_THAT(listed(), ElementsAre("O'Harrow's Stone & Slate"));
    open(routes().exhibitorListing("61", ListingType::Category, "Pergolas"));
    EXPECT_THAT(listed(), ElementsAre(Featured, Alder, Others, LongName));
}

TEST_F(ExhibitorLists, ACategoryWithSubCategoriesListsNothingUntilOneIsChosen)
{
    start();
    open(routes().exhibitorsByCategory("Categories", "", ""));
    pick(AppConfig::exhCatPrompt, "Shade & Structures");
    EXPECT_THAT(listed(), IsEmpty());
    // Logged as category and banner: banner 6 belongs to category 60 itself, while the
    // sub-category 61 has banner 7, as the next test shows.
    EXPECT_THAT(clickBanner(), ElementsAre("60 6"));
    EXPECT_THAT(topCard()->myPageTitle(), LongName);
    back();
    EXPECT_THAT(listed(), IsEmpty());
    // Reaching an exhibitor through the banner does not count as a search, unlike a tap on a row.
    EXPECT_THAT(recentSearches(), IsEmpty());

    pick(AppConfig::exhSubCatPrompt, "Pergolas & Gazebos");
    EXPECT_THAT(listed(), ElementsAre(Featured, Alder, Others, LongName));
    // Lighting has no sub-categories, so its exhibitors are listed at once and the second picker
    // disappears.
    pick("Shade & Structures", "Lighting");
    EXPECT_THAT(listed(), ElementsAre(Featured, Cafe));
    EXPECT_TRUE(screen.lacks(AppConfig::exhSubCatPrompt));
    // The pattern covers both ExhCat and Exhibitor events. Neither choice of a main category adds
    // one that it matches; the banner and the sub-category do.
    EXPECT_THAT(events("Exh(ibitor|Cat)"),
                ElementsAre("ExhCatBannerClick: 6 - 1005", "Exhibitor Sub-Category Search: 61"));
}

TEST_F(ExhibitorLists, APreselectedSubCategoryStaysInForceWithItsOwnBanner)
{
    start();
    open(routes().exhibitorsByCategory("Categories", "Shade & Structures", "Pergolas & Gazebos"));
    EXPECT_THAT(clickBanner(), ElementsAre("61 7"));
    back();

    pick("Shade & Structures", "Water Features");
    EXPECT_TRUE(screen.lacks("banner"));
    // Nothing is chosen in the second picker here, yet the list of Pergolas & Gazebos returns: the
    // preselection is applied again when its category comes back.
    pick("Water Features", "Shade & Structures");
    EXPECT_THAT(listed(), ElementsAre(Featured, Alder, Others, LongName));
}

TEST_F(ExhibitorLists, ALateBannerShortensTheListUnlessTheChoiceHasChanged)
{
    start();
    // Set before the card opens, so that the banner of Lighting is still on its way when the
    // choice changes.
    server.setFault(Fault::Stall, DemoServer::Pictures);
    open(routes().exhibitorsByCategory("Categories", "Lighting", ""));
    pick("Lighting", "Water Features");
    server.release();
    waitForQuiet();
    EXPECT_EQ(screen.find("banner"), nullptr);
    // Without a banner the list reaches down to the window's edge; a late banner that was merely
    // hidden would still shorten it.
    EXPECT_EQ(rectOf("exhibitorRows").bottom(), screen.window().height());

    pick("Water Features", "Lighting");
    const QRectF banner = rectOf("banner");
    // The banner sits at the window's lower edge and the list ends where it begins. The tolerance
    // of 1 allows for rounding of the scaled picture.
    EXPECT_NEAR(banner.bottom(), screen.window().height(), 1);
    EXPECT_NEAR(rectOf("exhibitorRows").bottom(), banner.top(), 1);
}

TEST_F(ExhibitorLists, AnEmptyListingStillHasItsBannerWhichTwoFingersDoNotOpen)
{
    // Empties the category but leaves its banner in place.
    arrange("DELETE FROM ExhibitorCategories WHERE CategoryID = 40");
    start();
    open(routes().exhibitorListing("40", ListingType::Category, "Lighting"));
    EXPECT_THAT(listed(), ElementsAre("No Results"));

    // A pinch puts two fingers on the banner, and neither may count as a tap that opens the
    // exhibitor.
    screen.pinch(rectOf("banner").center(), 100, 120);
    EXPECT_EQ(topCard()->myPageTitle(), "Lighting");
    // A listing logs the banner and its exhibitor, 5 and 1003, where the category card logs the
    // category and the banner, such as 60 and 6.
    EXPECT_THAT(clickBanner(), ElementsAre("5 1003"));
    EXPECT_EQ(topCard()->myPageTitle(), Cafe);
}

TEST_F(ExhibitorLists, ASignInFromAListingWaitsForTheSynchronisation)
{
    start();
    open(routes().exhibitorListing("C", ListingType::Hall, "Hall"));
    server.setFault(Fault::Stall, "SQLiteDeviceDataPush");
    screen.tap(starOf(Alder));
    // Submits the form without waiting for the sign-in to finish, as the stalled download keeps it
    // from doing so.
    submitSignIn();
    ASSERT_TRUE(screen.shows("Downloading Updates..."));
    screen.settle();
    // The login card has to stay on top until the download ends; the listing must not reappear
    // with the planner still missing.
    EXPECT_EQ(topCard()->myPageTitle(), AppConfig::loginCardTitle);

    server.release();
    waitForQuiet();
    EXPECT_EQ(topCard()->myPageTitle(), "Hall");
}

TEST_F(ExhibitorListsTour, EveryList)
{
    start(Visitor::SignedIn);
    Routes& routes = services().routes;

    open(routes.exhibitorsByLetter("Alpha Search"));
    screen.tap(AppConfig::exhLetterPrompt);
    saveShot("exhibitors-letters");
    screen.tap("C");
    saveShot("exhibitors-by-letter");
    open(routes.exhibitorsByPavilion("Search by Pavilion", "Garden Innovations"));
    saveShot("exhibitors-by-pavilion");
    open(routes.featuredExhibitors("Featured Exhibitors"));
    saveShot("exhibitors-featured");

    open(routes.exhibitorsByCategory("Search by Category", "Shade & Structures", ""));
    // The banner is loaded from the server and changes the height of the list, so the shot waits
    // for it.
    ASSERT_TRUE(screen.shows("banner"));
    saveShot("exhibitors-category");
    open(routes.exhibitorsByCategory("Search by Category", "Shade & Structures", "Pergolas & Gazebos"));
    ASSERT_TRUE(screen.shows("banner"));
    saveShot("exhibitors-by-category");
    open(routes.exhibitorListing("40", ListingType::Category, "Lighting"));
    ASSERT_TRUE(screen.shows("banner"));
    saveShot("exhibitors-listing");
}
