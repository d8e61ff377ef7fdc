-- The show's frame: the overview, the ways of grouping things, and the news.

INSERT INTO MobileConfig (AppDataSyncDate, DeviceID, Measuretype) VALUES ('2016-10-01 00:00:00', '', 'imperial');

INSERT INTO Halls (HallID, display, HallBackgroundDate) VALUES ('OO', 'Facility Overview', '2016-10-01 00:00:00');

INSERT INTO Pavilions (PavID, Display) VALUES
    (1, 'Garden Innovations'), (2, 'First-Time Exhibitors'), (3, 'Green Building'), (4, 'International'),
    (5, 'Artisans'' Row');

INSERT INTO Divisions (DivisionID, Display) VALUES
    (1, 'Garden & Landscape'), (2, 'Hearth & Patio'), (3, 'Building Products'), (4, 'Trade Services');

-- Each main category has its lists in words/companies.txt.
INSERT INTO Categories (CategoryID, ParentID, Display) VALUES
    (10, NULL, 'Decking & Railing'),
        (11, 10, 'Composite Decking'), (12, 10, 'Hardwood & Cedar'), (13, 10, 'Railing'), (14, 10, 'Fasteners'),
    (20, NULL, 'Fire & Outdoor Kitchens'),
        (21, 20, 'Fire Pits'), (22, 20, 'Grills & Ovens'), (23, 20, 'Patio Heaters'),
    (30, NULL, 'Furniture & Textiles'),
        (31, 30, 'Garden Furniture'), (32, 30, 'Cushions & Rugs'), (33, 30, 'Hammocks & Swings'),
    (40, NULL, 'Lighting'),
    (50, NULL, 'Planting & Irrigation'),
        (51, 50, 'Planters'), (52, 50, 'Irrigation'), (53, 50, 'Living Walls'),
    (60, NULL, 'Shade & Structures'),
        (61, 60, 'Pergolas & Gazebos'), (62, 60, 'Awnings & Sails'), (63, 60, 'Parasols'),
    (70, NULL, 'Stone & Paving'),
        (71, 70, 'Natural Stone'), (72, 70, 'Pavers'), (73, 70, 'Retaining Walls'),
    (80, NULL, 'Tools & Business Services'),
        (81, 80, 'Power Tools'), (82, 80, 'Design Software'), (83, 80, 'Trucks & Trailers'),
    (90, NULL, 'Water Features');

-- Each track has its topics in words/sessions.txt.
INSERT INTO Tracks (TrackID, TrackTitle) VALUES
    (1, 'Design'), (2, 'Business & Marketing'), (3, 'Installation & Craft'), (4, 'Sustainability'),
    (5, 'Codes & Safety');

-- Four messages are current whenever the guide is run; one is over and one never due.
INSERT INTO ShowNews (NewsID, NewsTitle, NewsStartDate, NewsEndDate, NewsContent) VALUES
    (1, 'Welcome to the TOLV Show', '2016-10-17 09:00:00', NULL,
     '<h2>Welcome!</h2><p>Six hundred exhibitors and three days of sessions are waiting for you. Log in to the
      <b>Velto Planner</b> to keep the ones that you don''t want to miss.</p>'),
    (2, 'Badge pick-up opens early', '2016-10-18 15:30:00', NULL,
     '<p>Registration opens at <b>7:00 AM</b> on Wednesday. Bring your confirmation and beat the line.</p>'),
    (3, 'Shuttle stop has moved', '2016-10-19 08:15:00', NULL,
     '<p>Shuttles now leave from the east side of the main entrance.
      See <a href="{server}/pages/travel.html">Travel &amp; Hotels</a>.</p>'),
    (4, 'Golden Trowel finalists announced: see all twelve gardens & cast your vote', '2016-10-19 13:00:00',
     '2999-12-31 23:59:59',
     '<p>The finalists are on show in the Grand Concourse. Voting closes on Thursday at 4:00&nbsp;PM.</p>'),
    (5, 'Early-bird rates end Friday', '2016-08-01 09:00:00', '2016-08-05 23:59:59',
     '<p>Register this week and save $50.</p>'),
    (6, 'Thank you for coming', '2999-01-01 09:00:00', NULL, '<p>We hope to see you again next year.</p>');
