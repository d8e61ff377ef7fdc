#pragma once

#include <QList>

class Dice;
class ShowDatabase;
class Words;
struct HallLayout;

/// Invents exhibitors until the show has `total`, and lets the halls' booths to them.
void addExhibitors(ShowDatabase& database, Words& words, Dice& dice, const QList<HallLayout>& halls,
                   int total);
