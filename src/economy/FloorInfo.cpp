/*
 * Runs one floor's economy, from the paid unlock and its countdown through level-ups and prestige
 * to the products it makes and the coin it adds to its factory. Update drives it frame by frame: a
 * waiting floor polls its countdown, a built one produces and moves its products. Prices and gains
 * come from the table row, the level and the bonuses. RefreshData caches the figures that the
 * income getters read, so it has to run after a change of level, prestige or bonus. The factory's
 * own income is then refreshed before a new total is requested.
 */
#include "economy/FloorInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "economy/BonusChannels.h"
#include "economy/CurrencyMgr.h"
#include "economy/DesignEvent.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/ProductInfo.h"
#include "economy/Money.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "frame/text/NumberUtil.h"
#include "frame/core/Send.h"
#include "frame/save/TimeMgr.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "refdata/tables/RefFloor.h"
#include "refdata/tables/RefProduct.h"
#include "refdata/tables/RefWorld.h"

namespace {

double Pow10(int exponent) { return std::pow(10.0, exponent); }

}  // namespace

FloorInfo::FloorInfo(::FactoryInfo* factory, const ::RefFloor* row) : RefFloor(row), FactoryInfo(factory) {
    m_level = StoredValue::Level(GetSaveKey(FLOOR_LEVEL), MAX_LEVEL);
    // The limit is the floor's position in its factory, the same one IsPrestigeMax tests, so the
    // third floor stops at prestige 3.
    m_prestigeLv = StoredValue::Level(GetSaveKey(FLOOR_PRESTIGE_LEVEL), GetFloorID());
    m_cardID = StoredValue::Card(GetSaveKey(FLOOR_CARD_ID));
    m_unlockTime = StoredValue::Stamp(GetSaveKey(FLOOR_UNLOCK_TIME));
    if (m_unlockTime >= 1) {
        // With a stored start of 1000 and a clock at 940, the start moves to 940; otherwise the
        // player would wait 60 seconds longer than the full countdown.
        seen_ = m_unlockTime;  // a countdown cannot have started after now
        KeepProgressAfterClockBack();
    }
    // A countdown started in an earlier run goes on: it is measured in wall-clock seconds.
    if (m_level > 0) State = FloorState::Unlock;
    else if (m_unlockTime >= 1) State = FloorState::WaitCutDown;
    else State = FloorState::Lock;
    if (RefFloor) FactoryType = RefFloor->FactoryType;
    SetStepLevel();
    // Runs last because it needs the row, level and prestige set above; it fills productTime, gain
    // and TotalUnlockTime for the first time.
    RefreshProfit();
}

void FloorInfo::SetLevel(int value) {
    m_level = value;
    LocalSave::SetInt(GetSaveKey(FLOOR_LEVEL), value);
    SetStepLevel();
}

void FloorInfo::SetUnlockTime(std::int64_t value) {
    m_unlockTime = value;
    LocalSave::SetTimeStamp(GetSaveKey(FLOOR_UNLOCK_TIME), value);
}

void FloorInfo::SetPrestigeLv(int value) {
    m_prestigeLv = value;
    LocalSave::SetInt(GetSaveKey(FLOOR_PRESTIGE_LEVEL), value);
}

// Income depends on whether an animal is present, not on which one, so swapping one card for
// another leaves the totals alone. The old state must be read before the card changes.
void FloorInfo::SetCardID(int value) {
    bool wasProducing = IsProducing();
    m_cardID = value;
    LocalSave::SetInt(GetSaveKey(FLOOR_CARD_ID), value);
    if (IsProducing() != wasProducing) RefreshIncomeTotals();
}

void FloorInfo::SetCarried(bool value) {
    bool wasProducing = IsProducing();
    m_carried = value;
    if (IsProducing() != wasProducing) RefreshIncomeTotals();
}

// Every income-scaled figure (offline offer, rewards, the labels) reads these totals.
void FloorInfo::RefreshIncomeTotals() {
    // The factory's sum comes first, so that the total requested next is not built from the old
    // one.
    if (FactoryInfo) FactoryInfo->RefreshSecondIncome();
    Send::SendMsg(SendType::TrySetTotalSecondIncome);
}

int FloorInfo::FloorKey() const { return RefFloor ? RefFloor->FloorID : 0; }
int FloorInfo::FactoryKey() const { return RefFloor ? RefFloor->Factory : 0; }

std::string FloorInfo::GetSaveKey(std::string_view pattern) const {
    return SaveKey::Fill(pattern, {FloorKey(), FactoryKey()});
}

