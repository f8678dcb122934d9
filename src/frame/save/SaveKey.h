#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/core/EnumNames.h"

// The text of every store key: a constant for each key and each key pattern, which
// SaveKeyCatalogue lists with its type and owner. Owners build their keys only from these, so
// a key's text is written here and nowhere else. In a pattern `{N}` stands for a decimal
// number, `{NAME}` for a name; Fill puts the parts in, in order.
class SaveKey {
public:
    // One part of a key: a number, a name, or a member of an enumeration (its name; every
    // member has one, checked when the game is built).
    class Part {
    public:
        template <std::integral T>
        Part(T number) : number_(static_cast<long long>(number)), isNumber_(true) {}
        Part(std::string_view name) : name_(name) {}
        Part(const char* name) : name_(name) {}
        template <NamedEnum E>
        Part(E member) : name_(EnumName(member)), number_(static_cast<long long>(member)) {
            static_assert(KeyEnum<E>,
                          "a member of this enumeration has no name in its BS_ENUM_NAMES: "
                          "in a save key it would write its number");
            isNumber_ = name_.empty();  // a value without a member: its number, as EnumKey
        }

        void AppendTo(std::string& out) const;

    private:
        std::string_view name_;
        long long number_ = 0;
        bool isNumber_ = false;
    };

    // `pattern` with its placeholders replaced by `parts`, in order.
    static std::string Fill(std::string_view pattern, std::initializer_list<Part> parts);
    // The same into a text the caller reuses, for keys written every autosave.
    static void Fill(std::string& out, std::string_view pattern, std::initializer_list<Part> parts);

