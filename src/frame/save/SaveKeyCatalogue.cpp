/*
 * Keeps one constant table of key patterns and answers from it what keys there are, which entry a
 * stored key belongs to, and how the format reads as a Markdown page. Find walks the table from
 * the top and asks Matches about each pattern until one fits, so the order of the rows decides
 * between patterns that overlap. Matches is a small recursive matcher that knows the two
 * placeholders. Markdown writes the rows in table order and closes with the version list from
 * SaveMigrations. Nothing here changes at run time or touches the store.
 */
#include "frame/save/SaveKeyCatalogue.h"

#include <cctype>

#include "frame/save/SaveKey.h"
#include "frame/save/SaveMigrations.h"

namespace {

using Type = SaveKeyCatalogue::Type;
constexpr Type I = Type::Int;
constexpr Type F = Type::Float;
constexpr Type S = Type::String;

// Grouped by feature; amounts of money and time stamps are whole-number text.
constexpr SaveKeyCatalogue::Key kKeys[] = {
    {SaveKey::kGold, S, "CurrencyMgr", 1, "cash"},
    {SaveKey::kDiamond, S, "CurrencyMgr", 1, "diamonds"},
    {SaveKey::kGrade, I, "GradeMgr", 1, "the player's grade"},
    {SaveKey::kCurrentWorld, I, "FactoryMgr", 1, "the current world (world-table key)"},
    {SaveKey::kCurrentFactory, I, "FactoryMgr", 1, "the factory on screen"},
    {SaveKey::kFactoryCoin, S, "FactoryInfo", 1, "a factory's uncollected coin"},
    {SaveKey::kFactoryNewAnimal, I, "FactoryInfo", 1, "the highest animal card a factory has found"},
    {SaveKey::kFloorLevel, I, "FloorInfo", 1, "a floor's level (floor id, factory)"},
    {SaveKey::kFloorCard, I, "FloorInfo", 1, "the animal card on a floor (0: none)"},
    {SaveKey::kFloorPrestige, I, "FloorInfo", 1, "a floor's prestige stage"},
    {SaveKey::kFloorUnlockTime, S, "FloorInfo", 1, "when a floor's timed unlock ends (time stamp)"},
    {SaveKey::kNestCard, I, "SpawnNestInfo", 1, "the animal card in a nest (factory, nest)"},
    {SaveKey::kOfflineDate, S, "OfflineMgr", 1, "when the game last went away (time stamp)"},
    {SaveKey::kCountMinute, I, "TimeMgr", 1, "minutes played"},
    {SaveKey::kBoostBackpack, I, "BoostInfo", 1,
     "boosts of one kind held in the backpack (boost-table index)"},
    {SaveKey::kBoostLastTime, S, "BoostTimer", 1, "a running boost's time left at the last save"},
    {SaveKey::kBoostTotalTime, S, "BoostTimer", 1, "a running boost's whole length"},
    {SaveKey::kUpgradeLevel, I, "UpgradeInfo", 1, "a research's level (upgrade-table index)"},
    {SaveKey::kCeoLevel, I, "CEOInfo", 1, "a CEO's level (0: not hired)"},
    {SaveKey::kHireCeoCount, I, "CEOMgr", 1, "CEOs hired so far"},
    {SaveKey::kMissionDataId, I, "MissionInfo", 1, "a mission slot's mission-table row"},
    {SaveKey::kMissionType, I, "MissionInfo", 1, "a generated mission's type"},
    {SaveKey::kMissionTarget, S, "MissionInfo", 1, "a generated mission's target"},
    {SaveKey::kMissionCur, S, "MissionInfo", 1, "a generated mission's progress"},
    {SaveKey::kMissionReward, I, "MissionInfo", 1, "a generated mission's diamond reward"},
    {SaveKey::kMissionState, I, "MissionMgr", 1, "a scripted mission's state (mission-table id)"},
    {SaveKey::kUnlockFactory, S, "MissionMgr", 1,
     "the scripted missions' shared counter of factories opened"},
    {SaveKey::kReachFloorAny, S, "MissionMgr", 1, "the scripted missions' shared counter of floors reached"},
    {SaveKey::kReachFloor, S, "MissionMgr", 1, "floors reached in one factory, for scripted missions"},
    {SaveKey::kAchievementCurValue, I, "AchievementData", 1, "an achievement's progress"},
    {SaveKey::kAchievementState, I, "AchievementData", 1, "an achievement's state"},
    {SaveKey::kGuideId, I, "GuideMgr", 1, "the tutorial's step"},
    {SaveKey::kTipGuideCount, I, "TipGuideInfo", 1, "times a guide tip was used"},
    {SaveKey::kTipGuideShown, I, "TipGuideInfo", 1, "whether a guide tip is still wanted"},
    {SaveKey::kTipNewsCount, I, "TipNewsInfo", 1, "times a news tip was used"},
    {SaveKey::kTipNewsShown, I, "TipNewsInfo", 1, "whether a news tip is still wanted"},
    {SaveKey::kLastSignedTime, S, "SignMgr", 1, "the day of the last sign-in"},
    {SaveKey::kSignInDay, I, "SignMgr", 1, "days signed in (a task counter)"},
    {SaveKey::kSignOfferedDate, S, "SignMgr", 1, "the day the sign-in was last offered"},
    {SaveKey::kTaskComplete, I, "TaskInfo", 1, "whether a task is complete"},
    {SaveKey::kShopItemUnlocked, I, "ShopItemInfo", 1, "whether a shop item is unlocked (claimed)"},
    {SaveKey::kUseItemId, I, "ShopMgr", 1, "the shop item in use"},
    {SaveKey::kWorldStat, S, "StatsMgr", 1, "a statistic of one world (Stats_cashEarned_101)"},
    {SaveKey::kStat, S, "StatsMgr", 1, "a statistic in all worlds (Stats_cashEarned)"},
    {SaveKey::kMusicOn, I, "SettingsMgr", 1, "music on or off"},
    {SaveKey::kVibrationOn, I, "SettingsMgr", 1, "vibration on or off"},
    {SaveKey::kMusicVolume, F, "SettingsMgr", 1, "music volume, 0 to 1"},
    {SaveKey::kSoundVolume, F, "SettingsMgr", 1, "effects volume, 0 to 1"},
    {SaveKey::kAnalyticsOn, I, "SettingsMgr", 1, "whether analytics events are kept"},
    {SaveKey::kNumberNotation, S, "NotationText", 1, "how big numbers are written"},
    {SaveKey::kLanguage, S, "LanguageMgr", 2, "the language the player chose"},
    {SaveKey::kFlyBonusExplained, I, "FlyRewardProxy", 2,
     "whether the first flying bonus's caption was shown"},
    {SaveKey::kRewardAdCount, I, "AdManager", 1, "rewarded adverts watched"},
    {SaveKey::kInterstitialAdCount, I, "AdManager", 1, "interstitial adverts shown"},
    {SaveKey::kFirstTime, S, "OrvSDKTime", 1, "when the game was first started (time stamp)"},
    {SaveKey::kCountDay, I, "OrvSDKTime", 1, "days the game was played"},
    {SaveKey::kCountMinuteForAnalytics, I, "OrvSDKTime", 1, "minutes the game was played, for analytics"},
    {SaveKey::kAdBudgetDay, S, "AdBudget", 2, "the day the advert budget counts (UTC)"},
    {SaveKey::kAdBudgetTotal, I, "AdBudget", 2, "rewarded adverts watched that day"},
    {SaveKey::kAdBudgetCount, I, "AdBudget", 2, "one placement's adverts that day"},
    {SaveKey::kAdBudgetLast, S, "AdBudget", 2, "when one placement's last advert was watched (time stamp)"},
    {SaveKey::kSaveVersion, I, "SaveMigrations", 3, "the version the save's keys are at (below)"},
};

// The underscore counts, so a `{NAME}` can take in the separators after it, and Matches has to try
// several lengths for that reason. The cast is needed because std::isalnum is undefined for a
// negative char.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
// A minus sign is refused, so a key filled with a negative number fits no `{N}`.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::span<const SaveKeyCatalogue::Key> SaveKeyCatalogue::Keys() { return kKeys; }

// A placeholder takes one character or more, as few or as many as the rest needs.
bool SaveKeyCatalogue::Matches(std::string_view pattern, std::string_view key) {
    struct Placeholder {
        std::string_view name;
        bool (*accepts)(char);
    };
    for (const Placeholder& p : {Placeholder{"{N}", IsDigit}, Placeholder{"{NAME}", IsNameChar}}) {
        if (!pattern.starts_with(p.name)) continue;
        std::string_view rest = pattern.substr(p.name.size());
        // Tries one character, then two and so on while they are accepted, and matches the rest of
        // the pattern against what is left. With `Stats_{NAME}_{N}` and `Stats_cashEarned_101`,
        // the name fails at `c`, `ca` and on up to `cashEarne`, then fits at `cashEarned`, where
        // `_{N}` takes `_101`. An empty key ends the loop at once, so a placeholder never stands
        // for nothing.
        for (std::size_t taken = 1; taken <= key.size() && p.accepts(key[taken - 1]); ++taken)
            if (Matches(rest, key.substr(taken))) return true;
        // No length worked, and falling through would compare the `{` itself with the key.
        return false;
    }
    // Both must run out together: `Gold` does not match `Golden`, nor the reverse.
    if (pattern.empty() || key.empty()) return pattern.empty() && key.empty();
    return pattern.front() == key.front() && Matches(pattern.substr(1), key.substr(1));
}

// The first fitting row wins. `Stats_cashEarned_101` also fits `Stats_{NAME}`, since a name may
// hold underscores and digits, so the row for `Stats_{NAME}_{N}` has to stay above it. A key that
// fits nothing gives null; a returned pointer stays valid because it points into the constant
// table.
const SaveKeyCatalogue::Key* SaveKeyCatalogue::Find(std::string_view key) {
    for (const Key& k : kKeys)
        if (Matches(k.pattern, key)) return &k;
    return nullptr;
}

std::string_view SaveKeyCatalogue::TypeName(Type type) {
    switch (type) {
        case Type::Int: return "int";
        case Type::Float: return "float";
        case Type::String: return "string";
    }
    // A Type without a case above ends up here, and its rows on the page would show `?`.
    return "?";
}

std::string SaveKeyCatalogue::Markdown() {
    std::string out =
        "# Save format\n\n"
        "Every key the game keeps in its save, made from `src/frame/save/SaveKeyCatalogue.cpp` (a test "
        "checks\n"
        "this page is current: `BARNSTACK_WRITE_SAVE_FORMAT=1 ctest -R SaveKeyCatalogue` writes it again);\n"
        "the texts are `SaveKey`'s constants, which the owners build their keys from.\n"
        "`{N}` is a decimal number (an id), `{NAME}` a name (an enumeration member, an advert placement).\n"
        "Amounts of money and time stamps are whole-number text. \"since\" is the save-format version\n"
        "(see Versions below) that brought the key; a key is renamed only by a numbered step there.\n\n"
        "| key | type | owner | since | what it holds |\n|---|---|---|---|---|\n";
    // One line per key, so the first row reads "| `Gold` | string | `CurrencyMgr` | 1 | cash |".
    // The texts go in unescaped: a `|` or a line break in a meaning would break the table.
    for (const Key& k : kKeys)
        out += "| `" + std::string(k.pattern) + "` | " + std::string(TypeName(k.type)) + " | `" +
               std::string(k.owner) + "` | " + std::to_string(k.since) + " | " + std::string(k.meaning) +
               " |\n";
    // The version list has to follow the table, since the introduction and the `SaveVersion` row
    // both point to it as below.
    return out + SaveMigrations::Markdown();
}