// Keys run on across factories, ten floors each: key 21 is position 1, and key 20, whose remainder
// is 0, is position 10.
int FloorInfo::GetFloorID() const {
    int p = FloorKey() % MAX_FLOOR_COUNT;
    return p == 0 ? MAX_FLOOR_COUNT : p;
}

// Key 20 gives 9 and key 21 gives 0. A floor without a row has key 0 and gets -1.
int FloorInfo::GetFloorIndex() const { return (FloorKey() - 1) % MAX_FLOOR_COUNT; }

// Each prestige level doubles the factor, so level 3 gives 8. Passing 0 means the floor's own
// prestige, not prestige zero.
double FloorInfo::GetPrestigeProfit(int lv) const { return std::pow(2.0, lv == 0 ? m_prestigeLv : lv); }

// Also sets productTime, the seconds per product, which is why RefreshData calls it and drops the
// result. At the base speed of 0.55 that is 2 / 0.55, about 3.6 seconds. An unbuilt floor returns
// early and leaves productTime as it was, 0 on a new object.
float FloorInfo::GetSpeed() {
    if (m_level < 1) return BASE_SPEED;
    const RefProduct* row = RefProduct::GetRef(m_level);
    float s = row ? row->Speed : BASE_SPEED;
    // Written as a negation so that NaN is caught as well as zero and negative speeds; the
    // division below needs a positive value.
    if (!(s > 0)) {
        engine::Log::Error("RefProduct speed is not positive, Lv:" + std::to_string(m_level));
        s = BASE_SPEED;
    }
    productTime = DISTANCE / s;
    return s * efficiencyMul;
}

// Coin for one product. Each floor key is worth ten times the one before, and each level adds 7 to
// a base of 10: key 3 at level 2 gives 100 * 17 * 2 = 3400 before bonuses. An unbuilt floor gains
// 0.
double FloorInfo::GetGain() const {
    double base = 0;
    if (m_level >= 1) {
        float levelGain = static_cast<float>(BASE_GAIN + BASE_LEVEL_GAIN * (m_level - 1));
        float ceo = 1.0f + BonusChannels::GetTypeAddition(CEOSkillType::Profits);
        base = Pow10(FloorKey() - 1) * levelGain * ceo * BASE_DATA_MUL;
    }
    return Money::Gain(base * productPriceMul * revenueMul * CurPrestigeProfit * achieveProfit);
}

// A built floor without an animal produces nothing, so it earns nothing either.
double FloorInfo::GetPerSecondIncome() const {
    // The zero test also protects the division below. With a gain of 34 and a productTime of 4,
    // the floor earns 8.5 per second, or 25.5 while the boost is on.
    if (productTime == 0 || !IsProducing()) return 0;
    double boost = FactoryMgr::Instance().BoostOpen ? INCOME_BOOST_MUL : INCOME_NORMAL_MUL;
    return Money::Gain(gain / productTime * boost);
}

float FloorInfo::GetPerSecondEggCount() const {
    if (IsProducing() && productTime > 0) return 1.0f / productTime;
    return 0;
}

float FloorInfo::GetUnlockTime() const {
    if (!RefFloor) return 0;
    // The first floor of a factory takes the factory bonus channel, the other nine the floor
    // channel.
    CEOSkillType channel =
        FloorKey() % MAX_FLOOR_COUNT == 1 ? CEOSkillType::FactorTime : CEOSkillType::FloorTime;
    return RefFloor->UnlockTime * (1.0f + BonusChannels::GetTypeAddition(channel));
}

// Free are the very first floor and the first floor of the current world's start factory, so a
// player entering a world can build there without cash.
bool FloorInfo::IsFreeCost() const {
    if (FloorKey() == 1) return true;
    const ::RefWorld* world = FactoryMgr::Instance().RefWorld();
    return FloorKey() % MAX_FLOOR_COUNT == 1 && world && FactoryKey() == world->StartFactory;
}

double FloorInfo::GetUnlockCost() const {
    if (IsFreeCost()) return 0;
    // The price is scaled by the grind rate of the floor below, not by its own. For key 2 with a
    // previous rate of 1 it is 1000 * 2 * (1 + 3) = 8000.
    const ::RefFloor* prev = ::RefFloor::GetRef(FloorKey() - 1);
    if (!prev) return 0;
    float rate = 1.0f + NEW_BALANCE_MUL * static_cast<float>(prev->GrindRate);
    return Money::Price(Pow10(FloorKey() + 1) * baseCostMul * rate);
}

