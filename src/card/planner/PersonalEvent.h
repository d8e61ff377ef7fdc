#pragma once

#include "globals/Request.h"

#include <QString>

struct Services;

/// An entry that visitors make in their calendar themselves. Its day and times are stored time texts.
struct PersonalEvent
{
    QString subject;
    QString eventDate;
    QString startTime;
    QString endTime;
    QString description;
};

// A change goes to the server first. Once accepted it is written locally, whether or not the asker is still
// there, and the answer is true. A change that fails is not kept for later.

Request<bool> addEvent(const PersonalEvent& event, Services& services);
Request<bool> updateEvent(const QString& eventID, const PersonalEvent& event, Services& services);
Request<bool> removeEvent(const QString& eventID, Services& services);
