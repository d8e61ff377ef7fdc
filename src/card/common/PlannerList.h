#pragma once

#include "card/common/SignInFlow.h"
#include "globals/Request.h"
#include "renderer/RowListModel.h"

struct Services;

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

/// The exhibitors or sessions that a card lists, each with its planner star, and what a tap on a star does.
class PlannerList : public RowListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a card")
    Q_PROPERTY(QString labelField READ labelField CONSTANT)

public:
    using Query = std::function<Request<Rows>()>;
    /// Makes the rows to list of an answer, which may be empty.
    using Layout = std::function<Rows(Rows answer)>;

    /// \a signIn is what a tap on a star starts from \a card while nobody is signed in.
    PlannerList(BaseMainCard& card, PlannerFields fields, Layout layout, SignInOptions signIn = {});

    const QString& labelField() const { return m_fields.label; }
    QString labelAt(int index) const { return at(index).text(m_fields.label); }
    QString idAt(int index) const;

    /// Lists the answer to \a query, from its top. The present rows stay until it comes.
    Request<Rows> list(Query query);
    /// Reads the same list again; it stays where it is scrolled to.
    void updateSearchResults();
    /// Takes the list away, and with it any answer still awaited.
    void clear();

    Q_INVOKABLE void accessoryButtonHandler(int index);

signals:
    void detailClosed();

protected:
    Services& services() const;
    /// Opens \a detail over the card and, once it has arrived, records \a recentSearch unless that is empty.
    void openDetail(std::unique_ptr<BaseMainCard> detail, const QString& recentSearch);
    /// All but header rows and the "No Results" row get a star.
    Row shownAt(int index) const override;

private:
    Request<Rows> read(void (RowListModel::*show)(Rows));

    BaseMainCard& m_card;
    PlannerFields m_fields;
    Layout m_layout;
    SignInOptions m_signIn;
    Query m_query;
    Interest m_answers;
    /// The marks count only if a visitor was signed in when the rows were listed.
    bool m_wasSignedIn = false;
};
