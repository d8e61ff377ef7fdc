-- The side menu, the card deck and the drill-down menus.

INSERT INTO MobilePages (MobilePageID, PageTitle, Type, BackgroundImage, DisplayOrder, IsCardDeck) VALUES
    ('Home', 'TOLV 2016', 'Drill', 'image1', 1, 1),
    ('ExhSearchLand', 'Exhibitors', 'Landing', 'image2', 2, 1),
    ('SessSearchLand', 'Education', 'Landing', 'image1', 3, 1),
    ('FloorPlan', 'Floor Plans', 'Landing', 'image2', 4, 1),
    ('VeltoLand', 'Velto Planner', 'Landing', 'image1', 5, 1),
    ('KeywordSearch', 'Search the Show', 'Landing', 'image2', 6, 1),
    ('Messages', 'Messages', 'Landing', 'image1', 7, 1),
    ('ShowInfo', 'Show Information', 'Drill', 'image2', 8, 1),
    ('About', 'About the Show', 'Text', 'image1', 9, 1),
    ('HelpOverlay', 'Help', 'Landing', NULL, 10, 0);

INSERT INTO MobilePages (ParentCardID, DisplayOrder, MobilePageID, PageTitle, Type) VALUES
    ('ExhSearchLand', 1, 'ExhCatSub', 'Search by Category', 'Landing'),
    ('ExhSearchLand', 2, 'ExhPavSub', 'Search by Pavilion', 'Landing'),
    ('ExhSearchLand', 3, 'ExhFeatSub', 'Featured Exhibitors', 'Landing'),
    ('ExhSearchLand', 4, 'ExhAlphaSub', 'Exhibitors A to Z', 'Landing'),
    ('SessSearchLand', 1, 'SessDateSearch', 'Search by Date', 'Landing'),
    ('SessSearchLand', 2, 'SessTrackSearch', 'Search by Track', 'Landing'),
    ('SessSearchLand', 3, 'SessTypeSearch', 'Search by Type', 'Landing'),
    ('SessSearchLand', 4, 'SessSpeakerSearch', 'Search by Speaker', 'Landing'),
    ('KeywordSearch', 1, 'KeywordFeatSub', 'Featured Exhibitors', 'Landing');

