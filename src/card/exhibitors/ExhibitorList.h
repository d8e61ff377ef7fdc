#pragma once

#include "card/common/PlannerList.h"
#include "globals/Request.h"

/// How one card lists exhibitors.
struct ExhibitorListRules
{
    enum class Headers {
        /// Also above "No Results".
        Always,
        AboveExhibitors,
        OnlyWithFeatured,
        /// Every exhibitor of the list is a featured one.
        None,
    };

    QString label = "e_exhname";
    QStringList id = {"ExhID"};
    QStringList mark = {"RegID"};
    Headers headers = Headers::AboveExhibitors;
    /// The field that is recorded as a recent search when a row is opened, if any.
    QString recentSearch = {};
    /// Whether the list is read again after a detail card, which may have changed the planner.
    bool isReadAgain = true;
    bool signInWaitsForSync = false;
};

/// The rows that show an answer of \a exhibitors: headers and featured icons, or "No Results".
Rows exhibitorRows(Rows exhibitors, const QString& labelField, ExhibitorListRules::Headers headers);

/// The exhibitors that a card lists, and the way from them to their detail cards.
class ExhibitorList : public PlannerList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a card")

public:
    using Query = std::function<Request<Rows>()>;

    ExhibitorList(BaseMainCard& card, ExhibitorListRules rules);

    /// Lists the answer to \a query. The present rows stay until it comes.
    void list(Query query);
    /// Takes the list away, and with it any answer still awaited.
    void clear();
    /// Reads the same list again; it stays where it is scrolled to.
    void updateSearchResults();

    Q_INVOKABLE void exhSelected(int index);
    void openDetail(const QString& exhName, const QString& exhID, const QString& recentSearch = {});

signals:
    void detailClosed();

private:
    void read(Position position);

    ExhibitorListRules m_rules;
    Query m_query;
    Interest m_answer;
};