bool FloorInfo::CanUnlock() const {
    return m_level < MAX_LEVEL && CurrencyMgr::Instance().Gold() >= GetUnlockCost();
}

// Grows with the current level, so it is 0 at level 0, which TrySkipUnlockTime relies on. Key 1 at
// level 3, with a grind rate of 1 and no bonus or prestige, costs 10 * 4 * 3 * 3 = 360.
double FloorInfo::GetUpgradeCost() const {
    if (!RefFloor) return 0;
    CEOSkillType channel = GetFloorID() <= 5 ? CEOSkillType::UpgradePrice1 : CEOSkillType::UpgradePrice2;
    double ceo = 1.0 + BonusChannels::GetTypeAddition(channel);
    return Money::Price(Pow10(FloorKey()) * 4.0 * RefFloor->GrindRate * 3.0 * m_level * ceo *
                        CurPrestigeProfit);
}

bool FloorInfo::CanUpgrade() const {
    return m_level < MAX_LEVEL && CurrencyMgr::Instance().Gold() >= GetUpgradeCost();
}

float FloorInfo::GetUnlockTimeProgress() const {
    if (m_unlockTime < 1) return 0;
    // A floor with no waiting time counts as finished, which also avoids dividing by zero.
    if (!(TotalUnlockTime > 0)) return 1;
    float elapsed = static_cast<float>(Now() - m_unlockTime);
    // TotalUnlockTime is in minutes, the stamps in seconds: 150 seconds into a 10-minute countdown
    // is 0.25.
    return std::clamp(elapsed / (TotalUnlockTime * minuteToSecond), 0.0f, 1.0f);
}

// Five diamonds per remaining minute plus a flat five: halfway through 10 minutes costs 30, and
// the price never drops below 5.
double FloorInfo::GetSkipUnlockTimeCost() const {
    int minutes = NumberUtil::SaturatingCast<int>(TotalUnlockTime * (1.0f - GetUnlockTimeProgress()));
    return 5.0 * minutes + 5.0;
}

bool FloorInfo::CanSkipUnlockTime() const {
    return CurrencyMgr::Instance().Diamond() >= GetSkipUnlockTimeCost();
}

// True means the floor is built now. False also comes back when the price was paid and the
// countdown has just started, so callers cannot read it as "nothing happened".
bool FloorInfo::TryUnlock(bool skipTime, bool _isAdUnlock) {
    if (State == FloorState::Unlock || m_level >= MAX_LEVEL) return false;
    // The cost was paid when the countdown started: finishing it asks for no cash.
    if (State == FloorState::WaitCutDown) return CompleteCountdown(_isAdUnlock);
    if (!CanUnlock()) return false;
    IsAdUnlock = _isAdUnlock;
    CurrencyMgr::Instance().MinusCoin(GetUnlockCost());
    if (TotalUnlockTime > 0 && !skipTime) {
        State = FloorState::WaitCutDown;
        // The start is stored at once, so a restart finds the countdown and does not ask for the
        // price again.
        SetUnlockTime(Now());
        Send::SendMsg(SendType::RefreshFloorView);
        return false;
    }
    FinishUnlock();
    return true;
}

bool FloorInfo::CompleteCountdown(bool isAdUnlock) {
    if (GetUnlockTimeProgress() < 1) return false;
    IsAdUnlock = isAdUnlock;
    // Zero marks that no countdown is running.
    SetUnlockTime(0);
    FinishUnlock();
    return true;
}

void FloorInfo::FinishUnlock() {
    UpgradeSuccess();
    if (IsCurrentFactory()) Send::SendMsg(SendType::FloorUnlock);
}

bool FloorInfo::TrySkipUnlockTime(UnLockType unLockType) {
    if (m_unlockTime < 1 || State != FloorState::WaitCutDown) return false;
    if (unLockType == UnLockType::Diamond) {
        if (!CanSkipUnlockTime()) return false;
        CurrencyMgr& currency = CurrencyMgr::Instance();
        currency.SetDiamond(currency.Diamond() - GetSkipUnlockTimeCost());
    }
    // TryUpgrade accepts only the Unlock state, so it is set first. The waiting floor is still at
    // level 0, where the upgrade price is 0, and the call lifts it to level 1 without taking more
    // cash.
    State = FloorState::Unlock;
    bool ok = TryUpgrade();
    if ((unLockType == UnLockType::AD || unLockType == UnLockType::Diamond) && ok)
        Send::SendMsg(SendType::FloorUnlock);
    return true;
}

