-- The side menu, the card deck, text pages and news.

-- name: BuildNav
SELECT MobilePageID, PageTitle, Type, BackgroundImage, DisplayOrder, IsCardDeck
FROM MobilePages
WHERE coalesce(ParentCardID, '') = ''
ORDER BY DisplayOrder;

-- name: BuildCardDeck
SELECT MobilePageID, PageTitle, Type, BackgroundImage, DisplayOrder, IsCardDeck
FROM MobilePages
WHERE IsCardDeck = 1
ORDER BY DisplayOrder;

-- name: GetPageSubLevel
SELECT MobilePageID, PageTitle, Type, BackgroundImage, DisplayOrder, IsCardDeck
FROM MobilePages
WHERE ParentCardID = @ParentCardID
ORDER BY DisplayOrder;

-- name: GetTextImages
SELECT DISTINCT i.Image
FROM MobileDrillItems i
JOIN MobilePages p ON p.MobilePageID = i.MobilePageID
WHERE p.Type = 'Text' AND i.Image != '';

-- name: GetCustomDrill
SELECT Content, Image, Content2
FROM MobileDrillItems
WHERE MobilePageID = @MobilePageID
ORDER BY DisplayOrder;

-- name: GetShowNews
SELECT NewsID, NewsTitle, NewsContent, NewsStartDate
FROM ShowNews
WHERE NewsStartDate <= @StartDate AND (coalesce(NewsEndDate, '') = '' OR NewsEndDate >= @EndDate)
ORDER BY NewsStartDate DESC, NewsID DESC;
