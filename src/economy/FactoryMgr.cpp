/*
 * Owns the factories of all worlds, steps those of the current world each frame and runs the speed
 * boost and auto collect timers. Init builds the factories from the floor table and subscribes to
 * the bus; after that, Update and the messages drive everything. Handlers that change a bonus
 * first refresh what the floors derive from it, then each factory's income, then the grand total,
 * because each step reads the result of the one before. Saving, offline gain and income cover all
 * worlds, while stepping and collecting stay in the current one.
 */
#include "economy/FactoryMgr.h"

#include <vector>

#include "economy/BonusChannels.h"
#include "economy/FactoryInfo.h"
#include "economy/FloorInfo.h"
#include "economy/Money.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/core/Send.h"
#include "frame/save/TimeMgr.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "refdata/tables/RefFloor.h"
#include "refdata/tables/RefMap.h"
#include "refdata/tables/RefWorld.h"

FactoryMgr::FactoryMgr() = default;
FactoryMgr::~FactoryMgr() = default;

void FactoryMgr::Init() {
    m_curFactoryID = LocalSave::GetInt(CURRENT_FACTORY_ID_KEY, 1);
    m_curWorldID = LocalSave::GetInt(CUR_WORLD_ID_KEY, 100);
    refWorld_ = ::RefWorld::GetRef(m_curWorldID);
    const auto& worlds = ::RefWorld::cacheMap;
    // Taken from the last row, so the world table has to list its worlds in ascending order.
    maxWorldID = worlds.empty() ? 0 : worlds.At(worlds.size() - 1).second->Index;
    BuildFactories();
    // Needs the world row and the built factories. It comes before InitMsg, so no handler of this
    // class runs with an unrepaired position.
    RepairStoredPosition();
    RefreshProfit();
    RefreshIncome();
    InitMsg();
    // The play-minute counter runs only while the factories earn.
    TimeMgr::Instance().SetIncomeQuery([this] { return FactorysPerSecondIncome; });
}

// A save that names a factory the tables do not have would leave nothing on screen: go back to
// the first factory of the world.
void FactoryMgr::RepairStoredPosition() {
    if (GetFacotryInfoFromID(m_curFactoryID)) return;
    int first = refWorld_ ? refWorld_->StartFactory : 1;
    // With no fallback factory either, the stored id is left as it is and GetCurrentFactory keeps
    // returning null.
    if (!GetFacotryInfoFromID(first)) return;
    engine::Log::Error("stored factory " + std::to_string(m_curFactoryID) + " is unknown; back to factory " +
                       std::to_string(first));
    m_curFactoryID = first;
    LocalSave::SetInt(CURRENT_FACTORY_ID_KEY, m_curFactoryID);
}

void FactoryMgr::BuildFactories() {
    // Rows grouped by factory, groups in order of first appearance, rows in table order.
    OrderedMap<int, std::vector<const RefFloor*>> groups;
    // Rows for factories 1, 2, 1 end as group 1 with two rows and group 2 with one, so a factory's
    // rows need not be adjacent in the table.
    for (const auto& [floorID, row] : RefFloor::cacheMap) {
        std::vector<const RefFloor*> rows;
        if (const auto* found = groups.Find(row->Factory)) rows = *found;
        rows.push_back(row.get());
        groups.InsertOrAssign(row->Factory, std::move(rows));
    }
    for (const auto& [factoryID, rows] : groups)
        factoryDic.TryAdd(factoryID, std::make_unique<FactoryInfo>(factoryID, rows));
}

