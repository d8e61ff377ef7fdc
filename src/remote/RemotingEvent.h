#pragma once

#include "globals/EventDispatcher.h"
#include "globals/Text.h"

#include <QVariant>

/// The outcome of one remote call.
struct RemotingEvent
{
    static constexpr EventType UserLogin{"UserLogin"};
    static constexpr EventType GetUserInfo{"GetUserInfo"};
    static constexpr EventType AddExhibitorToVelto{"AddExhibitorToVelto"};
    static constexpr EventType RemoveExhibitorFromVelto{"RemoveExhibitorFromVelto"};
    static constexpr EventType AddSessionItem{"AddScheduleToVelto"};
    static constexpr EventType RemoveSessionItem{"RemoveScheduleFromVelto"};
    static constexpr EventType UpdateAgendaNotes{"UpdateAgendaNote"};
    static constexpr EventType MarkVisited{"UpdateExhibitorVisited"};
    /// Also the type of the reply to a survey answer.
    static constexpr EventType AddUserEvent{"AddUserEvent"};
    static constexpr EventType UpdateUserEvent{"UpdateUserEvent"};
    static constexpr EventType RemoveUserEvent{"RemoveUserEvent"};
    static constexpr EventType InstalledAppInsertLogItem{"InstalledAppInsertLogItem"};
    static constexpr EventType SQLiteDeviceDataPush{"SQLiteDeviceDataPush"};
    static constexpr EventType MarkDeviceSyncComplete{"MarkDeviceSyncComplete"};
    static constexpr EventType getShowHallBGImageModDates{"getShowHallBGImageModDates"};
    static constexpr EventType Error{"Error"};

    EventType type;
    /// The server's result, with lists as QVariantList and records as QVariantMap. After an error, the fault
    /// (a record with "faultCode" and "faultString"), or a text that says why the call was not sent.
    QVariant resultObj;

    bool isError() const { return type == Error; }
    QString text() const { return textForm(resultObj); }
};
