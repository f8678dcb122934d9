/*
 * Turns game events into named sounds and picks the music for the world or portal. Init subscribes
 * to the event sources and stores starting values; several handlers then compare new values with
 * the stored ones and pass a name to Cue, which stays silent until StartBattle sets live_. Those
 * handlers update their stored values even while silent, so changes made during loading do not
 * sound later. Music goes through FollowMusic, which obeys the same flag.
 */
#include "ui/sound/SoundCues.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "economy/EconomyEvents.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "frame/core/Send.h"
#include "frame/present/SoundMgr.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Services.h"
#include "platform/uikit/EventSystem.h"
#include "progression/missions/AchievementMgr.h"
#include "progression/boosts/BoostMgr.h"
#include "progression/missions/MissionMgr.h"
#include "ui/framework/WindowMgr.h"
#include "ui/sound/SoundCueTable.h"

namespace {

using Handler = void (SoundCues::*)(const MsgArgs&);

constexpr std::array<std::pair<SendType, Handler>, 13> kHandlers{{
    {SendType::FactoryCoinCollect, &SoundCues::OnCollect},
    {SendType::FloorUpgrade, &SoundCues::OnUpgrade},
    {SendType::UnlockFloorSuccess, &SoundCues::OnUnlocked},
    {SendType::RefreshFloorView, &SoundCues::OnFloorsRefresh},
    {SendType::SpeedBoostOpen, &SoundCues::OnBoostOpen},
    {SendType::AutoCollectOpen, &SoundCues::OnBoostOpen},
    {SendType::TotalBoostMulChange, &SoundCues::OnBoostTotal},
    {SendType::AchievementCanComplete, &SoundCues::OnAchievement},
    {SendType::MissionTip, &SoundCues::OnMission},
    {SendType::WorldChange, &SoundCues::OnWorld},
    {SendType::ShowPortal, &SoundCues::OnPortalView},
    {SendType::HidePortal, &SoundCues::OnPortalView},
    {SendType::FactoryChange, &SoundCues::OnFloorsRefresh},
}};

// Messages that are their moment as they stand.
constexpr std::array<std::pair<SendType, std::string_view>, 3> kPlain{{
    {SendType::FloorPrestigeUpgrade, "prestige"},
    {SendType::ShowFlyCoin, "fly_in"},
    {SendType::ShowFlyReward, "fly_bonus"},
}};

// Windows that make no sound of their own: always there, a passing tip, or one whose moment
// already has its sound (an unlocked floor, a new animal).
constexpr std::array<std::string_view, 7> kQuietWindows{"MainWindow",    "TopDataWindow", "GuideWindow",
                                                        "LoadingWindow", "MsgTipWindow",  "OrvMsgTipWindow",
                                                        "NewFloorWindow"};

// Collected coin against the factory's income: a few seconds' worth jingles, minutes' worth pours.
constexpr double kCoinsSeconds = 20;
constexpr double kRainSeconds = 180;

}  // namespace

SoundCues::~SoundCues() {
    // The callbacks capture this, so they are withdrawn before the object goes.
    subscriptions_.Clear();
    EconomyEvents::RemoveListeners(this);
    if (WindowMgr::Exists()) WindowMgr::Instance().onWindowMove.RemoveOwner(this);
    engine::Services& services = engine::Services::Get();
    if (services.events) services.events->onButtonPress.RemoveOwner(this);
    // A zero loopId_ means that no frame callback was added.
    if (services.loop && loopId_) services.loop->Remove(loopId_);
}

void SoundCues::Init() {
    for (const auto& [type, handler] : kHandlers)
        subscriptions_.Add(type, this, [this, h = handler](const MsgArgs& objs) { (this->*h)(objs); });
    for (const auto& [type, cue] : kPlain)
        subscriptions_.Add(type, this, [this, name = std::string(cue)](const MsgArgs&) { Cue(name); });
    EconomyEvents::AddHatchListener([this](int) { Cue("hatch"); }, this);
    EconomyEvents::AddMergeListener([this](int) { Cue("merge"); }, this);
    WindowMgr::Instance().onWindowMove.Add(
        [this](const std::string& name, bool open) { OnWindow(name, open); }, this);
    engine::Services& services = engine::Services::Get();
    if (services.events) services.events->onButtonPress.Add([this] { Cue("click"); }, this);
    if (services.loop) loopId_ = services.loop->Add(engine::FramePhase::Windows, [this] { OnFrame(); });
    // These are the starting values for later comparisons. The cue that Scan returns is dropped,
    // and goals reached before this point do not sound as new.
    floors_.Scan();
    boostTotal_ = BoostMgr::Instance().GetTotalMul();
    achievements_ = AchievementMgr::Instance().GetCanCompleteCount();
    missions_ = MissionMgr::Instance().CompleteCount;
}

