#include "app/AdsCommands.h"

void AdsCommands::Register(Console&, GameHost&) {}
