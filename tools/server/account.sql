-- The planner with which the demo account starts. Its registration identifier stands in for @RegID.

INSERT INTO MyExhibitors (RegID, ExhID, Notes, HasVisited) VALUES
    (@RegID, '1003', 'Ask for the trade price of the copper lanterns.', 0),
    (@RegID, '1004', '', 1),
    (@RegID, '1010', '', 0);

INSERT INTO MySessions (RegID, ScheduleID) VALUES (@RegID, 503);

INSERT INTO UserMeetings (MeetingID, RegID, ExhID, StartTime, EndTime) VALUES
    (1, @RegID, '1010', '2016-10-19 14:00:00', '2016-10-19 14:30:00'),
    (2, @RegID, '1003', '2016-10-20 11:00:00', '2016-10-20 11:30:00');

INSERT INTO UserEvents (EventID, RegID, Subject, EventDate, StartTime, EndTime, Description) VALUES
    (9001, @RegID, 'Team dinner', '2016-10-20 00:00:00', '2016-10-20 19:00:00', '2016-10-20 21:00:00',
     'A table for six, on the terrace across from the Garden Hall.');
