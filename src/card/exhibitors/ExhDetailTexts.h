#pragma once

#include "models/Row.h"

#include <QUrl>

/// What the Details tab of an exhibitor says, as functions of the exhibitor's records.

struct ExhibitorLists
{
    Rows categories;
    Rows specials;
    Rows guests;
    Rows tradeNames;
    Rows products;
};

QString boothLabel(const Row& booth);

QString addressText(const Row& detail);

/// The address that a stored web link stands for, with or without a scheme.
QUrl webTarget(const QString& link);

/// The rows of the contact block: "caption", "text" and "isLink", and for a link its "target".
Rows contactRows(const Row& detail);

/// The panels that have something to say, with the fields that an Accordion reads.
Rows informationPanels(const Row& detail, const QString& note, const ExhibitorLists& lists);
