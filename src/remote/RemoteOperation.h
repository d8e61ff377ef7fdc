#pragma once

#include "globals/EventDispatcher.h"

#include <QStringView>

/// An operation of the show server, and how its result is handed on.
struct RemoteOperation
{
    enum class Result { AsReceived, AsText };

    static constexpr QLatin1StringView AddSessionSurveyResponses{"AddSessionSurveyResponses"};

    /// Null if the server has no such operation.
    static const RemoteOperation* find(QStringView name);

    QLatin1StringView name;
    Result result = Result::AsReceived;
    EventType replyType = name;
};
