-- The show database. The statements that read and write it are in commands/.
--
-- The show server changes these tables row by row. It names a row by one column and may leave columns out
-- of an INSERT, in any order of tables. So show data has keys of one column, every other column is
-- optional, and references between tables are not enforced.
--
-- Flags are 1 or 0. Times are "yyyy-MM-dd HH:mm:ss"; a day is its midnight.

-- The guide's own bookkeeping ---------------------------------------------------------------------------

CREATE TABLE MobileCommands (
    CommandID    INTEGER PRIMARY KEY,
    FunctionName TEXT,
    Command      TEXT
);

-- Holds one row.
CREATE TABLE MobileConfig (
    ConfigID        INTEGER PRIMARY KEY,
    AppDataSyncDate TEXT, -- the date of the show data; only the server moves it
    DeviceID        TEXT,
    Measuretype     TEXT  -- containing "metric" for metric floor plans
);

-- Its rows go to the server with all their columns, so it has no key.
CREATE TABLE ActivityLog (
    ShowID      TEXT,
    DeviceID    TEXT,
    UserAction  TEXT,
    UserAgent   TEXT,
    ActionValue TEXT,
    AltValue    TEXT,
    RegID       TEXT,
    ActionDate  TEXT
);

-- Where an earlier build kept its stored calls. The guide now keeps them in a file of their own, and moves
-- those that it finds here into it at the start.
CREATE TABLE RemotingQueue (
    FunctionCall       TEXT,
    FunctionParameters TEXT, -- the arguments joined by "|"
    DateInserted       TEXT
);

-- The first row is the signed-in visitor. An index could change which row comes first.
CREATE TABLE RegisteredUsers (
    RegID           TEXT,
    fullname        TEXT,
    FName           TEXT,
    LName           TEXT,
    email           TEXT,
    Company         TEXT,
    City            TEXT,
    State           TEXT,
    Country         TEXT,
    AllowExhContact INTEGER
);

-- For the commands that mark planner entries without being given a registration identifier.
CREATE VIEW Visitor AS SELECT RegID FROM RegisteredUsers ORDER BY rowid LIMIT 1;

CREATE TABLE RecentSearches (
    SearchText TEXT,
    SearchType TEXT -- "Exhibitors" or "Sessions"
);

-- Navigation, menus and news ----------------------------------------------------------------------------

-- A page without a parent is an entry of the side menu; one with a parent is listed on that landing card.
CREATE TABLE MobilePages (
    MobilePageID    TEXT PRIMARY KEY,
    ParentCardID    TEXT,
    PageTitle       TEXT,
    Type            TEXT, -- "Landing", "Drill" or "Text"
    BackgroundImage TEXT, -- the card's texture, without its "bg-card-"
    DisplayOrder    INTEGER,
    IsCardDeck      INTEGER DEFAULT 0
);

-- The items of the drill-down menus, and the one item that is the content of a text page.
CREATE TABLE MobileDrillItems (
    DrillItemID     INTEGER PRIMARY KEY,
    MobilePageID    TEXT,
    DisplayOrder    INTEGER,
    Display         TEXT,
    Type            TEXT,
    Content         TEXT,
    Content2        TEXT,
    BackgroundImage TEXT,
    Image           TEXT,
    ImageSize       TEXT, -- "1080x512" or "1080x256"
    LinkCardID      TEXT,
    LinkTargetID    TEXT,
    LinkName        TEXT
);
CREATE INDEX DrillItemsByPage ON MobileDrillItems (MobilePageID, DisplayOrder);

-- Its times are US Eastern. A message without an end stays current.
CREATE TABLE ShowNews (
    NewsID        INTEGER PRIMARY KEY,
    NewsTitle     TEXT,
    NewsContent   TEXT,
    NewsStartDate TEXT,
    NewsEndDate   TEXT
);

-- Halls and booths --------------------------------------------------------------------------------------

-- The hall "OO" is the facility overview, which no list shows.
CREATE TABLE Halls (
    HallID             TEXT PRIMARY KEY,
    display            TEXT,
    DisplayOrder       INTEGER,
    HallScale          NUMERIC DEFAULT 100, -- percent
    IconScale          NUMERIC DEFAULT 100, -- percent
    HallBackgroundDate TEXT                 -- the date of the hall picture on the device
);

