/*
 * Runs the economy of one factory: it steps the floors and the current nest, holds the coin until
 * it is collected, and derives income and the hatch target from the floors. Both are cached, so a
 * change to a floor shows in them only after RefreshSecondIncome, or RefreshSpawnTime for the
 * target alone. Coin changes stay in memory until SaveData runs, except on collecting, which
 * stores at once.
 */
#include "economy/FactoryInfo.h"

#include <climits>

#include "economy/BonusChannels.h"
#include "economy/CurrencyMgr.h"
#include "economy/DesignEvent.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/Money.h"
#include "economy/NewAnimalPort.h"
#include "economy/OfflineMgr.h"
#include "economy/ProductInfo.h"
#include "economy/SpawnNestInfo.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "frame/text/NumberFormat.h"
#include "frame/core/Send.h"
#include "platform/core/Log.h"
#include "refdata/tables/RefFloor.h"
#include "refdata/tables/RefMap.h"

namespace {

constexpr int kNewAnimalReward = 10;

}  // namespace

FactoryInfo::FactoryInfo(int factoryID, const std::vector<const RefFloor*>& rows) : FactoryID(factoryID) {
    m_coin = Money::Read(GetSaveKey(FACTORY_COIN_KEY));
    m_newAnimalID = StoredValue::Card(GetSaveKey(NEW_ANIMAL_ID));
    // Zero means nothing was discovered yet. Card 1 is set directly, because CheckNewAnimal would
    // pay diamonds for the starting animal.
    if (m_newAnimalID == 0) SetNewAnimalID(1);
    InitFloorInfoDic(rows);
    for (int i = 0; i < maxSpawnNest; ++i) spawnNestList.push_back(std::make_unique<SpawnNestInfo>(this, i));
    // Needs the nests built above, and the income refresh after it needs both floors and nests.
    CheckSpawnNest();
    RefreshSecondIncome();
}

// Defined here because the header only forward-declares the floor, product and nest types, and
// unique_ptr needs them complete to delete them.
FactoryInfo::~FactoryInfo() = default;

void FactoryInfo::InitFloorInfoDic(const std::vector<const RefFloor*>& rows) {
    for (const RefFloor* row : rows) {
        if (!row) continue;
        // A repeated floor id keeps the first floor; the second would corrupt its stored keys.
        if (floorDic.Contains(row->FloorID)) {
            engine::Log::Error("duplicate floor id " + std::to_string(row->FloorID) + " in factory " +
                               std::to_string(FactoryID));
            continue;
        }
        floorDic.TryAdd(row->FloorID, std::make_unique<FloorInfo>(this, row));
    }
}

void FactoryInfo::Update(float speedMul) {
    for (const auto& [id, floor] : floorDic) floor->Update(speedMul);
    // Only one nest advances at a time; the others wait until CheckSpawnNest picks them.
    if (curSpawnNest) curSpawnNest->OnUpdate();
}

std::string FactoryInfo::GetSaveKey(std::string_view pattern) const {
    return SaveKey::Fill(pattern, {FactoryID});
}

void FactoryInfo::SaveData() {
    // The key depends only on the constant FactoryID, so it is built once and reused.
    if (coinKey_.empty()) coinKey_ = GetSaveKey(FACTORY_COIN_KEY);
    Money::ToText(m_coin, coinText_);
    LocalSave::SetString(coinKey_, coinText_);
}

FloorInfo* FactoryInfo::GetFloorInfoFromID(int floorID) const {
    const std::unique_ptr<FloorInfo>* floor = floorDic.Find(floorID);
    return floor ? floor->get() : nullptr;
}

void FactoryInfo::SetCoin(double value) {
    m_coin = Money::Amount(value);
    // Other factories change silently, so a view of them has to read Coin itself.
    if (IsCurrntChooseFactory()) Send::SendMsg(SendType::FactoryCoinChange, FactoryID);
}

// With a total multiplier of 3, a gain of 10 adds 30.
void FactoryInfo::AddCoin(double gain) { SetCoin(m_coin + BonusChannels::GetTotalMul() * gain); }

