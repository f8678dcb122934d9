/*
 * Drives the whole game, as a player's tapping would, from four starting states and expects the
 * explorer to report no findings. Each state is a name and a function giving console lines; after
 * boot the test executes those lines to write save keys, restart and let time pass. ScreenExplorer
 * then works on the same host and console until it is done or reaches the tap limit, and its
 * findings are joined into one failure message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScreenExplorer.h"
#include "refdata/tables/RefAchievement.h"
#include "refdata/tables/RefFloor.h"
#include "refdata/tables/RefWorld.h"
#include "support/ViewGame.h"

namespace {

// Taps per game state; a little over what one exploration needs, so it always ends.
constexpr std::size_t kMaxTaps = 1500;

using Lines = std::vector<std::string>;

std::string Set(const std::string& key, int value) {
    return "store-set " + key + " int " + std::to_string(value);
}

// A save of an hour's play: six floors of the first factory, a claimable achievement, and ten
// minutes away so the offline offer greets the player.
Lines HourLines() {
    Lines lines = {"store-set Gold string 40000", "store-set Diamond string 60", Set("GUIDE_ID", 3),
                   Set("AchievementCurValue_101", 100)};
    for (int id = 1; id <= 6; ++id) {
        // Levels fall as the floors rise: floor 1 gets 11 and floor 6 gets 6. The cards come from
        // integer division, so floors 1 to 6 get 1, 2, 2, 3, 3, 4 and some floors share a card.
        lines.push_back(Set("FLOOR_LEVEL_" + std::to_string(id) + "_1", 12 - id));
        lines.push_back(Set("FLOOR_CARD_ID_" + std::to_string(id) + "_1", 1 + id / 2));
    }
    // The restart comes after the keys so that the game loads them. The clock must jump between
    // losing and regaining focus, or the 600 seconds would not count as time away.
    lines.insert(lines.end(), {"restart", "advance 3", "focus 0", "clock +600", "focus 1", "advance 1"});
    return lines;
}

// Every floor of every world built, the last world current, money for everything, every
// achievement of the world claimable.
Lines LateLines() {
    Lines lines = {"store-set Gold string 1000000000000000000", "store-set Diamond string 100000000",
                   Set("GUIDE_ID", 3)};
    for (const auto& [id, row] : RefFloor::cacheMap) {
        std::string key = "_" + std::to_string(id) + "_" + std::to_string(row->Factory);
        lines.push_back(Set("FLOOR_LEVEL" + key, 25));
        lines.push_back(Set("FLOOR_CARD_ID" + key, 1 + id % 20));
    }
    if (!RefWorld::cacheMap.empty()) {
        // The last world means the last row in table order, not the highest Index. The emptiness
        // check above keeps size() - 1 from wrapping around.
        const RefWorld& last = *RefWorld::cacheMap.At(RefWorld::cacheMap.size() - 1).second;
        lines.push_back(Set("CUR_WORLD_ID_KEY", last.Index));
        lines.push_back(Set("CURRENT_FACTORY_ID_KEY", last.EndFactory));
        for (const auto& [index, row] : RefAchievement::cacheMap)
            if (row->WorldID == last.Index)
                lines.push_back(Set("AchievementCurValue_" + std::to_string(index), 1 << 30));
    }
    lines.insert(lines.end(), {"restart", "advance 3", "ads fill 1", "hire", "hire", "hire", "advance 70"});
    return lines;
}

struct State {
    const char* name;
    // A plain function pointer, so the lines are built when the test calls it, after Boot.
    // LateLines needs this because it reads the reference tables.
    Lines (*lines)();
};

const State kStates[] = {
    {"NewGame", [] { return Lines{}; }},
    {"AfterTheFirstMerge",
     [] {
         return Lines{Set("FLOOR_LEVEL_1_1", 1), "restart",     "advance 3",          "drag nest:0 floor:1",
                      "spawn-progress 24",       "advance 0.1", "drag nest:0 nest:1", "advance 0.5"};
     }},
    {"AnHourIn", HourLines},
    {"LateGame", LateLines},
};

class ExplorerTest : public ViewGame, public ::testing::WithParamInterface<State> {};

TEST_P(ExplorerTest, EveryControlLeadsBackToTheMainScreenWithoutErrors) {
    Boot();
    for (const std::string& line : GetParam().lines()) console.Execute(line);
    ScreenExplorer explorer(host, console);
    explorer.Explore(kMaxTaps);
    RecordProperty("taps", static_cast<int>(explorer.Taps()));
    std::string findings;
    for (const std::string& f : explorer.Findings()) findings += "\n  " + f;
    EXPECT_TRUE(explorer.Findings().empty()) << explorer.Taps() << " taps;" << findings;
    // The limit itself counts as a failure: 1500 taps means the explorer was cut off, and an empty
    // findings list would then prove little.
    EXPECT_LT(explorer.Taps(), kMaxTaps) << "the exploration did not finish";
}

INSTANTIATE_TEST_SUITE_P(States, ExplorerTest, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
