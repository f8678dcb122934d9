/*
 * Adds nothing to the console and keeps no state.
 */
#include "app/TipCommands.h"

void TipCommands::Register(Console&, GameHost&) {}
