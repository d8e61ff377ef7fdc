#pragma once

#include <QString>
#include <QVariant>

/// The visitor's answer to one question of a session's survey.
struct SurveyAnswer
{
    QString scheduleID;
    QString questionID;
    /// What the device stores: the scale value as a number from 1 to 5, or the comment.
    QVariant value;
    /// What the server is sent: the scale value's label, or the comment.
    QString text;
};
