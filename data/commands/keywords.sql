-- The keyword search: the groups that have hits, and each group's list. The condition by which
-- SearchByKeyword offers a group is that of the group's own command; change the two together.

-- name: SearchByKeyword
WITH ResultGroups (Position, DisplayText, Command, HasHits) AS (VALUES
    (1, 'Exhibitors', 'SearchExhibitorsByKeyword', EXISTS (
        SELECT 1 FROM Exhibitors
        WHERE ExhName LIKE @SearchText OR SortName LIKE @SearchText OR Description LIKE @SearchText)),
    (2, 'Booths', 'SearchBoothsByKeyword', EXISTS (
        SELECT 1 FROM LabelledBooths CROSS JOIN Exhibitors USING (ExhID) WHERE Label LIKE @SearchText)),
    (3, 'Halls', 'SearchHallsByKeyword', EXISTS (
        SELECT 1 FROM Halls WHERE HallID != 'OO' AND display LIKE @SearchText)),
    (4, 'Pavilions', 'SearchPavilionsByKeyword', EXISTS (
        SELECT 1 FROM Pavilions WHERE Display LIKE @SearchText)),
    (5, 'Divisions', 'SearchDivisionsByKeyword', EXISTS (
        SELECT 1 FROM Divisions WHERE Display LIKE @SearchText)),
    (6, 'Show Features', 'SearchShowFeaturesByKeyword', EXISTS (
        SELECT 1 FROM ShowFeatures CROSS JOIN Exhibitors USING (ExhID)
        WHERE FeatureTitle LIKE @SearchText OR FeatureText LIKE @SearchText)),
    (7, 'Show Specials', 'SearchShowSpecialsByKeyword', EXISTS (
        SELECT 1 FROM ShowSpecials CROSS JOIN Exhibitors USING (ExhID) WHERE Title LIKE @SearchText)),
    (8, 'Trade Names', 'SearchTradenamesByKeyword', EXISTS (
        SELECT 1 FROM TradeNames CROSS JOIN Exhibitors USING (ExhID) WHERE TradeName LIKE @SearchText)),
    (9, 'Categories', 'SearchCategoriesByKeyword', EXISTS (
        SELECT 1 FROM Categories WHERE Display LIKE @SearchText)),
    (10, 'Sessions', 'SearchSessionsByKeyword', EXISTS (
        SELECT 1 FROM Sessions WHERE SessionTitle LIKE @SearchText OR Description LIKE @SearchText)),
    (11, 'Products', 'SearchExhibitorProductsByKeyword', EXISTS (
        SELECT 1 FROM Products CROSS JOIN Exhibitors USING (ExhID) WHERE ProductName LIKE @SearchText))
)
SELECT DisplayText, Command, @SearchText AS SearchValue FROM ResultGroups WHERE HasHits ORDER BY Position;

-- name: SearchExhibitorsByKeyword
SELECT e.ExhID AS e_exhid, e.ExhName AS e_exhname, e.Slotted, e.Slotted AS bullet, m.RegID AS m_regid
FROM Exhibitors e
LEFT JOIN MyExhibitors m ON m.RegID = @RegID AND m.ExhID = e.ExhID
WHERE e.ExhName LIKE @SearchText OR e.SortName LIKE @SearchText OR e.Description LIKE @SearchText
ORDER BY e.Slotted DESC, e.SortName;

-- name: SearchBoothsByKeyword
SELECT b.Label AS b_Booth, e.ExhID AS e_exhid, e.ExhName AS e_exhname, e.Slotted
FROM LabelledBooths b
CROSS JOIN Exhibitors e ON e.ExhID = b.ExhID
WHERE b.Label LIKE @SearchText
ORDER BY e.Slotted DESC, b.HallID, length(b.Label), b.Label, e.SortName;

-- name: SearchHallsByKeyword
SELECT HallID, display AS Display
FROM Halls
WHERE HallID != 'OO' AND display LIKE @SearchText
ORDER BY DisplayOrder, display;

-- name: SearchPavilionsByKeyword
SELECT PavID, Display FROM Pavilions WHERE Display LIKE @SearchText ORDER BY Display;

-- name: SearchDivisionsByKeyword
SELECT DivisionID, Display FROM Divisions WHERE Display LIKE @SearchText ORDER BY Display;

-- name: SearchShowFeaturesByKeyword
SELECT f.FeatureTitle, e.ExhID, e.ExhName AS e_exhname, m.RegID
FROM ShowFeatures f
CROSS JOIN Exhibitors e ON e.ExhID = f.ExhID
LEFT JOIN MyExhibitors m ON m.RegID = @RegID AND m.ExhID = e.ExhID
WHERE f.FeatureTitle LIKE @SearchText OR f.FeatureText LIKE @SearchText
ORDER BY f.FeatureTitle, e.SortName;

-- name: SearchShowSpecialsByKeyword
SELECT ExhID AS e_exhid, ExhName AS e_exhname
FROM Exhibitors
WHERE ExhID IN (SELECT ExhID FROM ShowSpecials WHERE Title LIKE @SearchText)
ORDER BY SortName;

-- name: SearchTradenamesByKeyword
SELECT t.TradeName AS t_tradename, e.ExhID AS e_exhid, e.ExhName AS e_exhname
FROM TradeNames t
CROSS JOIN Exhibitors e ON e.ExhID = t.ExhID
WHERE t.TradeName LIKE @SearchText
ORDER BY t.TradeName, e.SortName;

-- name: SearchCategoriesByKeyword
SELECT CategoryID AS categoryid, Display AS display
FROM Categories
WHERE Display LIKE @SearchText
ORDER BY Display;

-- name: SearchSessionsByKeyword
-- Its card shows the date line as it comes: "Wednesday, Oct 19 from 9:00 AM - 10:30 AM".
SELECT s.ScheduleID, s.SessionTitle AS sessiontitle, s.SessionDate AS sessiondate, s.StartTime, s.EndTime,
       m.RegID,
       rtrim(substr('Sunday   Monday   Tuesday  WednesdayThursday Friday   Saturday',
                    strftime('%w', s.SessionDate) * 9 + 1, 9))
       || ', ' || substr('JanFebMarAprMayJunJulAugSepOctNovDec', strftime('%m', s.SessionDate) * 3 - 2, 3)
       || ' ' || ltrim(strftime('%d', s.SessionDate), '0')
       || ' from ' || ((strftime('%H', s.StartTime) + 11) % 12 + 1) || strftime(':%M', s.StartTime)
       || iif(time(s.StartTime) < '12', ' AM', ' PM')
       || ' - ' || ((strftime('%H', s.EndTime) + 11) % 12 + 1) || strftime(':%M', s.EndTime)
       || iif(time(s.EndTime) < '12', ' AM', ' PM') AS sessionDateStr
FROM Sessions s
LEFT JOIN MySessions m ON m.RegID = @RegID AND m.ScheduleID = s.ScheduleID
WHERE s.SessionTitle LIKE @SearchText OR s.Description LIKE @SearchText
ORDER BY s.SessionDate, s.StartTime, s.SessionTitle;

-- name: SearchExhibitorProductsByKeyword
SELECT p.ProductName, e.ExhID, e.ExhName AS e_exhname, m.RegID
FROM Products p
CROSS JOIN Exhibitors e ON e.ExhID = p.ExhID
LEFT JOIN MyExhibitors m ON m.RegID = (SELECT RegID FROM Visitor) AND m.ExhID = e.ExhID
WHERE p.ProductName LIKE @SearchText
ORDER BY p.ProductName, e.SortName;
