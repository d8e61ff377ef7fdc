-- What the demo server remembers. The planner tables have the names and columns of the device's, and their
-- triggers note every change in the journal as the change row that repeats it on a device.

CREATE TABLE Journal (
    Position     INTEGER PRIMARY KEY,
    RegID        TEXT NOT NULL, -- whose devices get the row; empty for every device
    CommandType  TEXT,
    TableName    TEXT,
    ShellCommand TEXT DEFAULT '',
    ShellFilter  TEXT,
    TableKey     TEXT DEFAULT ''
);

-- What a device holds when it names a data date: the journal up to a position, as one visitor sees it.
CREATE TABLE DataDates (
    DataDate TEXT PRIMARY KEY,
    RegID    TEXT,
    Position INTEGER
);

CREATE TABLE Devices (
    DeviceID TEXT PRIMARY KEY ON CONFLICT REPLACE,
    SyncedAt TEXT
);

CREATE TABLE ActivityLog (
    ShowID      TEXT,
    DeviceID    TEXT,
    UserAction  TEXT,
    UserAgent   TEXT,
    ActionValue TEXT,
    AltValue    TEXT,
    RegID       TEXT,
    ActionDate  TEXT
);

CREATE TABLE SurveyResponses (
    RegID      TEXT,
    ScheduleID TEXT,
    QuestionID TEXT,
    Answer     TEXT,
    UNIQUE (RegID, ScheduleID, QuestionID) ON CONFLICT REPLACE
);

CREATE TABLE MyExhibitors (
    RegID      TEXT,
    ExhID      TEXT,
    Notes      TEXT DEFAULT '',
    HasVisited INTEGER DEFAULT 0,
    UNIQUE (RegID, ExhID)
);

CREATE TABLE MySessions (
    RegID      TEXT,
    ScheduleID INTEGER,
    UNIQUE (RegID, ScheduleID)
);

CREATE TABLE UserMeetings (
    MeetingID INTEGER PRIMARY KEY,
    RegID     TEXT,
    ExhID     TEXT,
    StartTime TEXT,
    EndTime   TEXT
);

CREATE TABLE UserEvents (
    EventID     INTEGER PRIMARY KEY AUTOINCREMENT,
    RegID       TEXT,
    Subject     TEXT,
    EventDate   TEXT,
    StartTime   TEXT,
    EndTime     TEXT,
    Description TEXT
);

-- A device merges an INSERT into the entry that it has already, so the same row serves for a change. It
-- names only what changed, and so leaves alone what the visitor has done there since.
CREATE VIEW Upserts (RegID, TableName, Columns, Content) AS SELECT NULL, NULL, NULL, NULL;
CREATE TRIGGER NoteUpsert INSTEAD OF INSERT ON Upserts
BEGIN
    INSERT INTO Journal (RegID, CommandType, TableName, ShellCommand, ShellFilter)
    VALUES (NEW.RegID, 'INSERT', NEW.TableName, '(RegID, ' || NEW.Columns || ')',
            quote(NEW.RegID) || ', ' || NEW.Content);
END;

-- A device puts the key between quotes as it comes.
CREATE VIEW Deletions (RegID, TableName, KeyColumn, Key) AS SELECT NULL, NULL, NULL, NULL;
CREATE TRIGGER NoteDeletion INSTEAD OF INSERT ON Deletions
BEGIN
    INSERT INTO Journal (RegID, CommandType, TableName, ShellFilter, TableKey)
    VALUES (NEW.RegID, 'DELETE', NEW.TableName, NEW.KeyColumn, replace(NEW.Key, '''', ''''''));
END;

CREATE TRIGGER ExhibitorSaved AFTER INSERT ON MyExhibitors
BEGIN
    INSERT INTO Upserts VALUES (NEW.RegID, 'MyExhibitors', 'ExhID, Notes, HasVisited',
        printf('%Q, %Q, %s', NEW.ExhID, nullif(NEW.Notes, ''), quote(nullif(NEW.HasVisited, 0))));
END;

CREATE TRIGGER NoteChanged AFTER UPDATE OF Notes ON MyExhibitors
BEGIN
    INSERT INTO Upserts VALUES (NEW.RegID, 'MyExhibitors', 'ExhID, Notes', printf('%Q, %Q', NEW.ExhID, NEW.Notes));
END;

CREATE TRIGGER VisitMarked AFTER UPDATE OF HasVisited ON MyExhibitors
BEGIN
    INSERT INTO Upserts VALUES (NEW.RegID, 'MyExhibitors', 'ExhID, HasVisited',
        printf('%Q, %d', NEW.ExhID, NEW.HasVisited));
END;

CREATE TRIGGER ExhibitorRemoved AFTER DELETE ON MyExhibitors
BEGIN
    INSERT INTO Deletions VALUES (OLD.RegID, 'MyExhibitors', 'ExhID', OLD.ExhID);
END;

CREATE TRIGGER SessionSaved AFTER INSERT ON MySessions
BEGIN
    INSERT INTO Upserts VALUES (NEW.RegID, 'MySessions', 'ScheduleID', quote(NEW.ScheduleID));
END;

CREATE TRIGGER SessionRemoved AFTER DELETE ON MySessions
BEGIN
    INSERT INTO Deletions VALUES (OLD.RegID, 'MySessions', 'ScheduleID', OLD.ScheduleID);
END;

CREATE TRIGGER MeetingMade AFTER INSERT ON UserMeetings
BEGIN
    INSERT INTO Upserts VALUES (NEW.RegID, 'UserMeetings', 'MeetingID, ExhID, StartTime, EndTime',
        printf('%d, %Q, %Q, %Q', NEW.MeetingID, NEW.ExhID, NEW.StartTime, NEW.EndTime));
END;

CREATE TRIGGER EventAdded AFTER INSERT ON UserEvents
BEGIN
    INSERT INTO Upserts VALUES (NEW.RegID, 'UserEvents', 'EventID, Subject, EventDate, StartTime, EndTime, Description',
        printf('%Q, %Q, %Q, %Q, %Q, %Q', NEW.EventID, NEW.Subject, NEW.EventDate, NEW.StartTime, NEW.EndTime,
               NEW.Description));
END;

CREATE TRIGGER EventChanged AFTER UPDATE ON UserEvents
BEGIN
    INSERT INTO Upserts VALUES (NEW.RegID, 'UserEvents', 'EventID, Subject, EventDate, StartTime, EndTime, Description',
        printf('%Q, %Q, %Q, %Q, %Q, %Q', NEW.EventID, NEW.Subject, NEW.EventDate, NEW.StartTime, NEW.EndTime,
               NEW.Description));
END;

CREATE TRIGGER EventRemoved AFTER DELETE ON UserEvents
BEGIN
    INSERT INTO Deletions VALUES (OLD.RegID, 'UserEvents', 'EventID', OLD.EventID);
END;
