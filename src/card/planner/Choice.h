#pragma once

#include "renderer/RowListModel.h"

/// The fixed rows of a picker, each with a "label" and a "value", and the one that it stands on.
class Choice : public RowListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a card")
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)

public:
    using RowListModel::RowListModel;

    /// Rows whose values are their \a labels, after a \a placeholder, if any, that has no value.
    static Rows among(const QStringList& labels, const QString& placeholder = {});
    /// The show days, after a first row that stands for no day in particular.
    static Rows showDays(const QString& firstLabel);

    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);

    QString value() const { return at(m_currentIndex).text("value"); }
    /// Goes to the row of that value; without one, to the first row.
    void setValue(const QString& value);

signals:
    void currentChanged();

private:
    int m_currentIndex = 0;
};
