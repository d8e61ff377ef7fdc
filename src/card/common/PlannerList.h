#pragma once

#include "card/common/SignInFlow.h"
#include "renderer/RowListModel.h"

/// Which fields of an answer's rows tell what a row is, and whether it is in the visitor's planner.
struct PlannerFields
{
    enum class Item { None, Exhibitor, Session };

    QString label;
    /// Rows of no item get no star.
    Item item = Item::None;
    /// Of several, the first that is filled counts.
    QStringList id = {};
    QStringList mark = {};
};

/// A list of exhibitors or sessions whose rows carry the planner star, and what a tap on a star does.
class PlannerList : public RowListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a card")
    Q_PROPERTY(QString labelField READ labelField CONSTANT)

public:
    enum class Position { Top, Kept };

    /// \a signIn is what a tap on a star starts from \a card while nobody is signed in.
    PlannerList(BaseMainCard& card, PlannerFields fields, SignInOptions signIn = {});

    const QString& labelField() const { return m_fields.label; }
    QString labelAt(int index) const { return at(index).text(m_fields.label); }
    QString idAt(int index) const;

    /// Lists \a rows. All but header rows and the "No Results" row get a star.
    void show(Rows rows, Position position = Position::Top);
    Q_INVOKABLE void toggle(int index);

protected:
    BaseMainCard& card() const { return m_card; }

private:
    Row shownAt(int index) const override;

    BaseMainCard& m_card;
    PlannerFields m_fields;
    SignInOptions m_signIn;
    /// Whether a visitor was signed in when the rows were listed.
    bool m_marksCount = false;
};
