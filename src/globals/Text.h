#pragma once

#include <QString>
#include <QVariant>

/// The text form of a stored or received value. A whole number reads "4711", also when it came as a double.
QString textForm(const QVariant& value);
