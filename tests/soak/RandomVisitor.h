#pragma once

#include <QHash>
#include <QPointF>

#include <iosfwd>

class Dice;
class Screen;
class TestGuide;

/// What the visitors of one run have seen and tried. They prefer what is new.
struct Experience
{
    /// By card.
    QHash<QString, int> steps;
    /// By card and target.
    QHash<QString, int> taps;
};

/// Does to a guide, at random, whatever a visitor, a device and a bad network can do.
class RandomVisitor
{
public:
    /// Each step is written to \a trail before it is taken.
    RandomVisitor(TestGuide& guide, Dice& dice, Experience& experience, std::ostream& trail);

    void step();
    /// Finds the way from wherever it is back to the deck and out of the guide; the test fails if none is.
    void leave();
    /// Turns the deck to any of its pages.
    void setOut();
    void mendNetwork();

private:
    void tapTarget();
    void tapAnywhere();
    void doubleTap();
    void holdWhileSomethingHappens();
    void swipe();
    void pinch();
    void type();
    void pressKey();
    void pressBack();
    void answerDialog();
    void switchAway();
    void notify();
    void turnDevice();
    void changeNetwork();
    void restart();

    // Errands that chance alone would hardly complete.
    void signIn();
    void lookUpKeyword();
    void openEvent();
    void openSharedBooth();
    void openUnlinkedCard();

    void tapIfShown(const QString& name);
    void letTimePass();
    double familiarity() const;
    bool isOnDeck() const;
    QString cardName() const;
    QPointF anywhere();
    QPointF aim();

    TestGuide& m_guide;
    Screen& m_screen;
    Dice& m_dice;
    Experience& m_experience;
    std::ostream& m_trail;
};
