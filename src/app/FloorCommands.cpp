/*
 * Registers nothing; the call returns without using its arguments.
 */
#include "app/FloorCommands.h"

void FloorCommands::Register(Console&, GameHost&) {}
