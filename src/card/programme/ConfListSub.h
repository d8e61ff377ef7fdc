#pragma once

#include "card/base/BaseMainCard.h"
#include "card/programme/SessionList.h"
#include "globals/Request.h"

/// A sub card with a picker at its top and the sessions of the picker's choice below.
class ConfListSub : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(QString prompt READ prompt CONSTANT)
    Q_PROPERTY(QString labelField READ labelField CONSTANT)
    Q_PROPERTY(RowListModel* choices READ choices CONSTANT)
    Q_PROPERTY(int chosen MEMBER m_chosen NOTIFY chosenChanged)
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

    QString prompt() const { return m_criterion.prompt; }
    QString labelField() const { return m_criterion.labelField; }
    RowListModel* choices() { return &m_choices; }
    SessionList* sessions() { return &m_sessions; }

    Q_INVOKABLE void choose(int index);
    /// Reads the sessions of the current choice again.
    void updateSearchResults();

    void updateData() override;

protected:
    /// \a preselection is the label of the choice to make at once; empty for none.
    ConfListSub(Criterion criterion, const QString& title, Services& services, QString preselection);

    /// Gives a choice its label, if the database does not.
    virtual void addLabel(Row&) const {}

signals:
    void chosenChanged();

private:
    void showChoices(Rows choices);

    Criterion m_criterion;
    QString m_preselection;
    RowListModel m_choices;
    int m_chosen = -1;
    SessionList m_sessions;
    Interest m_listing;
};
