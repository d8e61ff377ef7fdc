#pragma once

#include "renderer/RowListModel.h"

/// The questions of a survey, each with its "heading" and what the visitor has answered so far.
class SurveyForm : public RowListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a card")

public:
    void setQuestions(Rows questions);

    Q_INVOKABLE bool isComment(int index) const { return at(index).flag("IsComment"); }
    /// \a rating is from 1 to 5.
    Q_INVOKABLE void rate(int index, int rating);
    Q_INVOKABLE void comment(int index, const QString& text);

    /// The ratings in the order in which they were first given, then every comment, also an empty one.
    Rows answers(const QString& scheduleID) const;

private:
    QList<int> m_rated;
};
