-- Stored calls, which wait for the server's answer or for a synchronisation's replay, the signed-in visitor
-- and recent searches. The stored calls' commands run on their own file.

-- name: RemotingQueueAdd
INSERT INTO RemotingQueue (FunctionCall, FunctionParameters, DateInserted)
VALUES (@FunctionCall, @FunctionParameters, @DateInserted);

-- name: RemotingQueueDelete
DELETE FROM RemotingQueue
WHERE FunctionCall = @FunctionCall AND FunctionParameters = @FunctionParameters
  AND DateInserted = @DateInserted;

-- name: InsertRegisteredUser
-- Takes the first row, which is the signed-in visitor's.
INSERT OR REPLACE INTO RegisteredUsers
    (rowid, RegID, fullname, FName, LName, email, Company, City, State, Country, AllowExhContact)
VALUES (1, @RegID, @FullName, @FName, @LName, @Email, @Company, @City, @State, @Country, @AllowExhContact);

-- name: InsertRecentSearches
INSERT INTO RecentSearches (SearchText, SearchType) VALUES (@SearchText, @SearchType);
