/*
 * Contributes no commands or queries; the body is empty.
 */
#include "app/MissionCommands.h"

void MissionCommands::Register(Console&, GameHost&) {}