    // Money and the player.
    static constexpr std::string_view kGold = "Gold";
    static constexpr std::string_view kDiamond = "Diamond";
    static constexpr std::string_view kGrade = "Grade";
    static constexpr std::string_view kCurrentWorld = "CUR_WORLD_ID_KEY";
    static constexpr std::string_view kCurrentFactory = "CURRENT_FACTORY_ID_KEY";
    // Factories: {factory}.
    static constexpr std::string_view kFactoryCoin = "Factory_FACTORY_COIN_KEY{N}";
    static constexpr std::string_view kFactoryNewAnimal = "Factory_NEW_ANIMAL_ID{N}";
    // Floors: {floor id}_{factory}.
    static constexpr std::string_view kFloorLevel = "FLOOR_LEVEL_{N}_{N}";
    static constexpr std::string_view kFloorCard = "FLOOR_CARD_ID_{N}_{N}";
    static constexpr std::string_view kFloorPrestige = "FLOOR_PRESTIGE_LEVEL_{N}_{N}";
    static constexpr std::string_view kFloorUnlockTime = "FLOOR_UNLOCK_TIME_{N}_{N}";
    // Nests: {factory}_{nest}.
    static constexpr std::string_view kNestCard = "SPAWN_NEST_CARD_ID_{N}_{N}";
    // Time.
    static constexpr std::string_view kOfflineDate = "OfflineDate";
    static constexpr std::string_view kCountMinute = "CountMinute";
    // Boosts: the backpack by boost-table index, the timers by boost type.
    static constexpr std::string_view kBoostBackpack = "BoostBackpack_{N}";
    static constexpr std::string_view kBoostLastTime = "BoostLastTime_{NAME}";
    static constexpr std::string_view kBoostTotalTime = "BoostTotalTime_{NAME}";
    // Research and CEOs: by table index.
    static constexpr std::string_view kUpgradeLevel = "{N}_UpgradeLv";
    static constexpr std::string_view kCeoLevel = "CEOLv_{N}";
    static constexpr std::string_view kHireCeoCount = "HireCEOCount";
    // Missions: generated ones by slot, scripted ones by mission id.
    static constexpr std::string_view kMissionDataId = "MissionDataID_{N}";
    static constexpr std::string_view kMissionType = "MissionType_{N}";
    static constexpr std::string_view kMissionTarget = "MissionTarget_{N}";
    static constexpr std::string_view kMissionCur = "MissionCur_{N}";
    static constexpr std::string_view kMissionReward = "MissionReward_{N}";
    static constexpr std::string_view kMissionState = "MissionState_{N}";
    // Counters named by an enumeration member alone (a mission type, a task type), with the
    // factory after "_" when one is given. The catalogue lists the ones the game writes.
    static constexpr std::string_view kCounter = "{NAME}";
    static constexpr std::string_view kFactoryCounter = "{NAME}_{N}";
    static constexpr std::string_view kUnlockFactory = "UnlockFactory";
    static constexpr std::string_view kReachFloorAny = "ReachFloorAny";
    static constexpr std::string_view kReachFloor = "ReachFloor_{N}";
    static constexpr std::string_view kSignInDay = "SignInDay";
    // Achievements: by table index.
    static constexpr std::string_view kAchievementCurValue = "AchievementCurValue_{N}";
    static constexpr std::string_view kAchievementState = "AchievementState_{N}";
    // The tutorial and the tips: by table index.
    static constexpr std::string_view kGuideId = "GUIDE_ID";
    static constexpr std::string_view kTipGuideCount = "TIP_GUIDE_KEY_{N}";
    static constexpr std::string_view kTipGuideShown = "SHOW_TIP_GUIDE_KEY_{N}";
    static constexpr std::string_view kTipNewsCount = "TIP_NEWS_KEY_{N}";
    static constexpr std::string_view kTipNewsShown = "SHOW_TIP_NEWS_KEY_{N}";
    // Sign-in, tasks and the shop.
    static constexpr std::string_view kLastSignedTime = "LastSignedTime";
    static constexpr std::string_view kSignOfferedDate = "SignOfferedDate";
    static constexpr std::string_view kTaskComplete = "TaskComplete{N}";
    static constexpr std::string_view kShopItemUnlocked = "UnLockItemId{N}";
    static constexpr std::string_view kUseItemId = "UseItemID";
    // Statistics: {kind} in all, {kind}_{world} of one world.
    static constexpr std::string_view kWorldStat = "Stats_{NAME}_{N}";
    static constexpr std::string_view kStat = "Stats_{NAME}";
    // Settings.
    static constexpr std::string_view kMusicOn = "OpenMusic";
    static constexpr std::string_view kVibrationOn = "OpenVirate";
    static constexpr std::string_view kMusicVolume = "MusicVolume";
    static constexpr std::string_view kSoundVolume = "SoundVolume";
    static constexpr std::string_view kAnalyticsOn = "AnalyticsOn";
    static constexpr std::string_view kNumberNotation = "NumberNotation";
    static constexpr std::string_view kLanguage = "Language";
    static constexpr std::string_view kFlyBonusExplained = "FlyBonusExplained";
    // Adverts and analytics; the budget's placements by name.
    static constexpr std::string_view kRewardAdCount = "PLAYER_AD_COUNT";
    static constexpr std::string_view kInterstitialAdCount = "PLAYER_INTERSTITIAL_AD_COUNT";
    static constexpr std::string_view kFirstTime = "OrvSDK_FIRST_TIME_KEY";
    static constexpr std::string_view kCountDay = "OrvSDK_COUNT_DAY_KEY";
    static constexpr std::string_view kCountMinuteForAnalytics = "OrvSDK_COUNT_MINUTE_KEY";
    static constexpr std::string_view kAdBudgetDay = "AdBudgetDay";
    static constexpr std::string_view kAdBudgetTotal = "AdBudgetTotal";
    static constexpr std::string_view kAdBudgetCount = "AdBudgetCount_{NAME}";
    static constexpr std::string_view kAdBudgetLast = "AdBudgetLast_{NAME}";
    // The version the keys are at (SaveMigrations).
    static constexpr std::string_view kSaveVersion = "SaveVersion";
};
