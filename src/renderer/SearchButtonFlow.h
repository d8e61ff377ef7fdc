#pragma once

#include <QQuickItem>

/// Places the buttons of the recent searches on up to three lines, and words their labels.
class SearchButtonFlow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double spacing MEMBER m_spacing REQUIRED)

public:
    explicit SearchButtonFlow(QQuickItem* parent = nullptr);

    /// \a searchText, cut short if it is longer than \a limit; a limit of -1 never cuts.
    Q_INVOKABLE static QString label(const QString& searchText, int limit);
    /// What a tap on the button with this label searches for.
    Q_INVOKABLE static QString searchText(const QString& label);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    double m_spacing = 0;
};
