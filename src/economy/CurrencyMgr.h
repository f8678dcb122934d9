#pragma once

#include <string>

#include "frame/core/Singleton.h"
#include "frame/save/SaveKey.h"

// Cash and diamonds: kept in memory as whole numbers, written to the store on every change
// and announced on the bus. It never refuses; spenders check the balance first.
class CurrencyMgr : public Singleton<CurrencyMgr> {
public:
    static constexpr std::string_view GOLD = SaveKey::kGold;
    static constexpr std::string_view DIAMOND_KEY = SaveKey::kDiamond;
    void Init();
    void Clear() {}
    void InitMsg() {}
    void ClearMsg() {}

    double Gold() const { return m_gold; }
    // Rounds, stores and posts GoldChange [requested − old, new balance].
    void SetGold(double value);
    double Diamond() const { return m_diamond; }
    // Rounds, stores and posts DiamondChange.
    void SetDiamond(double value);

    // Cash earned; posts MissionValueAdd [Earn, value, 0].
    void AddCoin(double value);
    // Cash spent; posts MissionValueAdd [Spend, |value|, 0].
    void MinusCoin(double value);
    void AddDiamond(double value) { SetDiamond(m_diamond + value); }
    void MinusDiamond(double value) { SetDiamond(m_diamond - value); }

private:
    friend class Singleton<CurrencyMgr>;
    CurrencyMgr() = default;

    double m_gold = 0;
    std::string goldText_;  // reused: cash changes on most frames
    double m_diamond = 0;
};
