#pragma once

#include "card/base/BaseMainCard.h"
#include "card/planner/Choice.h"

/// The deck page with the visitor's planner: the saved exhibitors and the calendar, or the way to sign in.
class VeltoMain : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the card deck")
    Q_PROPERTY(Phase phase MEMBER m_phase NOTIFY phaseChanged)
    Q_PROPERTY(QString introduction READ introduction CONSTANT)
    Q_PROPERTY(Tab tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(Choice* sort READ sort CONSTANT)
    Q_PROPERTY(RowListModel* exhibitors READ exhibitors CONSTANT)
    Q_PROPERTY(Choice* day READ day CONSTANT)
    Q_PROPERTY(RowListModel* events READ events CONSTANT)

public:
    /// Syncing is signed out while a synchronisation runs, when no sign-in is offered.
    enum class Phase { Empty, SignedOut, Syncing, SignedIn };
    Q_ENUM(Phase)
    enum class Tab { Exhibitors, Calendar };
    Q_ENUM(Tab)

    VeltoMain(const DeckPage& page, Services& services);

    QString introduction() const;
    Tab tab() const { return m_tab; }
    void setTab(Tab tab);
    Choice* sort() { return &m_sort; }
    RowListModel* exhibitors() { return &m_exhibitors; }
    Choice* day() { return &m_day; }
    RowListModel* events() { return &m_events; }

    Q_INVOKABLE void signIn();
    Q_INVOKABLE void showAccount();
    Q_INVOKABLE void addPersonalEvent();
    Q_INVOKABLE void exhibitorSelected(int index);
    Q_INVOKABLE void eventSelected(int index);

    void showContent() override;
    /// Starts over on the saved exhibitors. The sort and the calendar's day stay as they were picked.
    void updateData() override;

signals:
    void phaseChanged();
    void tabChanged();

private:
    Rows sortedExhibitors() const;
    /// \a show is the way of the list to take the rows: from its top, or where it is scrolled to.
    void readEvents(void (RowListModel::*show)(Rows) = &RowListModel::reload);
    void openAppointment(const QString& meetingID);
    /// Opens \a card; the visitor comes back to the saved exhibitors, read afresh.
    void openAndStartOver(std::unique_ptr<BaseMainCard> card);
    void setPhase(Phase phase);

    Phase m_phase = Phase::Empty;
    Tab m_tab = Tab::Exhibitors;
    Choice m_sort;
    Rows m_savedExhibitors;
    RowListModel m_exhibitors;
    Choice m_day;
    RowListModel m_events;
};