void FactoryMgr::InitMsg() {
    subscriptions_.Add(SendType::SaveGame, this, &FactoryMgr::OnSaveGame);
    subscriptions_.Add(SendType::OpenBoost, this, &FactoryMgr::OnOpenBoost);
    subscriptions_.Add(SendType::CEOUpgrade, this, &FactoryMgr::OnCEOUpgrade);
    subscriptions_.Add(SendType::ResearchRefresh, this, &FactoryMgr::OnUpgradeRefresh);
    subscriptions_.Add(SendType::OfflineTimeGain, this, &FactoryMgr::OnOfflineTimeGain);
    subscriptions_.Add(SendType::OpenAutoCollect, this, &FactoryMgr::OnOpenAutoCollect);
    subscriptions_.Add(SendType::TrySetTotalSecondIncome, this, &FactoryMgr::OnTrySetTotalSecondIncome);
    subscriptions_.Add(SendType::AchievementProfitChange, this, &FactoryMgr::OnAchievementProfitChange);
    subscriptions_.Add(SendType::AnimalMerge, this, &FactoryMgr::AnimalMerge);
}

void FactoryMgr::ClearMsg() { subscriptions_.Clear(); }

void FactoryMgr::Update() {
    // Read once before the timers, so all factories share one speed this frame and a boost closed
    // by TickBoost below cannot change a step already made.
    float speedMul = GetBoostSpeedMul();
    for (const auto& [id, factory] : factoryDic)
        if (InCurrentWorld(id)) factory->Update(speedMul);
    const engine::FrameClock* clock = engine::Services::Get().clock;
    // Without a clock the step is 0 and both timers stand still.
    float dt = clock ? clock->DeltaTime() : 0;
    TickBoost(dt);
    TickAutoCollect(dt);
}

void FactoryMgr::TickBoost(float dt) {
    if (!BoostOpen) return;
    boostTime += dt;
    if (boostTime < MaxBoostTime()) return;
    // Switched off before the refresh and the message, so income is summed and listeners are told
    // with the boost already over.
    BoostOpen = false;
    boostTime = 0;
    RefreshIncome();
    Send::SendMsg(SendType::SpeedBoostOpen, false);
}

void FactoryMgr::TickAutoCollect(float dt) {
    if (!AutoCollect) return;
    collectTime += dt;
    // Measured from the last actual collection, so a long frame collects once and does not catch
    // up. If the interval were 1 with frames of 0.4, collections would fall at 1.2 and 2.4.
    if (collectTime - lastCollectTime >= offsetCollectTime) {
        lastCollectTime = collectTime;
        TotalCollect();
    }
    // Checked after collecting, so an interval completed on the closing frame is still paid.
    if (collectTime < MaxCollectTime()) return;
    collectTime = 0;
    lastCollectTime = 0;
    AutoCollect = false;
    Send::SendMsg(SendType::AutoCollectOpen, false);
}

// Stored before the message, so FactoryChange listeners already read the new id. The id is not
// checked here; callers pass one that exists.
void FactoryMgr::SetCurFactoryID(int value) {
    m_curFactoryID = value;
    LocalSave::SetInt(CURRENT_FACTORY_ID_KEY, value);
    Send::SendMsg(SendType::FactoryChange);
}

void FactoryMgr::SetCurWorldID(int value) {
    m_curWorldID = value;
    LocalSave::SetInt(CUR_WORLD_ID_KEY, value);
}

FactoryInfo* FactoryMgr::GetCurrentFactory() const { return GetFacotryInfoFromID(m_curFactoryID); }

// A miss is logged as an error, so code that expects misses asks factoryDic directly.
FactoryInfo* FactoryMgr::GetFacotryInfoFromID(int factoryID) const {
    if (const auto* factory = factoryDic.Find(factoryID)) return factory->get();
    engine::Log::Error("FactoryInfo is null: " + std::to_string(factoryID));
    return nullptr;
}

// Both ends belong to the world. Without a world row, every factory counts as inside.
bool FactoryMgr::InCurrentWorld(int factoryID) const {
    return !refWorld_ || (factoryID >= refWorld_->StartFactory && factoryID <= refWorld_->EndFactory);
}

