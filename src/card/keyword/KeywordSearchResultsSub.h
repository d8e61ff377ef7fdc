/*
 * Declares the card that turns a command and a search text into a list of hits for QML. Its
 * properties are constant because the group is chosen once, at construction.
 */
#pragma once

#include "card/base/BaseMainCard.h"
#include "card/keyword/KeywordGroups.h"

/// The sub card that lists one result group of a keyword search.
class KeywordSearchResultsSub : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(PlannerList* results READ results CONSTANT)
    Q_PROPERTY(QString secondLineField READ secondLineField CONSTANT)

public:
    KeywordSearchResultsSub(const QString& title, const QString& keywordResultQuery, QString searchText,
                            Services& services);

    PlannerList* results() { return &m_results; }
    QString secondLineField() const { return m_group.secondLine; }
    Q_INVOKABLE void resultSelected(int index);

    void init() override { getResultsByKeywordGroup(); }

private:
    void getResultsByKeywordGroup();

    // Must stay declared before m_results, which is built from its fields: members are initialised
    // in the order of declaration.
    KeywordGroup m_group;
    QString m_searchText;
    PlannerList m_results;
};
