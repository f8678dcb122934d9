/*
 * Holds the level of one research row and works out its price, its effect and whether it can be
 * bought. The level is read from the save at construction and changes through SetLv, which writes
 * it back. Prices are worked out on each call, because a Common price depends on the current
 * level, the world scale and the ResearchCost discount that UpgradeMgr sums. Upgrade checks
 * neither the balance nor Max, so callers ask CanUpgrade first.
 */
#include "progression/research/UpgradeInfo.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "economy/CurrencyMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "frame/text/NumberUtil.h"
#include "frame/text/NumberFormat.h"
#include "frame/core/Send.h"
#include "platform/core/Log.h"
#include "progression/research/UpgradeMgr.h"
#include "refdata/tables/RefLanguage.h"
#include "refdata/tables/RefUpgrade.h"
#include "refdata/tables/RefWorld.h"

namespace {

// The general number format with at most seven significant digits ("5", "2.5").
std::string General7(float value) {
    char text[32];
    // Rounding to seven digits drops the noise of widening a float: 0.1f becomes 0.1 rather than
    // 0.100000001.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return NumberFormat::General(std::strtod(text, nullptr));
}

// Research is priced before the factories are built at start-up: no lookup error then.
int CurrentFloorCount() {
    const FactoryMgr& mgr = FactoryMgr::Instance();
    const auto* factory = mgr.FactoryDic().Find(mgr.CurFactoryID());
    return factory ? (*factory)->MAX_FLOOR_COUNT : FloorInfo::MAX_FLOOR_COUNT;
}

}  // namespace

UpgradeInfo::UpgradeInfo(const RefUpgrade& row) : refUpgrade(row) {
    m_Lv = StoredValue::Level(LevelKey(), std::max(0, refUpgrade.Max));
    double scale = 0;
    if (row.UpgradeType == UpgradeType::Common && !WorldScale(scale))
        engine::Log::Warning("upgrade " + std::to_string(row.Index) +
                             " has no world row; it cannot be bought");
}

std::string UpgradeInfo::LevelKey() const {
    return SaveKey::Fill(SaveKey::kUpgradeLevel, {refUpgrade.Index});
}

void UpgradeInfo::SetLv(int value) {
    m_Lv = value;
    LocalSave::SetInt(LevelKey(), value);
}

bool UpgradeInfo::IsMax() const { return m_Lv >= refUpgrade.Max; }

float UpgradeInfo::GetLvProgress() const {
    // A row without levels is complete from the start.
    if (refUpgrade.Max <= 0) return 1.0f;
    return static_cast<float>(m_Lv) / static_cast<float>(refUpgrade.Max);
}

bool UpgradeInfo::IsUnLock() const {
    return refUpgrade.WorldID == 0 || refUpgrade.WorldID == FactoryMgr::Instance().CurWorldID();
}

bool UpgradeInfo::CanUpgrade() const {
    if (m_Lv >= refUpgrade.Max) return false;
    const CurrencyMgr& currency = CurrencyMgr::Instance();
    double scale = 0;
    switch (refUpgrade.UpgradeType) {
        // WorldScale is tested first because GetCost returns 0 for a missing world row, and 0
        // would pass as affordable.
        case UpgradeType::Common: return WorldScale(scale) && GetCost() <= currency.Gold();
        case UpgradeType::Epic: return GetCost() <= currency.Diamond();
    }
    return false;
}

double UpgradeInfo::GetCost() const {
    switch (refUpgrade.UpgradeType) {
        case UpgradeType::Common: return GetCommonCost();
        case UpgradeType::Epic:
            // Grows by GrindRate per level: BaseCost 10 and GrindRate 5 at level 3 cost 25.
            return static_cast<double>(static_cast<float>(refUpgrade.BaseCost) + refUpgrade.GrindRate * m_Lv);
    }
    return 0;
}

double UpgradeInfo::GetCommonCost() const {
    double scale = 0;
    if (!WorldScale(scale)) return 0;
    // Single precision on purpose: the prices the designers tuned come from these steps.
    float g = 2.0f * (static_cast<float>(m_Lv + 1) * 0.43f * refUpgrade.GrindRate);
    // g is split into a power of ten and a fraction: level 4 with GrindRate 1 gives about 4.3, so
    // the factor is 10^4 × 1.3. With BaseCost 2, scale 1 and a 10% discount the price is about
    // 23,400.
    int w = NumberUtil::SaturatingCast<int>(g);
    float f = std::fmod(g, 1.0f);
    float discount = 1.0f - UpgradeMgr::Instance().GetProfit(ProfitType::ResearchCost);
    return std::pow(10.0, w) * (scale * refUpgrade.BaseCost) * static_cast<double>(1.0f + f) *
           static_cast<double>(discount);
}

// The exponent is the floor count times (StartFactory - 1): StartFactory 1 gives scale 1, and
// StartFactory 3 with 5 floors gives 10^10.
bool UpgradeInfo::WorldScale(double& scale) const {
    // Rows for every world are priced in the world the player is in.
    int world = refUpgrade.WorldID != 0 ? refUpgrade.WorldID : FactoryMgr::Instance().CurWorldID();
    const std::unique_ptr<RefWorld>* row = RefWorld::cacheMap.Find(world);
    if (!row) return false;
    // Wide: a hostile world table may start at the largest int.
    scale = std::pow(10.0, CurrentFloorCount() * (static_cast<double>((*row)->StartFactory) - 1));
    return true;
}

float UpgradeInfo::GetProfit(int _lv) const {
    // Profit 0.05 at level 3 gives 0.15, which GetProfitStr shows as +15% for most percent kinds
    // and as -15% for ResearchCost.
    int level = _lv != 0 ? _lv : m_Lv;
    return refUpgrade.Profit * static_cast<float>(level);
}

std::string UpgradeInfo::GetProfitStr(int _lv) const {
    double v = GetProfit(_lv);
    switch (refUpgrade.ProfitType) {
        case ProfitType::ConveyorSpeed:
        case ProfitType::ProductPrice:
        case ProfitType::Efficiency:
        case ProfitType::Revenue:
        case ProfitType::GoldProduct:
        case ProfitType::FreeCash: return "+" + NumberFormat::Format(v, "0.#%");
        case ProfitType::AutoCollectTime:
        case ProfitType::BoostTime:
            return "+" + RefLanguage::GetValueParam("{0} min", {General7(static_cast<float>(v))});
        case ProfitType::ResearchCost: return "-" + NumberFormat::Format(v, "0.#%");
    }
    return {};
}

void UpgradeInfo::Upgrade(bool isFree) {
    if (!isFree) {
        // Priced before SetLv, because the cost depends on the level still held.
        double cost = GetCost();
        // Paying for research is spending, not negative earnings.
        if (refUpgrade.UpgradeType == UpgradeType::Epic) {
            CurrencyMgr::Instance().MinusDiamond(cost);
        } else if (refUpgrade.UpgradeType == UpgradeType::Common) {
            CurrencyMgr::Instance().MinusCoin(cost);
        }
    }
    SetLv(m_Lv + 1);
    // Posted last, so that a listener reading the level or price finds the new one.
    Send::SendMsg(SendType::ResearchRefresh);
}

// Zero while the player can pay, so the free way is offered only for a level out of reach.
int UpgradeInfo::CanFreeUpgradeCount() const { return IsUnLock() && !IsMax() && !CanUpgrade() ? 1 : 0; }