void FactoryInfo::CollectCoin() {
    // Pay first: the next line zeroes m_coin, so the reverse order would pay nothing.
    CurrencyMgr::Instance().AddCoin(m_coin);
    SetCoin(0);
    // Stored with the cash in the same frame, so a crash cannot pay the same coin twice.
    SaveData();
}

// INT_MAX itself is never kept, so the m_sid + 1 in GetProductInfo cannot overflow; after INT_MAX
// - 1 the count restarts at 0.
void FactoryInfo::SetSID(int value) { m_sid = value == INT_MAX ? 0 : value; }

void FactoryInfo::RefreshProfit() {
    for (const auto& [id, floor] : floorDic) floor->RefreshProfit();
}

void FactoryInfo::RefreshFloorData() {
    for (const auto& [id, floor] : floorDic) floor->RefreshData();
}

void FactoryInfo::RefreshSecondIncome() {
    double total = 0;
    for (const auto& [id, floor] : floorDic)
        if (floor->Level() > 0) total += floor->GetPerSecondIncome();
    // FactoryMgr adds up this cached figure, so its own total must be refreshed after this one.
    FloorsPerSecondIncome = Money::Gain(total);
    RefreshSpawnTime();
}

bool FactoryInfo::IsCurrntChooseFactory() const { return FactoryMgr::Instance().CurFactoryID() == FactoryID; }

// Takes the first idle item in pool order. A reused item is returned with its state still None, so
// the caller must mark it InUse or the next call hands out the same one. Growing the pool leaves
// earlier pointers valid, since the vector holds unique_ptrs.
ProductInfo* FactoryInfo::GetProductInfo() {
    for (const auto& item : totalProductList)
        if (item->State == ItemState::None) return item.get();
    totalProductList.push_back(std::make_unique<ProductInfo>("Product_" + std::to_string(m_sid)));
    SetSID(m_sid + 1);
    return totalProductList.back().get();
}

// Walks the floors in table order. With floors built, built, unbuilt, true gives the second and
// false the third. The true case runs to the end, so an unbuilt floor in between does not stop it.
FloorInfo* FactoryInfo::GetLastFloor(bool isUnlock) const {
    FloorInfo* last = nullptr;
    for (const auto& [id, floor] : floorDic) {
        bool built = floor->State == FloorState::Unlock;
        if (isUnlock && built) last = floor.get();
        if (!isUnlock && !built) return floor.get();
    }
    return last;
}

bool FactoryInfo::IsUnlock() const {
    if (floorDic.empty()) {
        engine::Log::Error("floorDic count is Error!");
        return false;
    }
    return floorDic.begin()->second->Level() > 0;
}

// One unbuilt floor is enough to answer false; a factory with no floors answers true, while
// IsUnlock answers false for it.
bool FactoryInfo::IsCompleted() const {
    for (const auto& [id, floor] : floorDic)
        if (floor->Level() <= 0) return false;
    return true;
}

int FactoryInfo::GetCanUpgradeCount() const {
    int count = 0;
    // An unbuilt floor's upgrade price reads 0, so only its unlock may count for it.
    for (const auto& [id, floor] : floorDic) {
        bool can = floor->Level() == 0 ? floor->CanUnlock() : floor->CanUpgrade();
        // A floor at level 25 drops out here, whatever CanUpgrade answers.
        if (floor->Level() < MAX_FLOOR_LEVEL && can) ++count;
    }
    return count;
}

float FactoryInfo::GetPerSecondEggCount() const {
    float count = 0;
    for (const auto& [id, floor] : floorDic) count += floor->GetPerSecondEggCount();
    return count;
}

void FactoryInfo::OffTimeGain(std::int64_t offTime) {
    // Income is the cached sum, so it must be refreshed before the offline time is paid. Zero or
    // negative time changes nothing.
    if (offTime <= 0 || FloorsPerSecondIncome <= 0) return;
    const OfflineMgr& offline = OfflineMgr::Instance();
    // The walk already weighs each boost by its running time: no second boost multiple.
    SetCoin(m_coin +
            offline.CountBoostReward(FloorsPerSecondIncome, offTime) * offline.GetOffTimeRewardMul());
}

void FactoryInfo::UnlockAll() {
    for (const auto& [id, floor] : floorDic)
        if (floor->Level() < 1) floor->UpgradeSuccess();
    Send::SendMsg(SendType::UnlockAllView);
}

