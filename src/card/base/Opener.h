#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Whatever opens cards over itself, and makes way for them: a card, or the deck.
class Opener : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal movedAside MEMBER m_movedAside NOTIFY moved)
    Q_PROPERTY(qreal movedUp MEMBER m_movedUp NOTIFY moved)

public:
    /// From the opening of a card over this one until that card starts to leave.
    bool isCovered() const { return m_isCovered; }

signals:
    void moved();
    void coveredChanged();

private:
    friend class CardStack;

    /// How far the content has made way, from 0 to 1: aside for a sub card, up for a pop-up.
    qreal m_movedAside = 0;
    qreal m_movedUp = 0;
    bool m_isCovered = false;
};
