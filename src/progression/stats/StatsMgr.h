#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "frame/core/BusSubscriptions.h"
#include "frame/core/MsgArgs.h"
#include "frame/core/Singleton.h"
#include "progression/stats/StatKind.h"

// How far the player has come: totals over the whole game and per world, counted from what
// the model reports and kept in store keys of their own ("Stats_cashEarned",
// "Stats_cashEarned_101"), written at every commit point. Nothing else reads these keys.
class StatsMgr : public Singleton<StatsMgr> {
public:
    static constexpr int kKinds = 14;

    void Init();
    void InitMsg();
    void ClearMsg();
    void Clear() {}

    // Counts play time; runs every frame of play.
    void Update();

    // The whole game's figure, or one world's (world 0 means the whole game).
    double Get(StatKind kind, int world = 0) const;
    double CurrentIncome() const;

private:
    friend class Singleton<StatsMgr>;
    StatsMgr() = default;
    // The economy's listeners point at this manager; a restart must not leave them dangling.
    ~StatsMgr();

    using Totals = std::array<double, kKinds>;
    struct Counters {
        Totals values{};
        std::array<bool, kKinds> dirty{};
    };

    void Add(StatKind kind, double amount);
    void Raise(StatKind kind, double value);
    void Change(Counters& counters, StatKind kind, double value);
    void Write(const Counters& counters, int world);
    Counters& WorldCounters(int world);
    static std::string Key(StatKind kind, int world);
    static Totals Load(int world);

    void OnGoldChange(const MsgArgs& objs);
    void OnDiamondChange(const MsgArgs& objs);
    void OnProductMoveComplete(const MsgArgs& objs);
    void OnUnlockFloorSuccess(const MsgArgs& objs);
    void OnFloorPrestigeUpgrade(const MsgArgs& objs);
    void OnOfflineTimeGain(const MsgArgs& objs);
    void OnSaveGame(const MsgArgs& objs);
    void WriteChanged();

    Counters total_;
    std::map<int, Counters> worlds_;
    double lastDiamond_ = 0;
    std::int64_t lastAdverts_ = 0;
    double playSeconds_ = 0;  // the part of a second not stored yet
    std::string key_;         // reused by Write
    std::string text_;        // reused by Write
    int writerId_ = 0;

    BusSubscriptions subscriptions_;
};
