/*
 * Turns survey questions into form rows, keeps each answer in its row and collects the rows to
 * send.
 */
#include "card/programme/SurveyForm.h"

void SurveyForm::setQuestions(Rows questions)
{
    int position = 0;
    for (Row& question : questions) {
        // Comments count too: after a rating and a comment, the next rating is "Question 3".
        const QString numbered = QString("Question %1").arg(++position);
        question.set("heading", question.flag("IsComment") ? question.text("QuestionText") : numbered);
        question.set("answer", QString(""));
    }
    m_rated.clear();
    reset(std::move(questions));
}

void SurveyForm::rate(int index, int rating)
{
    // A changed rating keeps its first place in the order.
    if (!m_rated.contains(index))
        m_rated.append(index);
    setField(index, "answer", rating);
}

void SurveyForm::comment(int index, const QString& text)
{
    // A null text would be stored as no value at all.
    setField(index, "answer", text.isEmpty() ? QString("") : text);
}

Rows SurveyForm::answers(const QString& scheduleID) const
{
    // Ratings go first, in the order given, then all comments, even empty ones; unrated questions
    // are left out. Rating rows 2 and 0 with a comment at 1 gives 2, 0, 1.
    QList<int> answered = m_rated;
    for (int index = 0; index < count(); ++index) {
        if (isComment(index))
            answered.append(index);
    }

    Rows answers;
    for (const int index : answered) {
        const Row& question = at(index);
        answers.append({{"questionID", question.text("QuestionID")},
                        {"text", question.text("answer")},
                        {"value", question.value("answer")},
                        {"scheduleID", scheduleID}});
    }
    return answers;
}