-- The objects of the floor plans.
CREATE TABLE Builder (
    BuilderID    INTEGER PRIMARY KEY,
    HallID       TEXT,
    Booth        TEXT,
    BoothDisplay TEXT,                 -- the label, where it is not the identifier
    ObjectType   TEXT DEFAULT 'booth', -- "booth" and "room" are drawn
    StartXY      TEXT,                 -- "x,y"
    Points       TEXT,                 -- "x,y|x,y|..."
    Rotate       NUMERIC DEFAULT 0,
    UNIQUE (HallID, Booth)
);

CREATE TABLE Pavilions (
    PavID   INTEGER PRIMARY KEY,
    Display TEXT COLLATE NOCASE
);

CREATE TABLE Divisions (
    DivisionID INTEGER PRIMARY KEY,
    Display    TEXT COLLATE NOCASE
);

-- Exhibitors --------------------------------------------------------------------------------------------

CREATE TABLE Exhibitors (
    ExhID       TEXT PRIMARY KEY,
    ExhName     TEXT,
    SortName    TEXT COLLATE NOCASE, -- the name without accents, by which it is sorted and also found
    Alpha       TEXT,                -- the capital or digit under which it is listed
    Slotted     INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0, -- a featured exhibitor
    Logo        TEXT,
    Address1    TEXT,
    Address2    TEXT,
    Address3    TEXT,
    City        TEXT,
    State       TEXT,
    Zip         TEXT,
    Country     TEXT,
    Phone       TEXT,
    Fax         TEXT,
    url         TEXT,
    Facebook    TEXT,
    Twitter     TEXT,
    LinkedIn    TEXT,
    Description TEXT
);
-- Holds all that a list shows, in list order: a search neither sorts nor reads the wide rows.
CREATE INDEX ExhibitorsAsListed ON Exhibitors (Slotted DESC, SortName, ExhName, ExhID, Alpha);
CREATE INDEX ExhibitorsByAlpha ON Exhibitors (Alpha);

-- An exhibitor that arrives, or is renamed, with a name alone still takes its place in the lists.
CREATE TRIGGER FileNewExhibitor AFTER INSERT ON Exhibitors
WHEN NEW.SortName IS NULL OR NEW.Alpha IS NULL
BEGIN
    UPDATE Exhibitors
    SET SortName = coalesce(SortName, ExhName),
        Alpha = coalesce(Alpha, upper(substr(coalesce(SortName, ExhName), 1, 1)))
    WHERE rowid = NEW.rowid;
END;

CREATE TRIGGER FileRenamedExhibitor AFTER UPDATE OF ExhName ON Exhibitors
WHEN NEW.ExhName IS NOT OLD.ExhName AND NEW.SortName IS OLD.SortName
BEGIN
    UPDATE Exhibitors
    SET SortName = ExhName, Alpha = iif(Alpha IS OLD.Alpha, upper(substr(ExhName, 1, 1)), Alpha)
    WHERE rowid = NEW.rowid;
END;

-- An exhibitor may have several booths, and a booth several exhibitors.
CREATE TABLE ExhibitorBooths (
    ExhBoothID INTEGER PRIMARY KEY,
    ExhID      TEXT,
    HallID     TEXT,
    Booth      TEXT,
    PavID      INTEGER
);
CREATE INDEX BoothsByExhibitor ON ExhibitorBooths (ExhID, HallID, Booth);
CREATE INDEX BoothsByHall ON ExhibitorBooths (HallID, Booth, ExhID);
CREATE INDEX BoothsByPavilion ON ExhibitorBooths (PavID, ExhID);

CREATE VIEW LabelledBooths AS
SELECT x.ExhID, x.HallID, x.Booth, x.PavID, coalesce(b.BoothDisplay, x.Booth) AS Label
FROM ExhibitorBooths x
LEFT JOIN Builder b ON b.HallID = x.HallID AND b.Booth = x.Booth;

