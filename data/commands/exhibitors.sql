-- Exhibitor lists, their pickers and one exhibitor's detail. A list has the featured exhibitors first.

-- name: SearchExhibitorsByName
SELECT e.ExhID AS e_exhid, e.ExhName AS e_exhname, e.SortName AS sortvalue, e.Slotted, e.Slotted AS bullet,
       m.RegID AS m_regid
FROM Exhibitors e
LEFT JOIN MyExhibitors m ON m.RegID = @RegID AND m.ExhID = e.ExhID
WHERE e.ExhName LIKE @SearchText OR e.SortName LIKE @SearchText
ORDER BY e.Slotted DESC, e.SortName;

-- name: GetExhibitorsByAlpha
SELECT e.ExhID, e.ExhName, e.ExhName AS e_exhname, e.Slotted, e.Slotted AS bullet, m.RegID
FROM Exhibitors e
LEFT JOIN MyExhibitors m ON m.RegID = @RegID AND m.ExhID = e.ExhID
WHERE e.Alpha = @AlphaChar OR (@AlphaChar = '#' AND e.Alpha GLOB '[0-9]*')
ORDER BY e.Slotted DESC, e.SortName;

-- name: GetParentCategories
SELECT CategoryID, Display FROM Categories WHERE coalesce(ParentID, 0) = 0 ORDER BY Display;

-- name: GetChildCategories
SELECT CategoryID, Display FROM Categories WHERE ParentID = @ParentID ORDER BY Display;

-- name: GetExhibitorsByCategory
-- A main category, which the keyword search can lead to, takes in its sub-categories.
SELECT e.ExhID AS e_exhid, e.ExhName AS e_exhname, e.Slotted, e.Slotted AS bullet, m.RegID AS m_regid
FROM Exhibitors e
LEFT JOIN MyExhibitors m ON m.RegID = @RegID AND m.ExhID = e.ExhID
WHERE e.ExhID IN (
    SELECT ExhID FROM ExhibitorCategories
    WHERE CategoryID IN (
        SELECT CategoryID FROM Categories WHERE CategoryID = @Category OR ParentID = @Category))
ORDER BY e.Slotted DESC, e.SortName;

-- name: GetPavilions
SELECT PavID, Display FROM Pavilions ORDER BY Display;

-- name: GetExhibitorsByPavilion
SELECT e.ExhID, e.ExhName, e.ExhName AS e_exhname, e.Slotted, e.Slotted AS bullet, m.RegID
FROM Exhibitors e
LEFT JOIN MyExhibitors m ON m.RegID = @RegID AND m.ExhID = e.ExhID
WHERE e.ExhID IN (SELECT ExhID FROM ExhibitorBooths WHERE PavID = @PavID)
ORDER BY e.Slotted DESC, e.SortName;

-- name: GetExhibitorsByHall
SELECT e.ExhID, e.ExhName, e.ExhName AS e_exhname, e.Slotted, e.Slotted AS bullet, m.RegID
FROM Exhibitors e
LEFT JOIN MyExhibitors m ON m.RegID = @RegID AND m.ExhID = e.ExhID
WHERE e.ExhID IN (SELECT ExhID FROM ExhibitorBooths WHERE HallID = @HallID)
ORDER BY e.Slotted DESC, e.SortName;

-- name: GetEnhancedListings
SELECT e.ExhID, e.ExhName, m.RegID
FROM Exhibitors e
LEFT JOIN MyExhibitors m ON m.RegID = @RegID AND m.ExhID = e.ExhID
WHERE e.Slotted = 1
ORDER BY e.SortName;

-- name: GetExhibitorPopup
SELECT e.ExhID, e.ExhName, e.Logo, e.Description,
       e.Address1, e.Address2, e.Address3, e.City, e.State, e.Zip, e.Country, e.Phone, e.Fax,
       e.url, e.Facebook, e.Twitter, e.LinkedIn,
       EXISTS (SELECT 1 FROM ShowFeatures WHERE ExhID = e.ExhID) AS HasShowFeatures,
       m.RegID, m.Notes, coalesce(m.HasVisited, 0) AS HasVisited
FROM Exhibitors e
LEFT JOIN MyExhibitors m ON m.RegID = @RegID AND m.ExhID = e.ExhID
WHERE e.ExhID = @ExhID;

-- name: GetExhibitorBooths
SELECT b.HallID AS HallID, b.Booth AS Booth, b.Label AS boothdisplay, p.Display AS pavilionname
FROM LabelledBooths b
LEFT JOIN Pavilions p ON p.PavID = b.PavID
WHERE b.ExhID = @ExhID
ORDER BY b.HallID, b.Booth;

-- name: GetExhibitorCategories
SELECT Display AS display
FROM Categories
WHERE CategoryID IN (SELECT CategoryID FROM ExhibitorCategories WHERE ExhID = @ExhID)
ORDER BY Display;

-- name: GetExhibitorSpecials
SELECT Title FROM ShowSpecials WHERE ExhID = @ExhID ORDER BY SpecialID;

-- name: GetExhibitorGuestAppearances
SELECT Guest FROM GuestAppearances WHERE ExhID = @ExhID ORDER BY GuestID;

-- name: GetExhibitorTradeNames
SELECT TradeName AS tradename FROM TradeNames WHERE ExhID = @ExhID ORDER BY TradeName;

-- name: GetExhibitorProducts
SELECT ProductName FROM Products WHERE ExhID = @ExhID ORDER BY ProductName;

-- name: GetShowFeatures
SELECT FeatureType, MediaFile, FeatureTitle, FeatureText
FROM ShowFeatures
WHERE ExhID = @ExhID
ORDER BY DisplayOrder, FeatureID;
