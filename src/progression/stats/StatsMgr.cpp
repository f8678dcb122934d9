/*
 * Counts what happens in play, once over all worlds and once for the world being played. Messages,
 * economy events and Update feed Add for sums and Raise for records; both go through Change, which
 * marks altered values as dirty. Nothing is saved at that moment: the writer registered with
 * LocalSave stores the dirty values at each commit. World 0 stands for the overall totals, in
 * memory and in the save keys. Init must run before events are counted, since it loads the totals
 * and takes the starting balances.
 */
#include "progression/stats/StatsMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "ads/AdManager.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyEvents.h"
#include "economy/FactoryMgr.h"
#include "economy/Money.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/core/Send.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Services.h"

namespace {

constexpr double kMax = std::numeric_limits<double>::max();

// Counters only grow; a bad amount adds nothing and a sum stops at the largest double.
double SafeSum(double a, double b) {
    if (!std::isfinite(b) || b <= 0) return a;
    // A sum that overflows to infinity becomes kMax, so counters stay finite.
    return std::min(a + b, kMax);
}

int CurrentWorld() { return FactoryMgr::Instance().CurWorldID(); }

// Wide: each count may stand at the largest int.
std::int64_t AdvertCount() {
    return std::int64_t{AdManager::Instance().RewardAdCount()} + AdManager::Instance().InterstitialAdCount();
}

}  // namespace

void StatsMgr::Init() {
    total_ = Counters{Load(0), {}};
    worlds_.clear();
    // Starting points for the later differences; without them the diamonds already held would
    // count as earned.
    lastDiamond_ = CurrencyMgr::Instance().Diamond();
    lastAdverts_ = AdvertCount();
    playSeconds_ = 0;
    // Removed before adding, so a second Init does not count each hatch and merge twice.
    EconomyEvents::RemoveListeners(this);
    EconomyEvents::AddHatchListener(
        [this](int card) {
            Add(StatKind::animalsHatched, 1);
            Raise(StatKind::highestCard, card);
        },
        this);
    EconomyEvents::AddMergeListener(
        [this](int card) {
            Add(StatKind::animalsMerged, 1);
            Raise(StatKind::highestCard, card);
        },
        this);
    LocalSave::RemoveCommitWriter(writerId_);
    writerId_ = LocalSave::AddCommitWriter([this] { WriteChanged(); });
    InitMsg();
}

StatsMgr::~StatsMgr() {
    // The callbacks hold this object's pointer and must be gone before it is.
    EconomyEvents::RemoveListeners(this);
    LocalSave::RemoveCommitWriter(writerId_);
}

void StatsMgr::InitMsg() {
    subscriptions_.Add(SendType::GoldChange, this, &StatsMgr::OnGoldChange);
    subscriptions_.Add(SendType::DiamondChange, this, &StatsMgr::OnDiamondChange);
    subscriptions_.Add(SendType::ProductMoveComplete, this, &StatsMgr::OnProductMoveComplete);
    subscriptions_.Add(SendType::UnlockFloorSuccess, this, &StatsMgr::OnUnlockFloorSuccess);
    subscriptions_.Add(SendType::FloorPrestigeUpgrade, this, &StatsMgr::OnFloorPrestigeUpgrade);
    subscriptions_.Add(SendType::OfflineTimeGain, this, &StatsMgr::OnOfflineTimeGain);
    subscriptions_.Add(SendType::SaveGame, this, &StatsMgr::OnSaveGame);
}

void StatsMgr::ClearMsg() { subscriptions_.Clear(); }

void StatsMgr::Update() {
    const engine::FrameClock* clock = engine::Services::Get().clock;
    float delta = clock ? clock->UnscaledDeltaTime() : 0;
    if (std::isfinite(delta) && delta > 0) playSeconds_ += delta;
    // Whole seconds reach the store; the rest waits for the next frame.
    if (playSeconds_ >= 1) {
        // With 2.4 seconds gathered, 2 are counted and 0.4 stays for later frames.
        double whole = std::floor(playSeconds_);
        playSeconds_ -= whole;
        Add(StatKind::playTime, whole);
    }
}

double StatsMgr::Get(StatKind kind, int world) const {
    auto index = static_cast<std::size_t>(kind);
    if (index >= total_.values.size()) return 0;
    if (world == 0) return total_.values[index];
    auto it = worlds_.find(world);
    // A world not yet touched is read from the save without being kept, as this method is const.
    return it != worlds_.end() ? it->second.values[index] : Load(world)[index];
}

double StatsMgr::CurrentIncome() const {
    double income = FactoryMgr::Instance().FactorysPerSecondIncome;
    return std::isfinite(income) && income > 0 ? income : 0;
}

void StatsMgr::Add(StatKind kind, double amount) {
    auto index = static_cast<std::size_t>(kind);
    Counters& perWorld = WorldCounters(CurrentWorld());
    Change(total_, kind, SafeSum(total_.values[index], amount));
    Change(perWorld, kind, SafeSum(perWorld.values[index], amount));
}