-- Product categories, on two levels: a main category has no parent.
CREATE TABLE Categories (
    CategoryID INTEGER PRIMARY KEY,
    ParentID   INTEGER,
    Display    TEXT COLLATE NOCASE
);
CREATE INDEX CategoriesByParent ON Categories (ParentID);

CREATE TABLE ExhibitorCategories (
    ExhCategoryID INTEGER PRIMARY KEY,
    ExhID         TEXT,
    CategoryID    INTEGER
);
CREATE INDEX CategoriesByExhibitor ON ExhibitorCategories (ExhID, CategoryID);
CREATE INDEX ExhibitorsByCategory ON ExhibitorCategories (CategoryID, ExhID);

CREATE TABLE ShowSpecials (
    SpecialID INTEGER PRIMARY KEY,
    ExhID     TEXT,
    Title     TEXT
);
CREATE INDEX SpecialsByExhibitor ON ShowSpecials (ExhID);

CREATE TABLE GuestAppearances (
    GuestID INTEGER PRIMARY KEY,
    ExhID   TEXT,
    Guest   TEXT
);
CREATE INDEX GuestsByExhibitor ON GuestAppearances (ExhID);

CREATE TABLE TradeNames (
    TradeNameID INTEGER PRIMARY KEY,
    ExhID       TEXT,
    TradeName   TEXT COLLATE NOCASE
);
CREATE INDEX TradeNamesByExhibitor ON TradeNames (ExhID);

CREATE TABLE Products (
    ProductID   INTEGER PRIMARY KEY,
    ExhID       TEXT,
    ProductName TEXT COLLATE NOCASE
);
CREATE INDEX ProductsByExhibitor ON Products (ExhID);

CREATE TABLE ShowFeatures (
    FeatureID    INTEGER PRIMARY KEY,
    ExhID        TEXT,
    DisplayOrder INTEGER,
    FeatureType  INTEGER DEFAULT 1, -- 6 is a video, anything else a picture
    MediaFile    TEXT,
    FeatureTitle TEXT COLLATE NOCASE,
    FeatureText  TEXT
);
CREATE INDEX FeaturesByExhibitor ON ShowFeatures (ExhID, DisplayOrder);

CREATE TABLE Banners (
    BannerID   INTEGER PRIMARY KEY,
    BannerType INTEGER DEFAULT 1, -- 1 rotates under the deck, 2 heads a category, 10 a hall
    Exhid      TEXT,
    MediaFile  TEXT DEFAULT 'none',
    BannerHref TEXT,              -- null where a tap opens the exhibitor
    Placement  INTEGER,           -- the position in the rotation
    CategoryID INTEGER,
    HallID     TEXT,
    Booth      TEXT,
    App        INTEGER DEFAULT 1,
    AppSponsor INTEGER DEFAULT 0
);

-- The education programme -------------------------------------------------------------------------------

CREATE TABLE Tracks (
    TrackID    INTEGER PRIMARY KEY,
    TrackTitle TEXT COLLATE NOCASE
);

CREATE TABLE Sessions (
    ScheduleID      INTEGER PRIMARY KEY,
    SessionTitle    TEXT COLLATE NOCASE,
    SessionDate     TEXT,
    StartTime       TEXT,
    EndTime         TEXT,
    Type            TEXT COLLATE NOCASE,
    TrackID         INTEGER,
    HallID          TEXT,
    SessionLocation TEXT, -- also the room's Booth, if it is on the hall's plan
    Cost            TEXT,
    AllowAdd        INTEGER DEFAULT 1,
    HasSurvey       INTEGER DEFAULT 0,
    SurveyLink      TEXT, -- null where the survey is answered in the guide
    Description     TEXT
);
CREATE INDEX SessionsAsListed ON Sessions (SessionDate, StartTime, SessionTitle, EndTime);

CREATE TABLE Speakers (
    SpeakerID   INTEGER PRIMARY KEY,
    SpeakerName TEXT COLLATE NOCASE,
    Title       TEXT,
    Company     TEXT,
    Photo       TEXT, -- a web address, or a file in the server's speakers folder
    Bio         TEXT
);

