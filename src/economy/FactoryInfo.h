#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/EconomyTypes.h"
#include "frame/save/SaveKey.h"
#include "refdata/parser/OrderedMap.h"

class FloorInfo;
class ProductInfo;
class RefFloor;
class SpawnNestInfo;

// One factory: its uncollected coin, its floors, the pool of products on its conveyors, its
// four spawn nests and the highest animal card discovered in it.
class FactoryInfo {
public:
    using FloorMap = OrderedMap<int, std::unique_ptr<FloorInfo>>;

    static constexpr int MAX_FLOOR_LEVEL = 25;
    static constexpr std::string_view FACTORY_COIN_KEY = SaveKey::kFactoryCoin;
    static constexpr std::string_view NEW_ANIMAL_ID = SaveKey::kFactoryNewAnimal;

    // Loads the factory's stored coin and newest animal, builds its floors from `rows`
    // (in the given order) and its nests.
    FactoryInfo(int factoryID, const std::vector<const RefFloor*>& rows);
    ~FactoryInfo();
    FactoryInfo(const FactoryInfo&) = delete;
    FactoryInfo& operator=(const FactoryInfo&) = delete;

    // One of SaveKey's factory patterns for this factory.
    std::string GetSaveKey(std::string_view pattern) const;

    void InitFloorInfoDic(const std::vector<const RefFloor*>& rows);
    // Every floor's step in floor order, then the current nest's.
    void Update(float speedMul);
    // Writes the coin (on SaveGame).
    void SaveData();
    FloorInfo* GetFloorInfoFromID(int floorID) const;

    double Coin() const { return m_coin; }
    // Rounds; posts FactoryCoinChange [id] when this is the current factory. Not stored.
    void SetCoin(double value);
    // Coin += boost total multiplier × gain.
    void AddCoin(double gain);
    // The coin goes to cash.
    void CollectCoin();
    int SID() const { return m_sid; }
    void SetSID(int value);
    int MaxFloorLevel() const { return MAX_FLOOR_LEVEL; }

    void RefreshProfit();
    void RefreshFloorData();
    // Sums the income of the built floors, then refreshes the hatch target.
    void RefreshSecondIncome();
    bool IsCurrntChooseFactory() const;
    // An idle item of the pool, or a new one appended to it.
    ProductInfo* GetProductInfo();

    // isUnlock: the last built floor; else the first floor not built. Null when none.
    FloorInfo* GetLastFloor(bool isUnlock) const;
    // Whether the first floor is built (the factory is open).
    bool IsUnlock() const;
    bool IsCompleted() const;
    int GetCanUpgradeCount() const;
    float GetPerSecondEggCount() const;
    void OffTimeGain(std::int64_t offTime);
    void UnlockAll();
    void MaxCurFactory();

    // Spawn nests and cards.
    void CheckSpawnNest();
    SpawnNestInfo* GetSpawnNestInfo(int index) const;
    void RefreshSpawnTime();
    void AddSpawnProgress();
    // Card of the next hatch.
    int GetCurMinID() const;
    // Highest card that may still merge: 32 on a chicken map, else 0.
    int GetMaxID() const;
    // A card never seen in this factory pays 10 diamonds and is shown.
    void CheckNewAnimal(int animalID);
    int NewAnimalID() const { return m_newAnimalID; }
    // Stores it and reports the "MergeID" design event.
    void SetNewAnimalID(int value);

    const FloorMap& FloorDic() const { return floorDic; }
    const std::vector<std::unique_ptr<ProductInfo>>& TotalProductList() const { return totalProductList; }
    const std::vector<std::unique_ptr<SpawnNestInfo>>& SpawnNestList() const { return spawnNestList; }
    SpawnNestInfo* CurSpawnNest() const { return curSpawnNest; }

    const int FactoryID;
    const int MAX_FLOOR_COUNT = 10;
    ItemState State = ItemState::None;  // not read by the game
    double FloorsPerSecondIncome = 0;
    const int maxSpawnNest = 4;
    float maxSpawnTime = 30;
    const float perSpawnTime = 30;

private:
    double m_coin = 0;
    int m_sid = 0;
    int m_newAnimalID = 0;
    FloorMap floorDic;
    std::vector<std::unique_ptr<ProductInfo>> totalProductList;
    std::vector<std::unique_ptr<SpawnNestInfo>> spawnNestList;
    SpawnNestInfo* curSpawnNest = nullptr;
    // The autosave writes the coin every second; key and text keep their storage.
    std::string coinKey_;
    std::string coinText_;
};
