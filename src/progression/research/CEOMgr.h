#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "frame/core/BusSubscriptions.h"
#include "frame/core/Singleton.h"
#include "progression/research/CEOInfo.h"
#include "refdata/tables/EconomyEnums.h"

class MsgArgs;

// The CEOs, their random hire and the summed skill value of every channel.
class CEOMgr : public Singleton<CEOMgr> {
public:
    static constexpr double HIRE_PRICE_STEP = 20;

    // Reads the hire count, builds the list and answers the economy's CEO query.
    void Init();
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }
    void InitList();
    void RefreshAddition();

    int HireCount() const { return m_hireCount; }
    void SetHireCount(int value);

    float GetTypeAddition(CEOSkillType type) const;
    // Diamonds: 20 × buidingID, or 20 × HireCount when buidingID is 0.
    double GetHireCost(int buidingID) const;
    bool CanHire(int buidingID) const;
    // Some CEO is still to be hired.
    bool HasCEOLock() const;
    // Hires one CEO not yet hired, weighted by probability; `fix` hires without payment.
    void RandomHire(bool fix);
    CEOInfo* GetInfo(int index) const;
    const std::vector<std::unique_ptr<CEOInfo>>& InfoList() const { return infoList; }
    // Position of the first weight at which the running sum reaches `r`; the last when none does.
    static std::size_t WeightedPick(const std::vector<int>& weights, int r);

private:
    friend class Singleton<CEOMgr>;
    CEOMgr() = default;

    void CEOUpgrade(const MsgArgs& objs);
    CEOInfo* ChooseHire(const std::vector<CEOInfo*>& candidates) const;

    int m_hireCount = 0;
    std::vector<std::unique_ptr<CEOInfo>> infoList;
    std::map<CEOSkillType, float> additionDic;

    BusSubscriptions subscriptions_;
};
