/*
 * Gathers hatch progress while the nest holds no card, then stores the factory's card, reports the
 * hatch and has the factory check its nests.
 */
#include "economy/SpawnNestInfo.h"

#include "economy/EconomyEvents.h"
#include "economy/FactoryInfo.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"

SpawnNestInfo::SpawnNestInfo(FactoryInfo* factory, int index) : factoryInfo(factory), index(index) {
    // A new game starts with one animal in the first nest.
    m_cardID = StoredValue::Card(GetSaveKey(SPAWN_NEST_CARD_ID), index == 0 ? 1 : 0);
}

std::string SpawnNestInfo::GetSaveKey(std::string_view pattern) const {
    return SaveKey::Fill(pattern, {factoryInfo->FactoryID, index});
}

void SpawnNestInfo::SetCardID(int value) {
    m_cardID = value;
    LocalSave::SetInt(GetSaveKey(SPAWN_NEST_CARD_ID), value);
}

void SpawnNestInfo::RefreshSpawnTime() {
    // Read before maxTime changes: 15 of 30 gathered is a share of 0.5, so a new target of 20
    // gives 10.
    float share = GetProgress();
    maxTime = factoryInfo->maxSpawnTime;
    curTime = share * maxTime;
}

void SpawnNestInfo::AddProgress() {
    // A filled nest gathers nothing until its card is set back to 0.
    if (m_cardID != 0) return;
    curTime += 1;
    if (curTime < maxTime) return;
    curTime = 0;
    SetCardID(factoryInfo->GetCurMinID());
    EconomyEvents::Hatched(m_cardID);
    factoryInfo->CheckSpawnNest();
}

bool SpawnNestInfo::IsCurNest() const { return factoryInfo->CurSpawnNest() == this; }
