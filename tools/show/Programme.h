#pragma once

#include <QList>

class Dice;
class ShowDatabase;
class Words;
struct HallLayout;

/// Invents sessions until the show has `total`, with their speakers, sponsors and handouts.
void addProgramme(ShowDatabase& database, Words& words, Dice& dice, const QList<HallLayout>& halls,
                  int total);
