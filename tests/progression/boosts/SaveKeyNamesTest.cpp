#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "frame/core/EnumNames.h"
#include "progression/stats/StatKind.h"
#include "refdata/tables/ProgressionEnums.h"

namespace {

template <NamedEnum E>
std::vector<std::string_view> Names() {
    return {EnumNameTable<E>::names.begin(), EnumNameTable<E>::names.end()};
}

// These member names are part of players' save keys (BoostLastTime_Boost_x2, Stats_cashEarned,
// SignInDay, ReachFloor_11): renaming one loses what is stored under it. Rename through a
// numbered migration step instead, then change the list here.
TEST(SaveKeyNames, MemberNamesInKeysStayAsSaved) {
    using List = std::vector<std::string_view>;
    EXPECT_EQ(Names<BoostType>(), (List{"Boost_x2", "Boost_x4", "Boost_x5", "Boost_x10", "Boost_x20",
                                        "Boost_x50", "Boost_x100", "Boost_x500", "Boost_x1000"}));
    EXPECT_EQ(Names<MissionType>(),
              (List{"Null", "UnlockFactory", "ReachFloor", "ReachFloorAny", "PlayTime", "Earn", "Spend"}));
    EXPECT_EQ(Names<TaskType>(),
              (List{"Nothing", "SignInDay", "GradeNum", "BestScore", "GameTimes", "ReliveTimes"}));
    EXPECT_EQ(Names<StatKind>(),
              (List{"playTime", "timeAway", "cashEarned", "cashSpent", "diamondsEarned", "diamondsSpent",
                    "goodsMade", "animalsHatched", "animalsMerged", "highestCard", "floorsUnlocked",
                    "prestiges", "adverts", "bestIncome"}));
}

}  // namespace