void FactoryInfo::MaxCurFactory() {
    // The loop ends only if UpgradeSuccess raises the level on each call, so a change there must
    // keep that true.
    for (const auto& [id, floor] : floorDic)
        while (floor->Level() < MAX_FLOOR_LEVEL) floor->UpgradeSuccess();
    Send::SendMsg(SendType::UnlockAllView);
}

// An empty current nest is kept, so its progress is not abandoned. Otherwise the first empty nest
// by index takes over: cards 1, 5, 0, 0 select index 2. When all are full the pointer stays on the
// full nest, not null.
void FactoryInfo::CheckSpawnNest() {
    if (curSpawnNest && curSpawnNest->CardID() == 0) return;
    for (const auto& nest : spawnNestList) {
        if (nest->CardID() == 0) {
            curSpawnNest = nest.get();
            return;
        }
    }
}

SpawnNestInfo* FactoryInfo::GetSpawnNestInfo(int index) const {
    if (index < 0 || index >= static_cast<int>(spawnNestList.size())) return nullptr;
    return spawnNestList[static_cast<std::size_t>(index)].get();
}

void FactoryInfo::RefreshSpawnTime() {
    // The target follows the egg rate: 0.5 eggs per second gives 15, 2 give 60. It is set before
    // the nests refresh, so a nest reading it from the factory gets the new value.
    maxSpawnTime = GetPerSecondEggCount() * perSpawnTime;
    for (const auto& nest : spawnNestList) nest->RefreshSpawnTime();
}

void FactoryInfo::AddSpawnProgress() {
    if (curSpawnNest) curSpawnNest->AddProgress();
}

// Cards 2, 3, 5 on the floors give 2, while 2, 3, 3 or a single unbuilt floor give 1. The inner
// loop compares each floor with the earlier ones only, so each pair is checked once. With no
// floors the result is also 1.
int FactoryInfo::GetCurMinID() const {
    // Only a full set of distinct cards of 2 or more hatches something better than the basic animal.
    int smallest = INT_MAX;
    for (auto a = floorDic.begin(); a != floorDic.end(); ++a) {
        const FloorInfo& floor = *a->second;
        if (floor.Level() < 1 || floor.CardID() < 2) return 1;
        for (auto b = floorDic.begin(); b != a; ++b)
            if (b->second->CardID() == floor.CardID()) return 1;
        if (floor.CardID() < smallest) smallest = floor.CardID();
    }
    return smallest == INT_MAX ? 1 : smallest;
}

// A cap of 0 makes the strict comparison in AnimalMergeMgr::CanMerge fail for any real card, so
// nothing merges off chicken maps or without a map row.
int FactoryInfo::GetMaxID() const {
    const RefMap* map = FactoryMgr::Instance().GetMapFromID(FactoryID);
    return map && map->FactoryType == FactoryType::Chicken ? StoredValue::kMaxCard : 0;
}

// Compares with the highest card so far, not a list of seen ones: going from 4 straight to 6 pays
// once, and a 5 made later pays nothing.
void FactoryInfo::CheckNewAnimal(int animalID) {
    if (animalID <= m_newAnimalID) return;
    // Raised before the reward, so a listener of the diamond change that leads back here with the
    // same card is turned away.
    SetNewAnimalID(animalID);
    CurrencyMgr::Instance().AddDiamond(kNewAnimalReward);
    // A factory without a map row still shows its new animal, as a chicken.
    const RefMap* map = FactoryMgr::Instance().GetMapFromID(FactoryID);
    NewAnimalPort::SetAnimalID(map ? map->FactoryType : FactoryType::Chicken, animalID, kNewAnimalReward);
}

void FactoryInfo::SetNewAnimalID(int value) {
    m_newAnimalID = value;
    LocalSave::SetInt(GetSaveKey(NEW_ANIMAL_ID), value);
    // Zero-padded, so factory 1 and card 7 report "MergeID:0001:007".
    DesignEvent::Record("MergeID:" + NumberFormat::Format(FactoryID, "0000") + ":" +
                        NumberFormat::Format(value, "000"));
}
