#pragma once

#include "card/common/PlannerList.h"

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

/// The exhibitors that a card lists, and the way from them to their detail cards.
class ExhibitorList : public PlannerList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a card")

public:
    ExhibitorList(BaseMainCard& card, const ExhibitorListRules& rules);

    Q_INVOKABLE void exhSelected(int index);
    /// Opens the exhibitor that \a banner advertises.
    void bannerSelected(const Row& banner);

private:
    QString m_recentSearchField;
};