CREATE TABLE SessionSpeakers (
    SessionSpeakerID INTEGER PRIMARY KEY,
    ScheduleID       INTEGER,
    SpeakerID        INTEGER
);
CREATE INDEX SpeakersBySession ON SessionSpeakers (ScheduleID);
CREATE INDEX SessionsBySpeaker ON SessionSpeakers (SpeakerID, ScheduleID);

CREATE TABLE SessionSponsors (
    SponsorID   INTEGER PRIMARY KEY,
    ScheduleID  INTEGER,
    SponsorName TEXT,
    SponsorLogo TEXT
);
CREATE INDEX SponsorsBySession ON SessionSponsors (ScheduleID);

CREATE TABLE SessionHandouts (
    HandoutID   INTEGER PRIMARY KEY,
    ScheduleID  INTEGER,
    HandoutName TEXT,
    HandoutURL  TEXT
);
CREATE INDEX HandoutsBySession ON SessionHandouts (ScheduleID);

-- A session with no questions of its own is asked those that name no session.
CREATE TABLE SurveyQuestions (
    QuestionID   INTEGER PRIMARY KEY,
    ScheduleID   INTEGER,
    DisplayOrder INTEGER,
    QuestionText TEXT,
    IsComment    INTEGER DEFAULT 0 -- answered in words, not on the scale
);
CREATE INDEX QuestionsBySession ON SurveyQuestions (ScheduleID, DisplayOrder);

CREATE TABLE SessionSurveyResponses (
    ResponseID    INTEGER PRIMARY KEY,
    RegID         TEXT,
    ScheduleID    INTEGER,
    QuestionID    INTEGER,
    AnswerDisplay BLOB -- no affinity: a scale value stays a number, a comment a text
);
CREATE INDEX ResponsesByVisitor ON SessionSurveyResponses (RegID, ScheduleID);

-- The planner -------------------------------------------------------------------------------------------
--
-- The server sends back the entries that the device made. Such an INSERT adds no second row: it sets the
-- columns that it gives and leaves the others.

CREATE TABLE MyExhibitors (
    RegID      TEXT,
    ExhID      TEXT,
    Notes      TEXT,
    HasVisited INTEGER,
    UNIQUE (RegID, ExhID)
);

CREATE TRIGGER MergeMyExhibitor BEFORE INSERT ON MyExhibitors
WHEN EXISTS (SELECT 1 FROM MyExhibitors WHERE RegID = NEW.RegID AND ExhID = NEW.ExhID)
BEGIN
    UPDATE MyExhibitors
    SET Notes = coalesce(NEW.Notes, Notes), HasVisited = coalesce(NEW.HasVisited, HasVisited)
    WHERE RegID = NEW.RegID AND ExhID = NEW.ExhID;
    SELECT RAISE(IGNORE);
END;

CREATE TABLE MySessions (
    RegID      TEXT,
    ScheduleID INTEGER,
    UNIQUE (RegID, ScheduleID) ON CONFLICT IGNORE
);

-- Appointments with exhibitors. Only the server makes them.
CREATE TABLE UserMeetings (
    MeetingID INTEGER PRIMARY KEY ON CONFLICT REPLACE,
    RegID     TEXT,
    ExhID     TEXT,
    StartTime TEXT,
    EndTime   TEXT
);

-- Personal events, under the identifiers that the server gave them.
CREATE TABLE UserEvents (
    EventID     TEXT PRIMARY KEY,
    RegID       TEXT,
    Subject     TEXT,
    EventDate   TEXT,
    StartTime   TEXT,
    EndTime     TEXT,
    Description TEXT
);

CREATE TRIGGER MergeUserEvent BEFORE INSERT ON UserEvents
WHEN EXISTS (SELECT 1 FROM UserEvents WHERE EventID = NEW.EventID)
BEGIN
    UPDATE UserEvents
    SET RegID = coalesce(NEW.RegID, RegID),
        Subject = coalesce(NEW.Subject, Subject),
        EventDate = coalesce(NEW.EventDate, EventDate),
        StartTime = coalesce(NEW.StartTime, StartTime),
        EndTime = coalesce(NEW.EndTime, EndTime),
        Description = coalesce(NEW.Description, Description)
    WHERE EventID = NEW.EventID;
    SELECT RAISE(IGNORE);
END;
