#pragma once

#include "frame/core/EnumNames.h"

// What the statistics count; the member names are the console's and the store keys' words.
enum class StatKind : int {
    playTime = 0,  // seconds of play
    timeAway = 1,  // seconds away that were paid
    cashEarned = 2,
    cashSpent = 3,
    diamondsEarned = 4,
    diamondsSpent = 5,
    goodsMade = 6,
    animalsHatched = 7,
    animalsMerged = 8,
    highestCard = 9,
    floorsUnlocked = 10,
    prestiges = 11,
    adverts = 12,
    bestIncome = 13,  // best income per second seen
};
BS_ENUM_NAMES(StatKind, playTime, timeAway, cashEarned, cashSpent, diamondsEarned, diamondsSpent, goodsMade,
              animalsHatched, animalsMerged, highestCard, floorsUnlocked, prestiges, adverts, bestIncome);