// Returns 0 for no neighbour. In a world of factories 11 to 20, stepping back from 12 gives 11 and
// from 11 gives 0; stepping forward from 20 gives 0. Only the forward step requires the current
// factory to be open.
int FactoryMgr::GetNextFactoryID(bool isNext) const {
    int c = m_curFactoryID;
    if (!isNext) {
        int lower = refWorld_ ? refWorld_->StartFactory - 1 : 0;
        return c - 1 > lower ? c - 1 : 0;
    }
    // Without a world row the factory count serves as the last id, which fits ids numbered from 1
    // without gaps.
    int upper = refWorld_ ? refWorld_->EndFactory : static_cast<int>(factoryDic.size());
    if (c + 1 > upper || !factoryDic.Contains(c + 1)) return 0;
    // The next factory opens once this one's first floor is built.
    const FactoryInfo* current = GetCurrentFactory();
    return current && current->IsUnlock() ? c + 1 : 0;
}

FactoryInfo* FactoryMgr::GetNextFactory(bool isNext) const {
    return GetFacotryInfoFromID(GetNextFactoryID(isNext));
}

// Picks the first world whose last factory reaches the id, so rows must be in ascending order.
// With worlds ending at 10 and 20, id 10 gives the first, 11 the second, and 25 falls back to the
// last.
int FactoryMgr::GetWorldID(int factoryID) const {
    const auto& worlds = ::RefWorld::cacheMap;
    if (worlds.empty()) return 0;
    for (const auto& [index, world] : worlds)
        if (world->EndFactory >= factoryID) return world->Index;
    return worlds.At(worlds.size() - 1).second->Index;
}

const RefMap* FactoryMgr::GetCurrentMap() const { return GetMapFromID(m_curFactoryID); }

const RefMap* FactoryMgr::GetMapFromID(int id) const { return RefMap::GetRef(id); }

int FactoryMgr::GetUnlcokFloorCount() const {
    const auto* factory = factoryDic.Find(m_curFactoryID);
    if (!factory) return 0;
    int count = 0;
    for (const auto& [id, floor] : (*factory)->FloorDic())
        if (floor->State == FloorState::Unlock) ++count;
    return count;
}

// Truncated, so the final fraction of a second reads 0. After a run ends the elapsed time is 0
// again and this returns the full length.
int FactoryMgr::GetCollectTime() const { return static_cast<int>(MaxCollectTime() - collectTime); }

int FactoryMgr::GetBoostTime() const { return static_cast<int>(MaxBoostTime() - boostTime); }

int FactoryMgr::GetPointCount() const {
    // Both ends count: factories 11 to 20 make 10 points.
    return refWorld_ ? refWorld_->EndFactory + 1 - refWorld_->StartFactory : 0;
}

bool FactoryMgr::IsFactoryInfoComplete(int index) const {
    // The index counts from 0 within the world: index 2 in a world starting at 11 is factory 13.
    int id = (refWorld_ ? refWorld_->StartFactory : 1) + index;
    const auto* factory = factoryDic.Find(id);
    if (!factory) {
        engine::Log::Error("factoryInfo is null : " + std::to_string(id));
        return false;
    }
    return (*factory)->IsCompleted();
}

void FactoryMgr::EnterNextWorld() {
    const ::RefWorld* next = ::RefWorld::GetRef(m_curWorldID + 1);
    if (!next) return;  // the last world has no portal; stay where the player is
    SetCurWorldID(m_curWorldID + 1);
    // Replaced before the messages, so listeners that ask about the current world get the new
    // range. During WorldChange the current factory is still the old one, which is why the message
    // carries the new start factory.
    refWorld_ = next;
    Send::SendMsg(SendType::WorldChange, next->StartFactory);
    SetCurFactoryID(next->StartFactory);
}

bool FactoryMgr::IShowPortalworld() const {
    if (!refWorld_) {
        engine::Log::Error("RefWorld is null!");
        return false;
    }
    // Shown only at the last factory of a world that has a later one, and not while InPortal is
    // set.
    return GetNextFactoryID(true) == 0 && m_curFactoryID == refWorld_->EndFactory && !InPortal &&
           m_curWorldID < maxWorldID;
}

bool FactoryMgr::IsCanPortal() const { return refWorld_ && m_curWorldID < maxWorldID; }

