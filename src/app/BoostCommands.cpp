/*
 * Adds no commands or queries; console and host stay untouched.
 */
#include "app/BoostCommands.h"

void BoostCommands::Register(Console&, GameHost&) {}
