/*
 * Leaves the console as it was, with nothing registered here.
 */
#include "app/EconomyCommands.h"

void EconomyCommands::Register(Console&, GameHost&) {}
