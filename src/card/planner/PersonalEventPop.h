#pragma once

#include "card/base/BaseMainCard.h"
#include "card/planner/TimeChoice.h"

/// The pop-up in which a visitor adds a personal event or edits one.
class PersonalEventPop : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(Phase phase MEMBER m_phase NOTIFY phaseChanged)
    Q_PROPERTY(bool isEditing READ isEditing CONSTANT)
    Q_PROPERTY(QString subject MEMBER m_subject NOTIFY textsChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY textsChanged)
    Q_PROPERTY(Choice* day READ day CONSTANT)
    Q_PROPERTY(TimeChoice* start READ start CONSTANT)
    Q_PROPERTY(TimeChoice* end READ end CONSTANT)
    Q_PROPERTY(QString error MEMBER m_error NOTIFY errorChanged)

public:
    /// The form shows from Open on.
    enum class Phase { Reading, Missing, Open, Saving, Saved };
    Q_ENUM(Phase)

    /// With an empty \a eventID the form adds an event.
    PersonalEventPop(const QString& title, QString eventID, Services& services,
                     bool uses24HourTime = AppConfig::Uses24HourTime);

    bool isEditing() const { return !m_eventID.isEmpty(); }
    Choice* day() { return &m_day; }
    TimeChoice* start() { return &m_start; }
    TimeChoice* end() { return &m_end; }

    Q_INVOKABLE void save(const QString& subject, const QString& description);

    void init() override;
    void leave() override { m_saving.drop(); }

signals:
    void phaseChanged();
    /// The texts of the event to edit have been read.
    void textsChanged();
    void errorChanged();

private:
    void fillIn(const Row& event);
    void saveHandler(bool isSaved);
    void setPhase(Phase phase);

    const QString m_eventID;
    const bool m_uses24HourTime;
    Phase m_phase = Phase::Reading;
    QString m_subject;
    QString m_description;
    Choice m_day;
    TimeChoice m_start;
    TimeChoice m_end;
    QString m_error;
    Interest m_saving;
};
