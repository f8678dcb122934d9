#pragma once

#include <memory>

#include "frame/core/BusSubscriptions.h"
#include "frame/core/Singleton.h"
#include "frame/save/SaveKey.h"
#include "refdata/parser/OrderedMap.h"

class FactoryInfo;
class MsgArgs;
class RefMap;
class RefWorld;

// Every factory of the game and where the player stands: the current world and factory,
// the portal, the speed boost and auto-collect timers, and the total income per second.
class FactoryMgr : public Singleton<FactoryMgr> {
public:
    static constexpr std::string_view CURRENT_FACTORY_ID_KEY = SaveKey::kCurrentFactory;
    static constexpr std::string_view CUR_WORLD_ID_KEY = SaveKey::kCurrentWorld;
    using FactoryMap = OrderedMap<int, std::unique_ptr<FactoryInfo>>;

    static constexpr float MAX_BOOST_TIME = 300.0f;
    static constexpr float MAX_COLLEC_TIME = 600.0f;

    ~FactoryMgr();

    // Reads the stored choice, builds every factory from the floor table, registers handlers.
    void Init();
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();
    // Production of the current world, then the boost and auto-collect timers.
    void Update();

    int CurFactoryID() const { return m_curFactoryID; }
    // Stores it and posts FactoryChange.
    void SetCurFactoryID(int value);
    int CurWorldID() const { return m_curWorldID; }
    // Stores it; posts nothing.
    void SetCurWorldID(int value);
    const ::RefWorld* RefWorld() const { return refWorld_; }
    const FactoryMap& FactoryDic() const { return factoryDic; }

    FactoryInfo* GetCurrentFactory() const;
    FactoryInfo* GetFacotryInfoFromID(int factoryID) const;
    // The neighbour factory id in the current world, or 0.
    int GetNextFactoryID(bool isNext) const;
    FactoryInfo* GetNextFactory(bool isNext) const;
    bool IsCurrntChooseFactory(int factoryID) const { return m_curFactoryID == factoryID; }
    // World key of a factory: the first world whose range ends at or after it.
    int GetWorldID(int factoryID) const;
    const RefMap* GetCurrentMap() const;
    const RefMap* GetMapFromID(int id) const;
    int GetUnlcokFloorCount() const;
    float GetBoostSpeedMul() const { return BoostOpen ? BoostMul : 1.0f; }
    // How long auto-collect and the speed boost run: the base plus the research extras.
    float MaxCollectTime() const { return MAX_COLLEC_TIME + extraCollectTime; }
    float MaxBoostTime() const { return MAX_BOOST_TIME + extraBoostTime; }
    // Seconds of auto-collect left.
    int GetCollectTime() const;
    // Seconds of speed boost left.
    int GetBoostTime() const;
    // Factories in the current world.
    int GetPointCount() const;
    bool IsFactoryInfoComplete(int index) const;
    void EnterNextWorld();
    int GetPortalID() const { return 100; }
    bool HasIncome() const { return FactorysPerSecondIncome > 0; }
    bool IsShowNextWorld() const { return GetNextFactoryID(true) != 0; }
    bool IsShowPreWorld() const { return GetNextFactoryID(false) > 0 || InPortal; }
    // Whether the main panel offers the portal to the next world.
    bool IShowPortalworld() const;
    bool IsCanPortal() const;
    bool IsLastFloorCanUnlock() const;
    // Re-reads the bonuses of every floor and the research extras of the two timers.
    void RefreshProfit();
    // Every factory's income per second and the total, after anything that changes them.
    void RefreshIncome();
    void RefreshTotalPerSecondIncome();
    // Collects the coin of every factory of the current world into cash.
    void TotalCollect();
    void UnlockAll();

    bool InPortal = false;
    const float BoostMul = 3.0f;
    bool BoostOpen = false;
    bool AutoCollect = false;
    double FactorysPerSecondIncome = 0;
    // The coin every factory made on its own during the last time away (waiting to be collected).
    double lastOffTimeGain = 0;
    float collectTime = 0;
    float lastCollectTime = 0;
    const float offsetCollectTime = 1.0f;
    float boostTime = 0;
    float extraCollectTime = 0;
    float extraBoostTime = 0;
    int maxWorldID = 0;

private:
    friend class Singleton<FactoryMgr>;
    FactoryMgr();

    void BuildFactories();
    void RepairStoredPosition();
    // Whether the factory belongs to the current world (every factory without a world row).
    bool InCurrentWorld(int factoryID) const;
    void TickBoost(float dt);
    void TickAutoCollect(float dt);

    void OnSaveGame(const MsgArgs& objs);
    void OnOpenBoost(const MsgArgs& objs);
    void OnCEOUpgrade(const MsgArgs& objs);
    void OnUpgradeRefresh(const MsgArgs& objs);
    void OnOfflineTimeGain(const MsgArgs& objs);
    void OnOpenAutoCollect(const MsgArgs& objs);
    void OnTrySetTotalSecondIncome(const MsgArgs& objs);
    void OnAchievementProfitChange(const MsgArgs& objs);
    void AnimalMerge(const MsgArgs& objs);

    int m_curFactoryID = 1;
    int m_curWorldID = 100;
    const ::RefWorld* refWorld_ = nullptr;
    FactoryMap factoryDic;

    BusSubscriptions subscriptions_;
};