bool FloorInfo::TryUpgrade() {
    if (!CanUpgrade() || State != FloorState::Unlock) return false;
    CurrencyMgr::Instance().MinusCoin(GetUpgradeCost());
    UpgradeSuccess();
    return true;
}

void FloorInfo::UpgradeSuccess() {
    State = FloorState::Unlock;
    // The level must rise before RefreshData, which computes the gain from it, and the factory's
    // income reads that gain in turn.
    SetLevel(m_level + 1);
    RefreshData();
    if (FactoryInfo) FactoryInfo->RefreshSecondIncome();
    Send::SendMsg(SendType::TrySetTotalSecondIncome);
    if (IsCurrentFactory()) Send::SendMsg(SendType::FloorUpgrade, FactoryKey(), FloorKey());
    // Reached when an unlock lifts the floor from 0. PrestigeUpgrade sets level 1 directly, so the
    // first-build messages are not posted again.
    if (m_level == 1) PostFirstLevel();
    // The rating prompt is limited to the first factory, before any prestige on this floor and
    // while its second floor is still unbuilt.
    if (!FactoryInfo || FactoryKey() != 1 || m_prestigeLv != 0) return;
    const ::FloorInfo* second = FactoryInfo->GetFloorInfoFromID(2);
    if (second && second->Level() < 1) Send::SendMsg(SendType::ShowRate, FloorKey(), m_level);
}

void FloorInfo::PostFirstLevel() {
    Send::SendMsg(SendType::UnlockFloorSuccess, FloorKey(), State);
    int p = GetFloorID();
    if (p == 1) {
        Send::SendMsg(SendType::MissionValueAdd, MissionType::UnlockFactory,
                      static_cast<double>(FactoryKey()), FactoryKey());
        char name[32];
        std::snprintf(name, sizeof name, "FactoryUnlock:%04d", FactoryKey());
        DesignEvent::Record(name);
    }
    Send::SendMsg(SendType::MissionValueAdd, MissionType::ReachFloorAny, static_cast<double>(FloorKey()), 0);
    Send::SendMsg(SendType::MissionValueAdd, MissionType::ReachFloor, static_cast<double>(p), FactoryKey());
    DesignEvent::Production(FactoryMgr::Instance().GetWorldID(FactoryKey()), FloorKey());
}

// Trades the levels for a doubled factor: level 25 at prestige 0 becomes level 1 at prestige 1.
// The conditions are in CanPrestige; this method does not test them.
void FloorInfo::PrestigeUpgrade() {
    SetPrestigeLv(m_prestigeLv + 1);
    SetLevel(1);
    RefreshData();
    if (FactoryInfo) FactoryInfo->RefreshSecondIncome();
    FactoryMgr::Instance().RefreshTotalPerSecondIncome();
    Send::SendMsg(SendType::FloorPrestigeUpgrade);
    char name[40];
    std::snprintf(name, sizeof name, "PrestigeUp:%04d_%03d", FloorKey(), m_prestigeLv);
    DesignEvent::Record(name);
}

void FloorInfo::RefreshProfit() {
    ConveyorSpeedMul = 1.0f + BonusChannels::GetProfit(ProfitType::ConveyorSpeed);
    productPriceMul = 1.0f + BonusChannels::GetProfit(ProfitType::ProductPrice);
    // Efficiency and revenue research reach only the three lowest floors of a factory.
    if (GetFloorID() <= 3) {
        efficiencyMul = 1.0f + BonusChannels::GetProfit(ProfitType::Efficiency);
        revenueMul = 1.0f + BonusChannels::GetProfit(ProfitType::Revenue);
    }
    float achieve = BonusChannels::GetAchievementProfit(FactoryMgr::Instance().GetWorldID(FactoryKey()));
    // The achievement factor starts at 1 and can only rise, even if a later lookup returns less.
    achieveProfit = std::max(achieveProfit, achieve);
    RefreshData();
}

// The order matters: GetGain multiplies by CurPrestigeProfit, so that is updated first.
void FloorInfo::RefreshData() {
    CurPrestigeProfit = GetPrestigeProfit(0);
    GetSpeed();
    gain = GetGain();
    TotalUnlockTime = GetUnlockTime();
}

