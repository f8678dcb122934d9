#pragma once

#include <string>

class RefUpgrade;

// One global upgrade (research row) and its bought level.
class UpgradeInfo {
public:
    explicit UpgradeInfo(const RefUpgrade& row);

    const RefUpgrade& refUpgrade;

    int Lv() const { return m_Lv; }
    // Stores the level under the row's key.
    void SetLv(int value);

    bool IsMax() const;
    float GetLvProgress() const;
    // The row belongs to every world or to the current one.
    bool IsUnLock() const;
    bool CanUpgrade() const;
    // Price of the next level: cash for Common, diamonds for Epic.
    double GetCost() const;
    // Profit × level; `_lv` 0 means the current level.
    float GetProfit(int _lv) const;
    std::string GetProfitStr(int _lv) const;
    // Pays (unless free), gains one level and posts ResearchRefresh. The caller checks first.
    void Upgrade(bool isFree);
    // 1 when the level may be had for a rewarded advert instead.
    int CanFreeUpgradeCount() const;

    std::string LevelKey() const;

private:
    double GetCommonCost() const;
    // Power-of-ten scale of the row's world; false when the world has no row.
    bool WorldScale(double& scale) const;

    int m_Lv = 0;
};