void SoundCues::StartBattle() {
    // The flag goes up first, because FollowMusic does nothing without it.
    live_ = true;
    FollowMusic();
}

void SoundCues::Play(const std::string& name) {
    if (SoundMgr::Exists()) SoundMgr::Instance().PlayCue(name, SoundCueTable::Of(name));
}

std::string SoundCues::MusicOf(int worldId, bool inPortal) {
    // Odd world ids share the portal's music: world 2 gets music_farm and world 3 gets
    // music_portal, while being in the portal gives music_portal for both.
    return inPortal || worldId % 2 != 0 ? "music_portal" : "music_farm";
}

void SoundCues::Cue(const std::string& name) const {
    // Play itself ignores live_, so a direct call to it can sound before the game starts.
    if (live_) Play(name);
}

void SoundCues::OnCollect(const MsgArgs&) {
    const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    double coin = factory ? factory->Coin() : 0;
    if (coin <= 0) return;
    // Income below 1 counts as 1, which avoids dividing by zero. At 10 a second, 50 coins are 5 s
    // and play coin, 1000 are 100 s and play coins, and 1800 are exactly 180 s and play coin_rain.
    double seconds = coin / std::max(factory->FloorsPerSecondIncome, 1.0);
    Cue(seconds < kCoinsSeconds ? "coin" : seconds < kRainSeconds ? "coins" : "coin_rain");
}

// The first level is an unlock, which has its own sound.
void SoundCues::OnUpgrade(const MsgArgs& objs) {
    // The floor key is argument 1 here but argument 0 in OnUnlocked; a floor outside the current
    // factory gives null and stays silent.
    const FloorInfo* floor = FloorSoundWatch::CurrentFloor(objs.Get<int>(1));
    if (floor && floor->Level() > 1) Cue("upgrade");
}

void SoundCues::OnUnlocked(const MsgArgs& objs) {
    std::string cue = floors_.Unlocked(objs.Get<int>(0));
    if (!cue.empty()) Cue(cue);
}

void SoundCues::OnFloorsRefresh(const MsgArgs&) {
    std::string cue = floors_.Scan();
    if (!cue.empty()) Cue(cue);
}

void SoundCues::OnBoostOpen(const MsgArgs& objs) { Cue(objs.Get<bool>(0) ? "boost_start" : "boost_end"); }

void SoundCues::OnBoostTotal(const MsgArgs&) {
    float total = BoostMgr::Instance().GetTotalMul();
    // A rise from 2 to 3 plays boost_start and a fall back plays boost_end; a repeat of the same
    // total is silent.
    if (total != boostTotal_) Cue(total > boostTotal_ ? "boost_start" : "boost_end");
    boostTotal_ = total;
}

// The message repeats while a goal stays reached; only a newly reached one sounds.
void SoundCues::OnAchievement(const MsgArgs&) {
    int count = AchievementMgr::Instance().GetCanCompleteCount();
    if (count > achievements_) Cue("achievement");
    achievements_ = count;
}

void SoundCues::OnMission(const MsgArgs&) {
    int count = MissionMgr::Instance().CompleteCount;
    // Only a rise sounds; the count is stored either way, so after a drop the next rise is heard
    // again.
    if (count > missions_) Cue("mission");
    missions_ = count;
}

void SoundCues::OnWorld(const MsgArgs& objs) {
    Cue("portal");
    // The count is taken afresh without a sound, so a difference between worlds is not heard as a
    // newly reached goal.
    achievements_ = AchievementMgr::Instance().GetCanCompleteCount();
    OnFloorsRefresh(objs);
    FollowMusic();
}

void SoundCues::OnPortalView(const MsgArgs&) { FollowMusic(); }

void SoundCues::OnWindow(const std::string& name, bool open) const {
    if (std::find(kQuietWindows.begin(), kQuietWindows.end(), name) != kQuietWindows.end()) return;
    // Only opening is special: closing OfflineWindow plays window_close.
    if (open && name == "OfflineWindow") Cue("offline");
    else Cue(open ? "window_open" : "window_close");
}

void SoundCues::OnFrame() {
    // Update is called even while cues are silent, since it tracks the wheel's last slot and
    // whether it was turning.
    std::string cue = spin_.Update();
    if (!cue.empty()) Cue(cue);
}

void SoundCues::FollowMusic() const {
    if (!live_ || !SoundMgr::Exists()) return;
    const FactoryMgr& factories = FactoryMgr::Instance();
    SoundMgr::Instance().CrossfadeMusic(MusicOf(factories.CurWorldID(), factories.InPortal));
}
