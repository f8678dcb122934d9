/*
 * Holds one mission row, whose defaults are a Null mission with the Global method and a Coin
 * reward of 0, until LoadByLine replaces them.
 */
#pragma once

#include <string>

#include "refdata/tables/ProgressionEnums.h"
#include "refdata/parser/RefRow.h"

// A scripted mission.
class RefMission : public RefRow<RefMission> {
public:
    int MissionId = 0;
    ::MissionType MissionType = {};
    ::MissionMethod MissionMethod = {};
    int FactorId = 0;
    int Condition = 0;
    std::string Desc;
    ::RewardType RewardType = {};
    int RewardValue = 0;

    std::string GetFirstKeyName() const override { return "MissionId"; }
    void LoadByLine(const RowMap& value, int _line) override;
};
