#include "app/GameCommands.h"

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
    CoreCommands::Register(console, host);
    EconomyCommands::Register(console, host);
    FloorCommands::Register(console, host);
    AdsCommands::Register(console, host);
    BoostCommands::Register(console, host);
    MissionCommands::Register(console, host);
    ResearchCommands::Register(console, host);
    TipCommands::Register(console, host);
    ViewCommands::Register(console, host);
    DragCommands::Register(console, host);
    PlayerCommands::Register(console, host);
    UiCommands::Register(console, host);
    SaveCommands::Register(console, host);
}
