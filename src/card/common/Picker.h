#pragma once

#include "renderer/RowListModel.h"

struct PickerOptions
{
    QString labelField;
    QString prompt;
    /// Whenever rows are offered, the last one with this label is chosen as if by the visitor.
    QString preselection = {};
};

/// The rows that a picker offers, and the choice among them.
class Picker : public RowListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a card")
    Q_PROPERTY(QString labelField READ labelField CONSTANT)
    Q_PROPERTY(QString prompt READ prompt CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)

public:
    explicit Picker(PickerOptions options);

    const QString& labelField() const { return m_options.labelField; }
    const QString& prompt() const { return m_options.prompt; }
    /// -1 while nothing is chosen.
    int currentIndex() const { return m_currentIndex; }

    /// Replaces the rows and forgets the choice.
    void offer(Rows choices);
    Q_INVOKABLE void choose(int index);

signals:
    void currentIndexChanged();
    void chosen(const Row& choice);

private:
    void setCurrentIndex(int index);

    PickerOptions m_options;
    int m_currentIndex = -1;
};
