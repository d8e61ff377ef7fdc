-- Halls, booths, the directions search and banners.

-- name: GetHalls
SELECT HallID, display FROM Halls WHERE HallID != 'OO' ORDER BY DisplayOrder, display;

-- name: GetBoothsByHall
-- One row for each object. A shared booth bears the name of the exhibitor that is listed first, and the
-- planner mark of any of them.
SELECT b.Booth, coalesce(b.BoothDisplay, b.Booth) AS boothdisplay,
       b.ObjectType, b.Points, b.StartXY, b.Rotate,
       (SELECT e.ExhName
        FROM ExhibitorBooths x
        JOIN Exhibitors e ON e.ExhID = x.ExhID
        WHERE x.HallID = b.HallID AND x.Booth = b.Booth
        ORDER BY e.Slotted DESC, e.SortName
        LIMIT 1) AS ExhName,
       (SELECT m.RegID
        FROM ExhibitorBooths x
        CROSS JOIN MyExhibitors m ON m.RegID = (SELECT RegID FROM Visitor) AND m.ExhID = x.ExhID
        WHERE x.HallID = b.HallID AND x.Booth = b.Booth) AS regid
FROM Builder b
WHERE b.HallID = @HallID
ORDER BY b.BuilderID;

-- name: GetExhibitorsInBooth
SELECT ExhID, ExhName AS exhname, Slotted AS bullet
FROM Exhibitors
WHERE ExhID IN (SELECT ExhID FROM ExhibitorBooths WHERE HallID = @HallID AND Booth = @Booth)
ORDER BY Slotted DESC, SortName;

-- name: DirectionsSearch
-- One row for each booth that a route can lead to, that is each one on a floor plan.
SELECT e.ExhName AS e_exhname, e.Slotted AS bullet, coalesce(b.BoothDisplay, b.Booth) AS boothdisplay,
       b.HallID AS b_hallid, b.Booth AS b_booth, coalesce(m.HasVisited, 0) AS HasVisited
FROM Exhibitors e
CROSS JOIN ExhibitorBooths x ON x.ExhID = e.ExhID
CROSS JOIN Builder b ON b.HallID = x.HallID AND b.Booth = x.Booth
LEFT JOIN MyExhibitors m ON m.RegID = @RegID AND m.ExhID = e.ExhID
WHERE e.ExhName LIKE @SearchText OR e.SortName LIKE @SearchText
ORDER BY e.Slotted DESC, e.SortName, b.HallID, b.Booth;

-- name: GetBanners
SELECT b.BannerID, b.MediaFile, b.BannerHref, b.Exhid, e.ExhName
FROM Banners b
LEFT JOIN Exhibitors e ON e.ExhID = b.Exhid
WHERE b.BannerType = 1
ORDER BY b.Placement, b.BannerID;

-- name: GetBannerCategories
SELECT b.BannerID, b.MediaFile, b.CategoryID, b.Exhid, e.ExhName
FROM Banners b
JOIN Exhibitors e ON e.ExhID = b.Exhid
WHERE b.BannerType = 2 AND b.CategoryID = @CategoryID
ORDER BY b.Placement, b.BannerID;
