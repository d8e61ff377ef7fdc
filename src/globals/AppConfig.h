#pragma once

#include <QDir>
#include <QList>
#include <QString>

#include <cstdint>

/// The settings that make one build the guide of one show.
namespace AppConfig {

inline const QString ShowID = "tolv16";

/// The divisor from booth coordinates to floor-plan units; start-up changes it for a metric show.
inline int UnitScaleFactor = 12;
inline constexpr int MetricUnitScaleFactor = 100;

inline constexpr bool HasOverview = false;
inline constexpr bool Uses24HourTime = false;
/// Logos and some feature pictures are fetched under their "@2x" names.
inline constexpr bool V7Show = true;
inline constexpr bool SimulateMultitouch = true;

// The operator's accounts and addresses; their values come from cmake/Settings.cmake.
extern const QString OneSignalId;
extern const QString GCMProjectNumber;
extern const QString GATrackingID;
extern const QString productionServerURL;
extern const QString stagingServerURL;
extern const QString loginHelpURL;
extern const QString docViewerURL;

// The share directories by which the two servers know the show's files.
inline const QString productionShareDir = "//rozaz/ROZAZ_F/Production/zel_shared/";
inline const QString stagingShareDir = "//rozaz/ROZAZ_F/Staging/zel_shared/";

inline const QString productionDatabase = "zeldata_prod.db";
inline const QString stagingDatabase = "zeldata_stage.db";

/// The production database in the package makes it a production package.
bool isProduction(const QDir& package);
/// \a address with the build's staging server replaced by \a server; an address elsewhere stays as it is.
QString onStagingServer(const QString& address, const QString& server);

// Colours, as 24-bit RGB.
inline constexpr std::uint32_t SubCardBGColor = 0x006680;
inline constexpr std::uint32_t SideMenuBGColor = 0x003A56;
inline constexpr std::uint32_t LoginErrorColor = 0x45E3F8;
inline constexpr std::uint32_t ShowroomLinkColor = 0x38719E;
inline constexpr std::uint32_t ListAccessoryTextColor = 0x003A56;
inline constexpr std::uint32_t AccordionTextColor = 0x34393E;

inline const QString FeaturedExhHeader = "FEATURED EXHIBITORS";
inline const QString ExhHeader = "EXHIBITORS";
inline const QString FeaturedExh = "Featured Exhibitors";
inline const QString keywordSearchPrompt = "Search the TOLV Show by Keyword";
inline const QString exhSearchPrompt = "Search by Exhibitor / Supplier Name";
inline const QString exhCatPrompt = "Select a Category";
inline const QString exhSubCatPrompt = "Select a Sub Category";
inline const QString exhPavPrompt = "Select a Pavilion";
inline const QString exhLetterPrompt = "Select a Letter";
inline const QString exhCardProductCategory = "Product Categories";
inline const QString exhCardShowSpecials = "Show Specials";
inline const QString exhCardGuestAppearances = "Guest Appearances";
inline const QString exhCardTradeNames = "Trade Names";
inline const QString exhCardExhibitorProducts = "Exhibitor Products";
inline const QString confSearchPrompt = "Search by Education Session Title";
inline const QString confSpeakerPrompt = "Select a Speaker";
inline const QString confTypePrompt = "Select a Type";
inline const QString confTrackPrompt = "Select a Track";
inline const QString loginCardTitle = "Log In/Sign Up";
inline const QString plannerLanguage = "Velto Planner";
inline const QString facilityOverviewVerbage = "Facility Overview";
inline const QString loginWelcome = "Welcome to the 2016 TOLV Show!";
inline const QString loginInvitation =
    "Please log into the TOLV Velto Planner to plan your Show experience and access any saved changes, "
    "or select the blue \"Skip for Now\" button below.";

struct HallPicture
{
    QString hallID;
    QString imageName;
};

/// The hall pictures in the package. The first one in storage marks that they have been copied.
inline const QList<HallPicture> imageLocationArray{{"B", "B.png"}, {"C", "C.png"}, {"OO", "OO.png"}};

struct DateOption
{
    QString sessionDateStr;
    QString scheduledate;
};

/// The show days, after one entry that stands for all of them.
inline const QList<DateOption> DateOptions{
    {"View All", ""},
    {"Wednesday, October 19, 2016", "2016-10-19 00:00:00"},
    {"Thursday, October 20, 2016", "2016-10-20 00:00:00"},
    {"Friday, October 21, 2016", "2016-10-21 00:00:00"},
};

} // namespace AppConfig
