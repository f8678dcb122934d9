/*
 * Registers the game areas' console commands by calling a list of functions in the order written.
 * The list's element type is deduced, so every Register in it must have the same signature.
 * WindowCommands is not in the list and has to be registered separately.
 */
#include "app/GameCommands.h"

#include <initializer_list>

#include "app/AdsCommands.h"
#include "app/BoostCommands.h"
#include "app/CoreCommands.h"
#include "app/DragCommands.h"
#include "app/EconomyCommands.h"
#include "app/FloorCommands.h"
#include "app/MissionCommands.h"
#include "app/PlayerCommands.h"
#include "app/ResearchCommands.h"
#include "app/SaveCommands.h"
#include "app/TipCommands.h"
#include "app/UiCommands.h"
#include "app/ViewCommands.h"

void RegisterGameCommands(Console& console, GameHost& host) {
    for (auto registerArea :
         {&CoreCommands::Register, &EconomyCommands::Register, &FloorCommands::Register,
          &AdsCommands::Register, &BoostCommands::Register, &MissionCommands::Register,
          &ResearchCommands::Register, &TipCommands::Register, &ViewCommands::Register,
          &DragCommands::Register, &PlayerCommands::Register, &UiCommands::Register, &SaveCommands::Register})
        registerArea(console, host);
}
