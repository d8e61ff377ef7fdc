-- Session lists in order of time, their pickers, details and surveys.

-- name: SearchSessionsByName
SELECT s.ScheduleID, s.SessionTitle AS sessiontitle, s.SessionDate AS sessiondate, s.StartTime, s.EndTime,
       m.RegID
FROM Sessions s
LEFT JOIN MySessions m ON m.RegID = @RegID AND m.ScheduleID = s.ScheduleID
WHERE s.SessionTitle LIKE @SearchText
ORDER BY s.SessionDate, s.StartTime, s.SessionTitle;

-- name: GetSessionListByDate
SELECT s.ScheduleID, s.SessionTitle AS sessiontitle, s.SessionDate AS sessiondate, s.StartTime, s.EndTime,
       m.RegID
FROM Sessions s
LEFT JOIN MySessions m ON m.RegID = @RegID AND m.ScheduleID = s.ScheduleID
WHERE s.SessionDate = @SessionDate
ORDER BY s.SessionDate, s.StartTime, s.SessionTitle;

-- name: GetSessionListBYSpeaker
SELECT s.ScheduleID, s.SessionTitle AS sessiontitle, s.SessionDate AS sessiondate, s.StartTime, s.EndTime,
       m.RegID
FROM Sessions s
LEFT JOIN MySessions m ON m.RegID = @RegID AND m.ScheduleID = s.ScheduleID
WHERE s.ScheduleID IN (SELECT ScheduleID FROM SessionSpeakers WHERE SpeakerID = @SpeakerID)
ORDER BY s.SessionDate, s.StartTime, s.SessionTitle;

-- name: GetSessionListByType
SELECT s.ScheduleID, s.SessionTitle AS sessiontitle, s.SessionDate AS sessiondate, s.StartTime, s.EndTime,
       m.RegID
FROM Sessions s
LEFT JOIN MySessions m ON m.RegID = @RegID AND m.ScheduleID = s.ScheduleID
WHERE s.Type = @Type
ORDER BY s.SessionDate, s.StartTime, s.SessionTitle;

-- name: GetSessionListByTrack
SELECT s.ScheduleID, s.SessionTitle AS sessiontitle, s.SessionDate AS sessiondate, s.StartTime, s.EndTime,
       m.RegID
FROM Sessions s
LEFT JOIN MySessions m ON m.RegID = @RegID AND m.ScheduleID = s.ScheduleID
WHERE s.TrackID = @TrackID
ORDER BY s.SessionDate, s.StartTime, s.SessionTitle;

-- name: GetSessionDates
SELECT DISTINCT SessionDate AS scheduledate FROM Sessions WHERE SessionDate != '' ORDER BY SessionDate;

-- name: GetSessionSpeakers
SELECT SpeakerID, SpeakerName AS speakername
FROM Speakers
WHERE SpeakerID IN (SELECT SpeakerID FROM SessionSpeakers JOIN Sessions USING (ScheduleID))
ORDER BY SpeakerName;

-- name: GetSessiontypes
SELECT DISTINCT Type FROM Sessions WHERE Type != '' ORDER BY Type;

-- name: GetSessionTracks
SELECT TrackID, TrackTitle AS tracktitle
FROM Tracks
WHERE TrackID IN (SELECT TrackID FROM Sessions)
ORDER BY TrackTitle;

-- name: GetSessionDetail
SELECT s.ScheduleID, s.SessionTitle AS sessiontitle, s.SessionDate AS sessiondate, s.StartTime, s.EndTime,
       s.SessionLocation AS sessionlocation, s.HallID, s.Type, s.Cost, s.Description,
       s.AllowAdd, s.HasSurvey, s.SurveyLink, m.RegID
FROM Sessions s
LEFT JOIN MySessions m ON m.RegID = @RegID AND m.ScheduleID = s.ScheduleID
WHERE s.ScheduleID = @ScheduleID;

-- name: GetSessionSponsors
SELECT SponsorName, coalesce(SponsorLogo, '') AS SponsorLogo
FROM SessionSponsors
WHERE ScheduleID = @ScheduleID
ORDER BY SponsorID;

-- name: GetSpeakersForScheduleID
SELECT p.SpeakerID, p.SpeakerName AS speakername
FROM SessionSpeakers x
JOIN Speakers p ON p.SpeakerID = x.SpeakerID
WHERE x.ScheduleID = @ScheduleID
ORDER BY x.SessionSpeakerID;

-- name: GetSessionHandouts
SELECT HandoutName, HandoutURL FROM SessionHandouts WHERE ScheduleID = @ScheduleID ORDER BY HandoutID;

-- name: GetSpeakerDetails
SELECT SpeakerName AS speakername, Title, Company, Photo, Bio FROM Speakers WHERE SpeakerID = @SpeakerID;

-- name: GetSessionSurveyDetails
-- The session's own questions or, if it has none, the general ones.
SELECT QuestionID, QuestionText, IsComment
FROM SurveyQuestions
WHERE ScheduleID IS (SELECT ScheduleID FROM SurveyQuestions WHERE ScheduleID = @ScheduleID)
ORDER BY DisplayOrder, QuestionID;

-- name: InsertSessionResponses
INSERT INTO SessionSurveyResponses (RegID, ScheduleID, QuestionID, AnswerDisplay)
VALUES (@RegID, @ScheduleID, @QuestionID, @AnswerDisplay);