-- Entries that lead to another card.
INSERT INTO MobileDrillItems
    (MobilePageID, DisplayOrder, Display, Type, LinkCardID, LinkTargetID, LinkName, Image, ImageSize) VALUES
    ('Home', 1, 'Show Highlights', 'Drill', 'Highlights', NULL, NULL, 'highlights-pergola.jpg', '1080x512'),
    ('Home', 2, 'Find Exhibitors', 'Card', 'ExhSearchLand', NULL, NULL, 'exhibitors-parasol.jpg', '1080x256'),
    ('Home', 3, 'Education Sessions', 'Card', 'SessSearchLand', NULL, NULL, 'education-lantern.jpg', '1080x256'),
    ('Home', 4, 'Find Your Way', 'Card', 'FloorPlan', NULL, NULL, 'halls-fountain.jpg', '1080x256'),
    ('Home', 5, 'Opening Keynote', 'ConfDetailSub', NULL, '501', 'Opening Keynote: The Garden as a Room',
     'keynote-fire.jpg', '1080x256'),
    ('Home', 6, 'Our Lead Sponsor', 'ExhDetailSub', NULL, '1001', 'Alder & Ash Garden Rooms',
     'sponsor-planter.jpg', '1080x256'),

    ('Highlights', 1, 'Featured Exhibitors', 'SubCard', 'ExhFeatSub', NULL, NULL, 'featured-grill.jpg', '1080x256'),
    ('Highlights', 2, 'Pergolas & Gazebos', 'SubCard', 'ExhCatSub', 'Shade & Structures|Pergolas & Gazebos',
     'Pergolas & Gazebos', 'shade-pergola.jpg', '1080x256'),
    ('Highlights', 3, 'Garden Innovations', 'SubCard', 'ExhPavSub', 'Garden Innovations', 'Pavilions',
     'innovations-planter.jpg', '1080x256'),
    ('Highlights', 4, 'Visit the Show Garden', 'Hall', 'B', '1001', NULL, 'garden-chair.jpg', '1080x256'),
    ('Highlights', 5, 'More to Explore', 'Drill', 'Explore', NULL, NULL, NULL, NULL),

    ('Explore', 1, 'Exhibitors A to Z', 'SubCard', 'ExhAlphaSub', NULL, 'Exhibitors A to Z', NULL, NULL),
    ('Explore', 2, 'Lighting', 'SubCard', 'ExhCatSub', 'Lighting', 'Lighting', NULL, NULL),
    ('Explore', 3, 'Café Lumière', 'ExhDetailSub', NULL, '1003', 'Café Lumière Lanterns', NULL, NULL),
    ('Explore', 4, 'Education Picks', 'Drill', 'Picks', NULL, NULL, NULL, NULL),

    ('Picks', 1, 'Thursday''s Sessions', 'SubCard', 'ConfDateSub', 'Thursday, Oct 20', 'Sessions by Date', NULL, NULL),
    ('Picks', 2, 'The Design Track', 'SubCard', 'ConfTrackSub', 'Design', 'Sessions by Track', NULL, NULL),
    ('Picks', 3, 'Hands-On Workshops', 'SubCard', 'ConfTypeSub', 'Workshop', 'Sessions by Type', NULL, NULL),
    ('Picks', 4, 'Hear Marisol Everbright', 'SubCard', 'ConfSpeakerSub', 'Marisol Everbright',
     'Sessions by Speaker', NULL, NULL),
    ('Picks', 5, 'Lighting After Dark', 'ConfDetailSub', NULL, '503', 'Lighting After Dark', NULL, NULL),

    ('ShowInfo', 3, 'Visitor Services', 'Drill', 'Services', NULL, NULL, NULL, NULL),
    ('ShowInfo', 4, 'Wi-Fi', 'SubCard', 'Text', 'Services', 'Wi-Fi & Charging', NULL, NULL),
    ('ShowInfo', 5, 'Find the Garden Stage', 'Hall', 'B', 'Garden Stage', NULL, NULL, NULL),
    ('ShowInfo', 6, 'Find the Ember Theater', 'Hall', 'C', 'Ember Theater', NULL, NULL, NULL),
    ('ShowInfo', 7, 'Plan Your Visits', 'Card', 'VeltoExhEmpty', NULL, NULL, NULL, NULL),
    ('ShowInfo', 8, 'Plan Your Sessions', 'Card', 'VeltoConfEmpty', NULL, NULL, NULL, NULL);

-- Entries that bring their own content.
INSERT INTO MobileDrillItems (MobilePageID, DisplayOrder, Display, Type, Content) VALUES
    ('ShowInfo', 1, 'Show Hours', 'Text',
     '<h2>Exhibit halls</h2>
      <p>Wednesday, October 19: 9 AM &ndash; 5 PM<br>Thursday, October 20: 9 AM &ndash; 5 PM<br>
      Friday, October 21: 9 AM &ndash; 3 PM</p>
      <h2>Education</h2><p>Sessions begin at 8:30 AM on all three days.</p>'),
    ('ShowInfo', 2, 'Travel & Hotels', 'Web', '{server}/pages/travel.html'),
    ('Services', 1, 'Wi-Fi & Charging', 'Text',
     '<p>Join the free network <b>TOLV-Guest</b>. Charging tables stand in both lounges.</p>
      <p>This guide works without a connection, and catches up when it finds one.</p>'),
    ('Services', 2, 'First Aid', 'Text', '<p>A nurse is on duty to the right of each hall''s entrance.</p>'),
    ('Services', 3, 'Where to Eat', 'Web', '{server}/pages/dining.html');

INSERT INTO MobileDrillItems (MobilePageID, DisplayOrder, Display, Type, Content, Image, Content2) VALUES
    ('About', 1, 'About the Show', 'Text',
     '<p><b>Tools and materials for the makers of outdoor living.</b></p>
      <p>For three days each October, the people who design and build decks, patios and gardens meet the people
      who supply them.</p>',
     'about-fire.jpg',
     '<p>This year brings <b>600 exhibitors</b> in two halls, and <b>120 sessions</b> in five tracks.</p>
      <p>October 19&ndash;21, 2016<br>Larchmere Convention Center</p>');

-- The web view would set these texts in its serif face.
UPDATE ShowNews SET NewsContent = '<div style="font-family: Lato, sans-serif">' || NewsContent || '</div>';
UPDATE MobileDrillItems SET Content = '<div style="font-family: Lato, sans-serif">' || Content || '</div>'
WHERE Type = 'Text' AND MobilePageID <> 'About';
