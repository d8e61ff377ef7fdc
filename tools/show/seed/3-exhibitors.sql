-- The hand-written exhibitors, which docs/demo-show.md lists, and the banners. Tests rely on these rows.

INSERT INTO Exhibitors (ExhID, ExhName, Slotted, Logo, Address1, Address2, Address3, City, State, Zip, Country,
                        Phone, Fax, url, Facebook, Twitter, LinkedIn, Description) VALUES
    ('1001', 'Alder & Ash Garden Rooms', 1, 'alder-ash.png', '18 Sawyer''s Lane', 'Building C', 'Suite 200',
     'Fernhollow', 'OR', '97999', 'USA', '(541) 555-0142', '(541) 555-0143', 'www.alder-ash.example',
     'https://friends.example/alderash', 'https://posts.example/alderash', 'http://careers.example/alderash',
     '<p><b>Alder &amp; Ash</b> builds pergolas, pavilions and garden rooms from timber that we fell, dry and join '
     || 'ourselves.</p><p>Walk through our show garden &mdash; caf&eacute; included &mdash; and see a '
     || '&ldquo;Solstice&rdquo; go up in under an hour.</p>');

INSERT INTO Exhibitors (ExhID, ExhName, SortName, Slotted, Logo, City, State, Phone, url, Description) VALUES
    ('1002', 'Bare Root Supply', NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
    ('1003', 'Café Lumière Lanterns', 'Cafe Lumiere Lanterns', 1, 'cafe-lumiere.png', 'Port Sorrel', 'QC',
     '(819) 555-0117', 'https://cafe-lumiere.example', '<p>Hand-blown lanterns for terraces and courtyards.</p>'),
    ('1004', 'O''Harrow''s Stone & Slate', NULL, 0, NULL, 'Marlwick', 'VT', '(802) 555-0164', NULL,
     '<p>Four generations in one quarry.</p>'),
    ('1005', 'The Intercontinental Association of Pergola, Pavilion, Arbor and Garden Structure Manufacturers',
     'Intercontinental Association of Pergola, Pavilion, Arbor and Garden Structure Manufacturers', 0, NULL,
     'Gablestead', 'CO', NULL, 'www.structure-makers.example', '<p>Standards and training for the trade.</p>'),
    ('1006', '5 Oaks Fire Bowls', NULL, 0, 'five-oaks.png', 'Cinderlea', 'TX', '(903) 555-0155', NULL,
     '<p>Spun from quarter-inch steel, and left to weather.</p>'),
    ('1007', 'Tandem Tile', NULL, 0, NULL, 'Kiln Falls', 'NC', NULL, NULL, '<p>Frost-proof tile.</p>'),
    ('1008', 'Tandem Timber', NULL, 0, NULL, 'Kiln Falls', 'NC', NULL, NULL, '<p>Reclaimed beams.</p>'),
    ('1009', 'Tandem Turf', NULL, 0, NULL, 'Kiln Falls', 'NC', NULL, NULL, '<p>Lawns that need no mower.</p>'),
    ('1010', 'Étincelle Outdoor Kitchens', 'Etincelle Outdoor Kitchens', 1, 'etincelle.png', 'Inglemere', 'AZ',
     '(602) 555-0129', 'www.etincelle.example', '<p>Complete kitchens, delivered on one pallet.</p>'),
    ('1011', 'Lost & Found Salvage', NULL, 0, 'missing-logo.png', 'Nettlewold', 'GA', NULL, NULL,
     '<p>Old gates, troughs and flagstones.</p>');

UPDATE Exhibitors SET Address1 = Streets.column2, Zip = Streets.column3
FROM (VALUES
    ('1003', '7 Rue des Verriers', 'J9Z 9Z9'), ('1004', '1 Quarry Road', '05999'),
    ('1005', '400 Trellis Avenue', '80999'), ('1006', '55 Foundry Street', '75999'),
    ('1007', '20 Mill Race Way', '28999'), ('1008', '22 Mill Race Way', '28999'),
    ('1009', '24 Mill Race Way', '28999'), ('1010', '910 Ember Drive', '85999'),
    ('1011', '3 Old Depot Lane', '30999')) AS Streets
WHERE ExhID = Streets.column1;

-- The first ten booths of each hall are kept for these exhibitors.
INSERT INTO ExhibitorBooths (ExhID, HallID, Booth, PavID) VALUES
    ('1001', 'B', '1001', 1), ('1001', 'C', '3002', NULL), ('1001', 'B', 'Garden Stage', NULL),
    ('1003', 'B', '1008', NULL), ('1004', 'B', '1006', 1), ('1005', 'B', '1010', NULL),
    ('1006', 'B', '1009', NULL), ('1007', 'B', '1002', 1), ('1008', 'B', '1002', 1), ('1009', 'B', '1002', 1),
    ('1010', 'C', '3001', NULL), ('1011', 'B', '1003', 1);

INSERT INTO ExhibitorCategories (ExhID, CategoryID) VALUES
    ('1001', 61), ('1001', 31), ('1001', 12), ('1003', 40), ('1004', 71), ('1005', 61), ('1006', 21),
    ('1010', 22);

INSERT INTO ShowSpecials (ExhID, Title) VALUES
    ('1001', '15% off every garden room ordered at the show'), ('1001', 'Free freight &amp; installation training');

INSERT INTO GuestAppearances (ExhID, Guest) VALUES
    ('1001', 'Marisol Everbright signs her book &ndash; Wednesday at 11 AM');

INSERT INTO TradeNames (ExhID, TradeName) VALUES ('1001', 'GardenFrame™'), ('1001', 'Solstice®');

INSERT INTO Products (ExhID, ProductName) VALUES
    ('1001', 'Solstice Louvered Pergola'), ('1001', 'Equinox Garden Studio'), ('1001', 'Cedar Privacy Screen');

-- The build makes tour.mp4 from solstice-pergola.jpg.
INSERT INTO ShowFeatures (ExhID, DisplayOrder, FeatureType, MediaFile, FeatureTitle, FeatureText) VALUES
    ('1001', 1, 1, 'solstice-pergola.jpg', 'The Solstice Pergola',
     'Louvers that close at the <b>first drop of rain</b> &mdash; and open again by themselves.'),
    ('1001', 2, 6, 'tour.mp4', 'A Tour of Our Show Garden', 'A short film.'),
    ('1001', 3, 2, 'fire.jpg', 'Hearth Corner', 'A fire bowl and benches, sized to fit any of our frames.'),
    ('1001', 4, 3, 'planter.png', 'Planter Walls', 'Screens that grow thicker every year.'),
    ('1001', 5, 4, 'lantern night.jpg', 'Evening Package', 'Wiring hidden in every post.'),
    ('1001', 6, 5, 'chair.jpg', 'The Porch Chair', 'Made from our offcuts.'),
    ('1001', 7, 1, '', 'Become a Dealer', 'Territories are open in <i>twelve</i> states.'),
    ('1001', 8, 1, 'parasol.jpg', 'Shade to Go', 'For the corner that the pergola does not reach.'),
    ('1003', 1, 2, 'lantern.jpg', 'The Boulevard Lantern', 'Our first post lantern, in copper or black.'),
    ('1011', 1, 1, 'missing-gate.jpg', 'This Month''s Find', 'A wrought-iron gate of 1890.');

INSERT INTO Banners (BannerID, BannerType, Exhid, MediaFile, BannerHref, Placement, CategoryID, HallID) VALUES
    (1, 1, '1001', 'alder-ash-banner.png', NULL, 1, NULL, NULL),
    (2, 1, '1003', 'cafe-lumiere-banner.jpg', '{server}/pages/offer.html', 2, NULL, NULL),
    (3, 1, '1010', 'etincelle-banner.png', NULL, 3, NULL, NULL),
    (4, 1, '1004', 'none', NULL, 4, NULL, NULL),
    (5, 2, '1003', 'lighting-banner.png', NULL, 1, 40, NULL),
    (6, 2, '1005', 'structures-banner.png', NULL, 1, 60, NULL),
    (7, 2, '1001', 'pergolas-banner.png', NULL, 1, 61, NULL),
    (8, 10, '1006', 'hall-b-banner.png', NULL, 1, NULL, 'B');
