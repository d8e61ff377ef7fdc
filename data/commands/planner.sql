-- The planner: saved exhibitors and sessions, appointments and personal events.

-- name: VeltoAdd
INSERT INTO MyExhibitors (RegID, ExhID)
SELECT @UserID, @ExhID
WHERE NOT EXISTS (SELECT 1 FROM MyExhibitors WHERE RegID = @UserID AND ExhID = @Exhid);

-- name: VeltoRemove
DELETE FROM MyExhibitors WHERE RegID = @UserID AND ExhID = @ExhID;

-- name: VeltoNoteUpdate
UPDATE MyExhibitors SET Notes = @Notes WHERE RegID = @RegID AND ExhID = @ExhID;

-- name: MarkExhibitorVisited
UPDATE MyExhibitors SET HasVisited = @HasVisited
WHERE ExhID = @ExhID AND RegID = coalesce((SELECT RegID FROM Visitor), RegID);

-- name: GetUserAgenda
SELECT e.ExhID, e.ExhName AS exhname, e.Slotted AS bullet, coalesce(m.HasVisited, 0) AS HasVisited,
       (SELECT group_concat(Label, ', ') FROM LabelledBooths WHERE ExhID = e.ExhID) AS boothdisplay
FROM MyExhibitors m
JOIN Exhibitors e ON e.ExhID = m.ExhID
WHERE m.RegID = @RegID
ORDER BY e.SortName;

-- name: MySessionsAdd
INSERT INTO MySessions (RegID, ScheduleID) VALUES (@RegID, @ScheduleID);

-- name: MySessionsRemove
DELETE FROM MySessions WHERE RegID = @RegID AND ScheduleID = @ScheduleID;

-- name: GetUserEventsAll
WITH Calendar (eventtype, eventid, subject, eventdate, starttime, endtime) AS (
    SELECT 'session', s.ScheduleID, s.SessionTitle, s.SessionDate, s.StartTime, s.EndTime
    FROM MySessions m
    JOIN Sessions s ON s.ScheduleID = m.ScheduleID
    WHERE m.RegID = @RegID
    UNION ALL
    SELECT 'schedule', m.MeetingID, 'Appointment with ' || e.ExhName, date(m.StartTime) || ' 00:00:00',
           m.StartTime, m.EndTime
    FROM UserMeetings m
    JOIN Exhibitors e ON e.ExhID = m.ExhID
    WHERE m.RegID = @RegID
    UNION ALL
    SELECT 'event', EventID, Subject, EventDate, StartTime, EndTime
    FROM UserEvents
    WHERE RegID = @RegID
)
SELECT eventtype, eventid, subject, subject AS "[subject]", eventdate, starttime, endtime
FROM Calendar
WHERE @EventType IN ('', eventtype) AND @EventDate IN ('', eventdate)
ORDER BY eventdate, time(starttime), time(endtime), subject;

-- name: InsertUserEvent
INSERT INTO UserEvents (EventID, RegID, Subject, EventDate, StartTime, EndTime, Description)
VALUES (@EventID, @RegID, @Subject, @EventDate, @StartTime, @EndTime, @Description);

-- name: GetUserEventDetails
SELECT * FROM UserEvents WHERE EventID = @EventID;

-- name: GetUserMeetingDetail
SELECT m.StartTime, m.EndTime, e.ExhName, e.ExhID
FROM UserMeetings m
JOIN Exhibitors e ON e.ExhID = m.ExhID
WHERE m.MeetingID = @MeetingID AND m.RegID = @RegID;