bool FactoryMgr::IsLastFloorCanUnlock() const {
    const auto* factory = factoryDic.Find(m_curFactoryID);
    if (!factory) return false;
    // The first floor not built yet; it is null in a finished factory, which answers false.
    const FloorInfo* floor = (*factory)->GetLastFloor(false);
    return floor && floor->CanUnlock() && floor->UnlockTime() < 1;
}

void FactoryMgr::RefreshProfit() {
    // The research rows count minutes.
    extraCollectTime = 60.0f * BonusChannels::GetProfit(ProfitType::AutoCollectTime);
    extraBoostTime = 60.0f * BonusChannels::GetProfit(ProfitType::BoostTime);
    for (const auto& [id, factory] : factoryDic) factory->RefreshProfit();
}

void FactoryMgr::RefreshIncome() {
    for (const auto& [id, factory] : factoryDic) factory->RefreshSecondIncome();
    // Has to come last, since it only adds up the sums the factories have just cached.
    RefreshTotalPerSecondIncome();
}

// Adds the cached sums of all worlds without recomputing them. TrySetTotalSecondIncome leads
// straight here, so its sender must have refreshed the changed factory first.
void FactoryMgr::RefreshTotalPerSecondIncome() {
    double total = 0;
    for (const auto& [id, factory] : factoryDic) total += factory->FloorsPerSecondIncome;
    FactorysPerSecondIncome = Money::Gain(total);
}

void FactoryMgr::TotalCollect() {
    for (const auto& [id, factory] : factoryDic)
        if (InCurrentWorld(id)) factory->CollectCoin();
    Send::SendMsg(SendType::FactoryCoinChange, m_curFactoryID);
}

void FactoryMgr::UnlockAll() {
    for (const auto& [id, factory] : factoryDic) factory->UnlockAll();
    Send::SendMsg(SendType::RefreshNewWorld);
}

void FactoryMgr::OnSaveGame(const MsgArgs&) {
    // Coin earned since the last save exists only in memory until this runs, also for factories
    // outside the current world.
    for (const auto& [id, factory] : factoryDic) factory->SaveData();
}

void FactoryMgr::OnOpenBoost(const MsgArgs&) {
    // Opening a boost that is already running restarts its time from 0; the remainder is not
    // added.
    boostTime = 0;
    BoostOpen = true;
    RefreshIncome();
    Send::SendMsg(SendType::SpeedBoostOpen, true);
}

void FactoryMgr::OnCEOUpgrade(const MsgArgs&) {
    // The floors come first, because the income refresh sums what they report.
    for (const auto& [id, factory] : factoryDic) factory->RefreshFloorData();
    RefreshIncome();
}

void FactoryMgr::OnUpgradeRefresh(const MsgArgs&) {
    RefreshProfit();
    RefreshIncome();
}

void FactoryMgr::OnOfflineTimeGain(const MsgArgs& objs) {
    auto seconds = objs.Get<std::int64_t>(0);
    lastOffTimeGain = 0;
    for (const auto& [id, factory] : factoryDic) {
        double before = factory->Coin();
        factory->OffTimeGain(seconds);
        // Measured as the change in coin, so the reported gain includes rounding and matches what
        // was credited. A factory without income adds 0.
        lastOffTimeGain += factory->Coin() - before;
    }
}

void FactoryMgr::OnOpenAutoCollect(const MsgArgs&) {
    AutoCollect = true;
    collectTime = 0;
    lastCollectTime = 0;
    // Collects at once; the first timed collection follows one interval later.
    TotalCollect();
    Send::SendMsg(SendType::AutoCollectOpen, true);
}

void FactoryMgr::OnTrySetTotalSecondIncome(const MsgArgs&) { RefreshTotalPerSecondIncome(); }

void FactoryMgr::OnAchievementProfitChange(const MsgArgs&) {
    RefreshProfit();
    RefreshIncome();
}

// AnimalMergeMgr posts this after both slots are written, so a nest emptied by the move can be
// chosen here and a current nest that was just filled is left for an empty one.
void FactoryMgr::AnimalMerge(const MsgArgs&) {
    if (FactoryInfo* factory = GetCurrentFactory()) factory->CheckSpawnNest();
}
