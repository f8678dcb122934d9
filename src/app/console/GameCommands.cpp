/*
 * Assembles the game's console by running the Register function of each area in turn on the same
 * console and host.
 */
#include "app/console/GameCommands.h"

#include <initializer_list>

#include "app/console/AdsCommands.h"
#include "app/console/BoostCommands.h"
#include "app/console/CoreCommands.h"
#include "app/console/DragCommands.h"
#include "app/console/EconomyCommands.h"
#include "app/console/FloorCommands.h"
#include "app/console/MissionCommands.h"
#include "app/console/PlayerCommands.h"
#include "app/console/ResearchCommands.h"
#include "app/console/SaveCommands.h"
#include "app/console/TipCommands.h"
#include "app/console/UiCommands.h"
#include "app/console/ViewCommands.h"

void RegisterGameCommands(Console& console, GameHost& host) {
    // The areas share one signature, so their addresses fit in a single list of function pointers
    // and are called in the order written. A new area needs its header above and an entry here, or
    // its commands stay unknown to the console.
    for (auto registerArea :
         {&CoreCommands::Register, &EconomyCommands::Register, &FloorCommands::Register,
          &AdsCommands::Register, &BoostCommands::Register, &MissionCommands::Register,
          &ResearchCommands::Register, &TipCommands::Register, &ViewCommands::Register,
          &DragCommands::Register, &PlayerCommands::Register, &UiCommands::Register, &SaveCommands::Register})
        registerArea(console, host);
}
