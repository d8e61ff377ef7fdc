#pragma once

#include "card/base/BaseMainCard.h"
#include "card/common/Picker.h"
#include "card/programme/SessionList.h"
#include "globals/Request.h"

/// A sub card with a picker at its top and the sessions of the picker's choice below.
class ConfListSub : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(Picker* picker READ picker CONSTANT)
    Q_PROPERTY(SessionList* sessions READ sessions CONSTANT)

public:
    /// What sessions are browsed by.
    struct Criterion
    {
        QString prompt;
        Request<Rows> (DBModel::*getChoices)();
        /// The field of a choice that the picker shows, and the one by which its sessions are asked for.
        QString labelField;
        QString keyField;
        Request<Rows> (DBModel::*getSessions)(const QString&);
        SessionList::DateLine dateLine = SessionList::DateLine::DayAndTimes;
    };

    Picker* picker() { return &m_picker; }
    SessionList* sessions() { return &m_sessions; }

    void updateData() override;

protected:
    /// \a preselection is the label of the choice to make at once; empty for none.
    ConfListSub(Criterion criterion, const QString& title, Services& services, QString preselection);

    const QString& labelField() const { return m_picker.labelField(); }
    /// Gives a choice its label, if the database does not.
    virtual void addLabel(Row&) const {}

private:
    void showChoices(Rows choices);
    void choiceSelected(const Row& choice);

    Criterion m_criterion;
    Picker m_picker;
    SessionList m_sessions;
};
