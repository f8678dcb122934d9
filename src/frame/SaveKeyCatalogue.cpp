/*
 * Holds the table of save-key patterns and serves it in two ways: finding the entry a concrete key
 * belongs to, and rendering the table as a Markdown page. Find tries the patterns in table order
 * through Matches, a recursive matcher that compares literal characters one by one and backtracks
 * over placeholders. Markdown walks the same table, so the row order here is the row order of the
 * page. The table is constant, and nothing here reads or writes a save.
 */
#include "frame/SaveKeyCatalogue.h"

#include <cctype>

namespace {

using Type = SaveKeyCatalogue::Type;
constexpr Type I = Type::Int;
constexpr Type F = Type::Float;
constexpr Type S = Type::String;

// Grouped by feature; amounts of money and time stamps are whole-number text.
constexpr SaveKeyCatalogue::Key kKeys[] = {
    {"Gold", S, "CurrencyMgr", 1, "cash"},
    {"Diamond", S, "CurrencyMgr", 1, "diamonds"},
    {"Grade", I, "GradeMgr", 1, "the player's grade"},
    {"CUR_WORLD_ID_KEY", I, "FactoryMgr", 1, "the current world (world-table key)"},
    {"CURRENT_FACTORY_ID_KEY", I, "FactoryMgr", 1, "the factory on screen"},
    {"Factory_FACTORY_COIN_KEY{N}", S, "FactoryInfo", 1, "a factory's uncollected coin"},
    {"Factory_NEW_ANIMAL_ID{N}", I, "FactoryInfo", 1, "the highest animal card a factory has found"},
    {"FLOOR_LEVEL_{N}_{N}", I, "FloorInfo", 1, "a floor's level (factory, floor id)"},
    {"FLOOR_CARD_ID_{N}_{N}", I, "FloorInfo", 1, "the animal card on a floor (0: none)"},
    {"FLOOR_PRESTIGE_LEVEL_{N}_{N}", I, "FloorInfo", 1, "a floor's prestige stage"},
    {"FLOOR_UNLOCK_TIME_{N}_{N}", S, "FloorInfo", 1, "when a floor's timed unlock ends (time stamp)"},
    {"SPAWN_NEST_CARD_ID_{N}_{N}", I, "SpawnNestInfo", 1, "the animal card in a nest (factory, nest)"},
    {"OfflineDate", S, "OfflineMgr", 1, "when the game last went away (time stamp)"},
    {"CountMinute", I, "TimeMgr", 1, "minutes played"},
    {"BoostBackpack_{NAME}", I, "BoostInfo", 1, "boosts of one kind held in the backpack"},
    {"BoostLastTime_{NAME}", S, "BoostTimer", 1, "a running boost's time left at the last save"},
    {"BoostTotalTime_{NAME}", S, "BoostTimer", 1, "a running boost's whole length"},
    {"{N}_UpgradeLv", I, "UpgradeInfo", 1, "a research's level (upgrade-table index)"},
    {"CEOLv_{N}", I, "CEOInfo", 1, "a CEO's level (0: not hired)"},
    {"HireCEOCount", I, "CEOMgr", 1, "CEOs hired so far"},
    {"MissionDataID_{N}", I, "MissionInfo", 1, "a mission slot's mission-table row"},
    {"MissionType_{N}", I, "MissionInfo", 1, "a generated mission's type"},
    {"MissionTarget_{N}", S, "MissionInfo", 1, "a generated mission's target"},
    {"MissionCur_{N}", S, "MissionInfo", 1, "a generated mission's progress"},
    {"MissionReward_{N}", I, "MissionInfo", 1, "a generated mission's diamond reward"},
    {"MissionState_{N}", I, "MissionMgr", 1, "a scripted mission's state (mission-table id)"},
    {"UnlockFactory", S, "MissionMgr", 1, "the scripted missions' shared counter of factories opened"},
    {"ReachFloorAny", S, "MissionMgr", 1, "the scripted missions' shared counter of floors reached"},
    {"ReachFloor_{N}", S, "MissionMgr", 1, "floors reached in one factory, for scripted missions"},
    {"AchievementCurValue_{N}", I, "AchievementData", 1, "an achievement's progress"},
    {"AchievementState_{N}", I, "AchievementData", 1, "an achievement's state"},
    {"GUIDE_ID", I, "GuideMgr", 1, "the tutorial's step"},
    {"TIP_GUIDE_KEY_{N}", I, "TipGuideInfo", 1, "times a guide tip was used"},
    {"SHOW_TIP_GUIDE_KEY_{N}", I, "TipGuideInfo", 1, "whether a guide tip is still wanted"},
    {"TIP_NEWS_KEY_{N}", I, "TipNewsInfo", 1, "times a news tip was used"},
    {"SHOW_TIP_NEWS_KEY_{N}", I, "TipNewsInfo", 1, "whether a news tip is still wanted"},
    {"LastSignedTime", S, "SignMgr", 1, "the day of the last sign-in"},
    {"SignInDay", I, "SignMgr", 1, "days signed in (a task counter)"},
    {"SignOfferedDate", S, "SignMgr", 1, "the day the sign-in was last offered"},
    {"TaskComplete{N}", I, "TaskInfo", 1, "whether a task is complete"},
    {"UnLockItemId{N}", I, "ShopItemInfo", 1, "whether a shop item is unlocked (claimed)"},
    {"UseItemID", I, "ShopMgr", 1, "the shop item in use"},
    {"Stats_{NAME}", S, "StatsMgr", 1, "a statistic, in all or of one world (Stats_cashEarned_101)"},
    {"OpenMusic", I, "SettingsMgr", 1, "music on or off"},
    {"OpenVirate", I, "SettingsMgr", 1, "vibration on or off"},
    {"MusicVolume", F, "SettingsMgr", 1, "music volume, 0 to 1"},
    {"SoundVolume", F, "SettingsMgr", 1, "effects volume, 0 to 1"},
    {"AnalyticsOn", I, "SettingsMgr", 1, "whether analytics events are kept"},
    {"NumberNotation", S, "NotationText", 1, "how big numbers are written"},
    {"Language", S, "LanguageMgr", 2, "the language the player chose"},
    {"FlyBonusExplained", I, "FlyRewardProxy", 2, "whether the first flying bonus's caption was shown"},
    {"PLAYER_AD_COUNT", I, "AdManager", 1, "rewarded adverts watched"},
    {"PLAYER_INTERSTITIAL_AD_COUNT", I, "AdManager", 1, "interstitial adverts shown"},
    {"OrvSDK_FIRST_TIME_KEY", S, "OrvSDKTime", 1, "when the game was first started (time stamp)"},
    {"OrvSDK_COUNT_DAY_KEY", I, "OrvSDKTime", 1, "days the game was played"},
    {"OrvSDK_COUNT_MINUTE_KEY", I, "OrvSDKTime", 1, "minutes the game was played, for analytics"},
    {"AdBudgetDay", S, "AdBudget", 2, "the day the advert budget counts (UTC)"},
    {"AdBudgetTotal", I, "AdBudget", 2, "rewarded adverts watched that day"},
    {"AdBudgetCount_{NAME}", I, "AdBudget", 2, "one placement's adverts that day"},
    {"AdBudgetLast_{NAME}", S, "AdBudget", 2, "when one placement's last advert was watched (time stamp)"},
};

// The cast is needed because isalnum is undefined for a negative char, which a non-ASCII byte is
// where char is signed. Underscores count, so one {NAME} can take all of cashEarned_101.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
// A minus sign is refused, so FLOOR_LEVEL_1_-2 matches no pattern.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const SaveKeyCatalogue::Key> SaveKeyCatalogue::Keys() { return kKeys; }

// A placeholder takes one character or more, as few or as many as the rest needs.
bool SaveKeyCatalogue::Matches(std::string_view pattern, std::string_view key) {
    // A new kind of placeholder needs its own entry in the list below; without one its braces are
    // compared as literal characters.
    struct Placeholder {
        std::string_view name;
        bool (*accepts)(char);
    };
    for (const Placeholder& p : {Placeholder{"{N}", IsDigit}, Placeholder{"{NAME}", IsNameChar}}) {
        if (!pattern.starts_with(p.name)) continue;
        std::string_view rest = pattern.substr(p.name.size());
        // Tries the shortest run first and lengthens it until the rest fits. With {N}_{N} against
        // 12_3, taking 1 leaves 2_3 for _{N} and fails; taking 12 leaves _3, which fits.
        for (std::size_t taken = 1; taken <= key.size() && p.accepts(key[taken - 1]); ++taken)
            if (Matches(rest, key.substr(taken))) return true;
        // A placeholder at the head of the pattern is never read as literal text. With no
        // character to take the loop does not run, so CEOLv_ without a number fails here.
        return false;
    }
    // Both have to run out together: the pattern Gold leaves "en" of Golden over and fails. The
    // check also guards the front() calls below, which need non-empty views.
    if (pattern.empty() || key.empty()) return pattern.empty() && key.empty();
    // Case matters for literals. Each call passes on a shorter pattern, so the pattern's length
    // bounds the recursion depth.
    return pattern.front() == key.front() && Matches(pattern.substr(1), key.substr(1));
}

// Null means that no pattern covers the key. A result points into the static table, so the caller
// does not own it.
const SaveKeyCatalogue::Key* SaveKeyCatalogue::Find(std::string_view key) {
    // The first match wins, so if two patterns could cover one key, the earlier row decides.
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
    // Reached only by a value outside the cases above, such as one cast from an integer.
    return "?";
}

// The text depends only on the table and the fixed header, so an unchanged table gives an
// identical page that can be compared as text.
std::string SaveKeyCatalogue::Markdown() {
    // The five column titles at the end have to stay in step with the order in which the loop
    // appends the fields.
    std::string out =
        "# Save format\n\n"
        "Every key the game keeps in its save, made from `src/frame/SaveKeyCatalogue.cpp` (a test checks\n"
        "this page is current: `BARNSTACK_WRITE_SAVE_FORMAT=1 ctest -R SaveKeyCatalogue` writes it again).\n"
        "`{N}` is a decimal number (an id), `{NAME}` a name (an enumeration member, an advert placement).\n"
        "Amounts of money and time stamps are whole-number text. \"since\" is the save-format version\n"
        "(`PRAGMA user_version`) that brought the key; a key is never renamed in place.\n\n"
        "| key | type | owner | since | what it holds |\n|---|---|---|---|---|\n";
    // Fields go in unescaped, so a meaning must not hold a pipe, which would start a new cell. The
    // first row reads Gold, string, CurrencyMgr, 1, cash. TypeName's string_view is converted
    // because std::string's + does not take one in C++20.
    for (const Key& k : kKeys)
        out += "| `" + std::string(k.pattern) + "` | " + std::string(TypeName(k.type)) + " | `" +
               std::string(k.owner) + "` | " + std::to_string(k.since) + " | " + std::string(k.meaning) +
               " |\n";
    return out;
}