void StatsMgr::Raise(StatKind kind, double value) {
    auto index = static_cast<std::size_t>(kind);
    if (!std::isfinite(value)) return;
    Counters& perWorld = WorldCounters(CurrentWorld());
    // The two records are independent: with 12 overall and 5 in this world, a value of 8 raises
    // only the world's.
    if (value > total_.values[index]) Change(total_, kind, value);
    if (value > perWorld.values[index]) Change(perWorld, kind, value);
}

void StatsMgr::Change(Counters& counters, StatKind kind, double value) {
    auto index = static_cast<std::size_t>(kind);
    // An unchanged value stays unmarked, so a rejected amount causes no write.
    if (counters.values[index] == value) return;
    counters.values[index] = value;
    counters.dirty[index] = true;
}

// Runs every autosave: key and value are written into reused texts, so it builds none.
void StatsMgr::Write(const Counters& counters, int world) {
    for (int i = 0; i < kKinds; ++i) {
        auto index = static_cast<std::size_t>(i);
        if (!counters.dirty[index]) continue;
        auto kind = static_cast<StatKind>(i);
        double value = counters.values[index];
        // Must give the same key as Key(), which Load uses to read the value back.
        SaveKey::Fill(key_, world != 0 ? SaveKey::kWorldStat : SaveKey::kStat, {kind, world});
        // Income keeps its cents (the text std::to_string gives); counts and amounts are whole.
        if (kind == StatKind::bestIncome) {
            // Room for the largest double, which %f prints as 309 digits, a point and 6 decimals.
            char cents[400];
            text_.assign(cents, static_cast<std::size_t>(std::snprintf(cents, sizeof cents, "%f", value)));
        } else {
            Money::ToText(value, text_);
        }
        LocalSave::SetString(key_, text_);
    }
}

StatsMgr::Counters& StatsMgr::WorldCounters(int world) {
    auto it = worlds_.find(world);
    // Loaded on first use so that new amounts add to the stored ones; starting from zero would
    // overwrite them at the next commit.
    if (it == worlds_.end()) it = worlds_.emplace(world, Counters{Load(world), {}}).first;
    return it->second;
}

std::string StatsMgr::Key(StatKind kind, int world) {
    return SaveKey::Fill(world != 0 ? SaveKey::kWorldStat : SaveKey::kStat, {kind, world});
}

StatsMgr::Totals StatsMgr::Load(int world) {
    Totals totals{};
    for (int i = 0; i < kKinds; ++i) {
        std::string text = LocalSave::GetString(Key(static_cast<StatKind>(i), world));
        // strtod gives 0 for text without a number and infinity for a number too large; both end
        // as 0.
        double value = text.empty() ? 0 : std::strtod(text.c_str(), nullptr);
        // A damaged counter restarts from zero rather than showing nonsense.
        totals[static_cast<std::size_t>(i)] = std::isfinite(value) && value > 0 ? std::min(value, kMax) : 0;
    }
    return totals;
}

void StatsMgr::OnGoldChange(const MsgArgs& objs) {
    double change = objs.Get<double>(0);
    // Spending arrives as a negative change and is passed on with its sign turned, since SafeSum
    // ignores negative amounts.
    if (change > 0) Add(StatKind::cashEarned, change);
    else if (change < 0) Add(StatKind::cashSpent, -change);
}

void StatsMgr::OnDiamondChange(const MsgArgs&) {
    double now = CurrencyMgr::Instance().Diamond();
    // The message's own data is not used; the change is the balance minus the last one seen, so
    // going from 50 to 30 counts 20 as spent.
    double change = now - lastDiamond_;
    lastDiamond_ = now;
    if (change > 0) Add(StatKind::diamondsEarned, change);
    else if (change < 0) Add(StatKind::diamondsSpent, -change);
}

void StatsMgr::OnProductMoveComplete(const MsgArgs&) { Add(StatKind::goodsMade, 1); }

void StatsMgr::OnUnlockFloorSuccess(const MsgArgs&) { Add(StatKind::floorsUnlocked, 1); }

void StatsMgr::OnFloorPrestigeUpgrade(const MsgArgs&) { Add(StatKind::prestiges, 1); }

void StatsMgr::OnOfflineTimeGain(const MsgArgs& objs) {
    std::int64_t seconds = objs.Get<std::int64_t>(0);
    if (seconds > 0) Add(StatKind::timeAway, static_cast<double>(seconds));
}

// Adverts and the best income change seldom; the autosave's second is often enough to look.
void StatsMgr::OnSaveGame(const MsgArgs&) {
    std::int64_t adverts = AdvertCount();
    if (adverts > lastAdverts_) Add(StatKind::adverts, static_cast<double>(adverts - lastAdverts_));
    // Moved even when the count fell, so a restart of the count adds nothing and later adverts
    // still register.
    lastAdverts_ = adverts;
    Raise(StatKind::bestIncome, CurrentIncome());
}

// At every commit point, with the cash they count: a quit or a kill right after a collect
// keeps both.
void StatsMgr::WriteChanged() {
    Write(total_, 0);
    // Write takes the counters as const, so the marks are cleared here once the values are handed
    // to LocalSave.
    total_.dirty = {};
    for (auto& [world, counters] : worlds_) {
        Write(counters, world);
        counters.dirty = {};
    }
}
