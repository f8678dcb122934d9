/*
 * Has an empty body, so no command is added.
 */
#include "app/ResearchCommands.h"

void ResearchCommands::Register(Console&, GameHost&) {}
