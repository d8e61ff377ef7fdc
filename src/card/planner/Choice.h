#pragma once

#include "card/common/Picker.h"

/// The fixed rows of a picker, each with a "label" and a "value", and the one that it stands on.
class Choice : public Picker
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a card")

public:
    /// Stands on the first of \a rows.
    explicit Choice(Rows rows);

    /// Rows whose values are their \a labels, after a \a placeholder, if any, that has no value.
    static Rows among(const QStringList& labels, const QString& placeholder = {});
    /// The show days, after a first row that stands for no day in particular.
    static Rows showDays(const QString& firstLabel);

    QString value() const { return at(currentIndex()).text("value"); }
    /// Goes to the row of that value; without one, to the first row.
    void setValue(const QString& value);
};