// Moves the start back by as much as the clock fell. With a start of 900, last seen at 1000 and
// now at 950, the start becomes 850 and the elapsed time stays 100. It is held at 1 or more
// because lower values mean no countdown.
void FloorInfo::KeepProgressAfterClockBack() {
    std::int64_t now = Now();
    if (now <= 0) return;  // no wall clock
    std::int64_t back = seen_ - now;
    if (back > 0 && m_unlockTime >= 1) SetUnlockTime(std::max<std::int64_t>(1, m_unlockTime - back));
    seen_ = now;
}

void FloorInfo::CheckUnlockTimeProgress() {
    KeepProgressAfterClockBack();
    if (GetUnlockTimeProgress() >= 1) {
        TryUnlock(false, false);
        Send::SendMsg(SendType::RefreshFloorView);
    } else {
        Send::SendMsg(SendType::CheckUnlockTimeChange);
    }
}

// Steps are 5 levels long up to level 15 and 10 levels long after it: level 7 gives 2 / 5 = 0.4,
// level 20 gives 5 / 10 = 0.5.
float FloorInfo::GetStepProgress() const {
    if (m_level <= LAST_STEP_Level) return static_cast<float>(CurStepLevel - 1) / STEP_MUL;
    return static_cast<float>(m_level - LAST_STEP_Level) / 10.0f;
}

// Level 7 shows step 2, levels 15 to 24 show step 4, and level 25 shows step 5.
int FloorInfo::GetShowStep() const {
    if (m_level <= LAST_STEP_Level) return m_level / STEP_MUL + 1;
    return (m_level - LAST_STEP_Level) / 10 + 4;
}

void FloorInfo::Update(float speedMul) {
    if (State == FloorState::Unlock) {
        // Production and the countdown poll share curTime, which works because a floor is in one
        // state at a time. CutDown fires at most once per frame and drops the surplus time.
        // Products already on the way keep moving when the animal is gone.
        if (IsProducing()) CutDown(speedMul, productTime, [this] { Produce(); });
        UpdateProducts(ConveyorSpeedMul * speedMul);
    } else if (State == FloorState::WaitCutDown) {
        // The poll ignores the speed multiplier; progress comes from the wall clock, so this only
        // sets how often it is checked.
        CutDown(1.0f, REFRESH_TIME, [this] { CheckUnlockTimeProgress(); });
    }
}

// Each product advances once per frame, also when one before it arrives and leaves the list.
void FloorInfo::UpdateProducts(float speedMul) {
    if (productInfoList.empty()) return;
    // Iterates over a copy, since an update may change the list; the owner test then skips a
    // product that no longer belongs to this floor.
    movingScratch_.assign(productInfoList.begin(), productInfoList.end());
    for (ProductInfo* p : movingScratch_)
        if (p->FloorInfo == this) p->Update(speedMul);
}

void FloorInfo::Produce() {
    if (!FactoryInfo) return;
    ProductInfo* p = FactoryInfo->GetProductInfo();
    p->SetData(this);
    AddProductInfo(p);
    Send::SendMsg(SendType::AddAchievement, AchievementType::Product, m_cardID, 1);
}

void FloorInfo::AddProductInfo(ProductInfo* p) {
    // A product is listed once; adding it again changes nothing and posts nothing.
    if (std::find(productInfoList.begin(), productInfoList.end(), p) != productInfoList.end()) return;
    productInfoList.push_back(p);
    if (IsCurrentFactory()) Send::SendMsg(SendType::ProductInfoChange, FloorKey());
}

void FloorInfo::RemoveProductInfo(ProductInfo* p) {
    auto it = std::find(productInfoList.begin(), productInfoList.end(), p);
    if (it == productInfoList.end()) return;
    productInfoList.erase(it);
    if (IsCurrentFactory()) Send::SendMsg(SendType::ProductInfoChange, FloorKey());
}

void FloorInfo::AddCoin() {
    if (!FactoryInfo) {
        engine::Log::Error("Factory Info is null!");
        return;
    }
    // Pays the cached gain, as last computed by RefreshData.
    FactoryInfo->AddCoin(gain);
    if (IsCurrentFactory()) Send::SendMsg(SendType::FloorEarnCoin, FloorKey(), gain);
}

bool FloorInfo::IsCurrentFactory() const { return FactoryInfo && FactoryInfo->IsCurrntChooseFactory(); }

float FloorInfo::FrameTime() {
    const engine::FrameClock* clock = engine::Services::Get().clock;
    // Without a clock no time passes, so production and polling stand still.
    return clock ? clock->DeltaTime() : 0.0f;
}

std::int64_t FloorInfo::Now() { return TimeMgr::Instance().GetTimeStamp(true); }
