-- The hand-written sessions and speakers, which docs/demo-show.md lists. Tests rely on these rows.

INSERT INTO Sessions (ScheduleID, SessionTitle, SessionDate, StartTime, EndTime, Type, TrackID, HallID,
                      SessionLocation, Cost, AllowAdd, HasSurvey, SurveyLink, Description) VALUES
    (501, 'Opening Keynote: The Garden as a Room',
     '2016-10-19 00:00:00', '2016-10-19 08:30:00', '2016-10-19 09:30:00',
     'Keynote', 1, 'B', 'Garden Stage', '$25, breakfast included', 1, 1, NULL,
     '<p>Walls, a ceiling, a hearth: the best gardens are planned like houses.</p>
      <p><b>Marisol Everbright</b> and her guests show how &ndash; and what it means for your business.</p>'),
    (502, 'Quiet Hour', '2016-10-21 00:00:00', '2016-10-21 08:00:00', '2016-10-21 09:00:00',
     NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL),
    (503, 'Lighting After Dark', '2016-10-20 00:00:00', '2016-10-20 18:30:00', '2016-10-20 20:00:00',
     'Workshop', 1, 'C', 'Outdoor Demonstration Yard', NULL, 1, 0, '{server}/pages/survey.html',
     '<p>Aim, dim and hide real fixtures in a real garden. Dress warmly.</p>'),
    (504, 'Everything You Always Wanted to Know About Permits, Setbacks & Inspections but Didn''t Dare Ask the City',
     '2016-10-20 00:00:00', '2016-10-20 11:30:00', '2016-10-20 12:45:00',
     'Panel Discussion', 5, 'C', 'Ember Theater', NULL, 1, 1, NULL,
     '<p>Three inspectors answer your questions, and take no names.</p>');

INSERT INTO Speakers (SpeakerID, SpeakerName, Title, Company, Photo, Bio) VALUES
    (1, 'Marisol Everbright', 'Principal', 'Everbright &amp; Daughters', 'marisol-everbright.jpg',
     '<p><b>Marisol Everbright</b> has designed four hundred gardens, none of them larger than a tennis court.</p>
      <p>She is the author of <i>Rooms Without Roofs</i>.</p>'),
    (2, 'Théo D''Arcangel', 'Lighting Designer', 'Café Lumière Lanterns', '{server}/pages/theo-darcangel.jpg',
     '<p>Th&eacute;o lit stages for ten years before he moved outdoors.</p>'),
    (3, 'Pat Plainfield', NULL, NULL, NULL, NULL);

INSERT INTO SessionSpeakers (ScheduleID, SpeakerID) VALUES (501, 1), (501, 2), (501, 3), (503, 2), (504, 1);

INSERT INTO SessionSponsors (ScheduleID, SponsorName, SponsorLogo) VALUES
    (501, 'Alder &amp; Ash Garden Rooms', 'alder-ash.png'), (501, 'Tandem Timber', ''),
    (503, 'Café Lumière Lanterns', 'cafe-lumiere.png'),
    (504, '5 Oaks Fire Bowls', 'five-oaks.png'), (504, 'Lost &amp; Found Salvage', 'missing-logo.png');

INSERT INTO SessionHandouts (ScheduleID, HandoutName, HandoutURL) VALUES
    (501, 'Session Notes', '{server}/handouts/notes.html'),
    (501, 'Site Visit Checklist (PDF)', '{server}/handouts/checklist.pdf');

INSERT INTO SurveyQuestions (QuestionID, ScheduleID, DisplayOrder, QuestionText, IsComment) VALUES
    (1, NULL, 1, 'How useful was this session to <b>your work</b>?', 0),
    (2, NULL, 2, 'How well did the speakers know their subject?', 0),
    (3, NULL, 3, 'How likely are you to recommend it to a colleague?', 0),
    (4, NULL, 4, 'What should we do differently next year?', 1),
    (5, 504, 1, 'How clear were the panel''s answers?', 0),
    (6, 504, 2, 'How ready do you feel for your next inspection?', 0);
