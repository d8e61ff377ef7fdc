#pragma once

#include <QString>

#include <memory>

class BaseMainCard;
struct DeckPage;
struct Services;

/// The main card for a deck row of \a type; null if the guide has none for it.
std::unique_ptr<BaseMainCard> makeDeckCard(const QString& type, const DeckPage& page, Services& services);
