#pragma once

#include <string>
#include <string_view>

#include "frame/save/SaveKey.h"

class FactoryInfo;

// One of a factory's four spawn nests: empty (card 0, gathering hatch progress while it is
// the current nest) or holding an animal card. Only the card is stored.
class SpawnNestInfo {
public:
    static constexpr std::string_view SPAWN_NEST_CARD_ID = SaveKey::kNestCard;

    SpawnNestInfo(FactoryInfo* factory, int index);

    // One of SaveKey's nest patterns for this nest.
    std::string GetSaveKey(std::string_view pattern) const;
    int CardID() const { return m_cardID; }
    // Stores the card under the nest's key.
    void SetCardID(int value);
    int Index() const { return index; }
    FactoryInfo* Factory() const { return factoryInfo; }

    // Takes the factory's new hatch target and keeps the share already gathered.
    void RefreshSpawnTime();
    float GetProgress() const { return maxTime == 0 ? 0 : curTime / maxTime; }
    // One finished product's worth of progress; hatches when the target is reached.
    void AddProgress();
    void OnUpdate() {}
    bool IsCurNest() const;

    float curTime = 0;   // progress gathered, in products
    float maxTime = 30;  // progress needed to hatch

private:
    FactoryInfo* factoryInfo;
    int index;
    int m_cardID = 0;
};
