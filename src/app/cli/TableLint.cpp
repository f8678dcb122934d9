/*
 * Checks the game's reference tables and lists what is wrong with them, one line per finding. Run
 * first loads the tables through LoadAll, because many checks look up rows of other tables, then
 * passes the same Tables and Findings to one check after another and appends the language findings
 * last. A table that is missing or breaks off stays empty or short, and the checks still run on
 * what was loaded. RunLint prints the lines and turns them into an exit status.
 */
#include "app/cli/TableLint.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "app/cli/LanguageLint.h"
#include "frame/text/NumberUtil.h"
#include "platform/core/Log.h"
#include "platform/scene/Resources.h"
#include "platform/core/RingLogSink.h"
#include "refdata/parser/CellText.h"
#include "refdata/parser/D2TableMgr.h"
#include "refdata/tables/RefAchievement.h"
#include "refdata/tables/RefBoost.h"
#include "refdata/tables/RefCEO.h"
#include "refdata/tables/RefCEOSkill.h"
#include "refdata/tables/RefFloor.h"
#include "refdata/tables/RefLanguage.h"
#include "refdata/tables/RefMap.h"
#include "refdata/tables/RefMission.h"
#include "refdata/tables/RefProduct.h"
#include "refdata/tables/RefShop.h"
#include "refdata/tables/RefSign.h"
#include "refdata/tables/RefSpin.h"
#include "refdata/tables/RefTask.h"
#include "refdata/tables/RefTipGift.h"
#include "refdata/tables/RefTipGuide.h"
#include "refdata/tables/RefTipNews.h"
#include "refdata/tables/RefUnits.h"
#include "refdata/tables/RefUpgrade.h"
#include "refdata/tables/RefWorld.h"

namespace {

// The row type comes first so that the key type can default to int; only the language table names
// another.
template <typename Row, typename K = int>
using Table = D2TableMgr::Table<K, Row>;

constexpr int kFloorsPerFactory = 10;
// The product table needs a row for levels 1 to 25, and the dearest upgrade is the step from 24 to
// 25, priced with the factor 24.
constexpr int kMaxFloorLevel = 25;
constexpr int kMaxCEOLevel = 5;
constexpr int kFirstWorld = 100;
// CheckUpgrades takes the pause between golden chests as 180 seconds less 50 for each whole unit
// of GoldProduct research. A total of 2 leaves 80 seconds; 3.6 leaves none.
constexpr float kGoldTipSeconds = 180.0f;
constexpr float kGoldTipStep = 50.0f;

// Filled by LoadAll and only read afterwards. Find on a table gives a pointer to the row's handle,
// or null for an unknown key, which is why the checks dereference twice.
struct Tables {
    Table<RefFloor> floor;
    Table<RefProduct> product;
    Table<RefUnits> units;
    Table<RefWorld> world;
    Table<RefMap> map;
    Table<RefCEO> ceo;
    Table<RefCEOSkill> ceoskill;
    Table<RefBoost> boost;
    Table<RefShop> shop;
    Table<RefMission> mission;
    Table<RefSpin> spin;
    Table<RefUpgrade> upgrade;
    Table<RefAchievement> achievement;
    Table<RefTipGift> tipgift;
    Table<RefTipGuide> tipguide;
    Table<RefTipNews> tipnews;
    Table<RefSign> sign;
    Table<RefTask> task;
    Table<RefLanguage, std::string> language;
    std::map<std::string, TableInfo> raw;  // the cell texts, for checks the typed rows hide
};

// Collects the lines in the order the checks run. A "-" stands for a row or column that cannot be
// named. Take moves the lines out, so it comes after the last Add.
class Findings {
public:
    void Add(std::string_view table, const std::string& row, std::string_view column,
             const std::string& message) {
        lines_.push_back(std::string(table) + " " + row + " " + std::string(column) + ": " + message);
    }
    std::vector<std::string> Take() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
};

// Prints 1.5 as "1.5" and very large costs with an exponent, where std::to_string would write out
// six decimals and all the digits.
std::string Num(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// An enum field can hold a number that no member has; such a value has no name, and that is the
// test.
template <NamedEnum E>
bool IsMember(E value) {
    return !EnumName(value).empty();
}

// Moves what the loader logged into the findings of one row.
void TakeLogged(engine::RingLogSink& sink, std::string_view table, const std::string& row, Findings& out) {
    for (const engine::LogLine& l : sink.Lines()) {
        // Info lines are dropped; warnings and errors become findings without a column.
        if (l.level != engine::LogLevel::Info) out.Add(table, row, "-", l.text);
    }
    // Emptied so that the next call puts only its own row's complaints under that row.
    sink.Clear();
}

// Loads one table the way the game does, row by row, keeping every complaint of the loader.
template <typename K, typename Row>
void Load(engine::Resources& resources, Table<Row, K>& table, Tables& all, Findings& out) {
    const std::string name = D2TableMgr::TableName<Row>();
    std::optional<std::string> text = resources.LoadText("refdata/" + name);
    // The entry is made before the table is known to exist, so CheckFloors can use at() even when
    // the file is missing.
    TableInfo& info = all.raw[name];
    if (!text) return out.Add(name, "-", "-", "the table is missing");
    engine::RingLogSink sink;
    // The loader reports through the log, so a sink listens while this table is read.
    engine::Log::AddSink(&sink);
    info = D2TableMgr::LoadTableByText(name, *text);
    // What was logged while the text was split into rows belongs to no single row, hence the "-".
    TakeLogged(sink, name, "-", out);
    int line = 3;
    for (const auto& [textKey, row] : info) {
        // The size before and after the call shows whether the row was added; if it did not grow,
        // its key was already taken.
        std::size_t before = table.size();
        if (std::optional<std::string> failure = D2TableMgr::LoadGenericLineBySelf(table, row, line++)) {
            out.Add(name, textKey, "-", *failure + "; the game stops reading the table here");
            // Left with break and not return, because the local sink still has to be taken out of
            // the log below.
            break;
        }
        if constexpr (std::is_same_v<K, int>) {
            if (!CellText::ParseInt(textKey)) out.Add(name, textKey, "-", "the key is not a whole number");
        }
        if (table.size() == before) out.Add(name, textKey, "-", "a row with the same key came before");
        TakeLogged(sink, name, textKey, out);
    }
    engine::Log::RemoveSink(&sink);
    if (table.empty()) out.Add(name, "-", "-", "the table has no rows");
}

// The order here only sets the order of the findings, since Load looks at no table but its own.
void LoadAll(engine::Resources& r, Tables& t, Findings& out) {
    Load(r, t.floor, t, out);
    Load(r, t.product, t, out);
    Load(r, t.units, t, out);
    Load(r, t.world, t, out);
    Load(r, t.map, t, out);
    Load(r, t.ceo, t, out);
    Load(r, t.ceoskill, t, out);
    Load(r, t.boost, t, out);
    Load(r, t.shop, t, out);
    Load(r, t.mission, t, out);
    Load(r, t.spin, t, out);
    Load(r, t.upgrade, t, out);
    Load(r, t.achievement, t, out);
    Load(r, t.tipgift, t, out);
    Load(r, t.tipguide, t, out);
    Load(r, t.tipnews, t, out);
    Load(r, t.sign, t, out);
    Load(r, t.task, t, out);
    Load(r, t.language, t, out);
}

// Floor ids by factory, in table order.
std::map<int, std::vector<int>> FloorsByFactory(const Tables& t) {
    std::map<int, std::vector<int>> out;
    for (const auto& [id, row] : t.floor) out[row->Factory].push_back(id);
    return out;
}

// `ids` holds at least one floor, because FloorsByFactory makes an entry only when it adds one;
// front() relies on that. The listing order is tested only once the set of ids is right, so a
// factory gets at most one finding here.
void CheckFactoryFloors(int factory, const std::vector<int>& ids, Findings& out) {
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    // Floors 11 to 20 pass: there are ten, 11 % 10 is 1 and each id is one above the last. Floors
    // 12 to 21 fail because 12 % 10 is 2.
    bool consecutive = sorted.size() == kFloorsPerFactory && sorted.front() % kFloorsPerFactory == 1;
    for (std::size_t i = 1; consecutive && i < sorted.size(); ++i)
        consecutive = sorted[i] == sorted[i - 1] + 1;
    if (!consecutive) {
        out.Add("floor", std::to_string(sorted.front()), "Factory",
                "factory " + std::to_string(factory) + " has " + std::to_string(ids.size()) +
                    " floors; it needs ten consecutive ids ending in 1 to 0");
    } else if (ids != sorted) {
        out.Add("floor", std::to_string(ids.front()), "FloorID",
                "the floors of factory " + std::to_string(factory) + " must be listed bottom to top");
    }
}

void CheckFloorRow(const RefFloor& f, const RowMap& raw, Findings& out) {
    const std::string row = std::to_string(f.FloorID);
    if (f.GrindRate < 1) out.Add("floor", row, "GrindRate", "must be at least 1, or upgrades cost nothing");
    // The raw cell is used because the typed number no longer shows whether the cell held a
    // readable one. An absent or empty cell is accepted; a negative number is not.
    auto cell = raw.find("UnlockTime");
    std::string_view minutes = cell == raw.end() ? std::string_view() : std::string_view(cell->second);
    if (!minutes.empty() && (!CellText::ParseInt(minutes) || f.UnlockTime < 0)) {
        out.Add("floor", row, "UnlockTime",
                "\"" + std::string(minutes) + "\" must be whole minutes, 0 or more");
    }
    if (!IsMember(f.FactoryType)) out.Add("floor", row, "FactoryType", "is no animal kind");
    if (!IsMember(f.ProductType)) out.Add("floor", row, "ProductType", "is no kind of goods");
}

void CheckFloors(const Tables& t, Findings& out) {
    const TableInfo& raw = t.raw.at("floor");
    // Walks the raw rows because the row check needs the cell texts. Keys that are no number, and
    // rows after the point where loading stopped, are skipped here, as Load has already reported
    // the cause.
    for (const auto& [textKey, cells] : raw) {
        std::optional<int> id = CellText::ParseInt(textKey);
        if (!id) continue;
        if (const auto* row = t.floor.Find(*id)) CheckFloorRow(**row, cells, out);
    }
    for (const auto& [factory, ids] : FloorsByFactory(t)) CheckFactoryFloors(factory, ids, out);
}

// Every factory of a world's range needs floors. Only the ids the floor table has are walked;
// a range past them is one finding, however large it is.
void CheckWorldRange(const RefWorld& w, const std::map<int, std::vector<int>>& factories, Findings& out) {
    const std::string row = std::to_string(w.Index);
    // Without any floors the known range is set to 1 to 0, which is empty, so a world of factories
    // 1 to 5 is reported once as a whole by the last test.
    const long long first = factories.empty() ? 1 : factories.begin()->first;
    const long long last = factories.empty() ? 0 : factories.rbegin()->first;
    auto gap = [&](long long from, long long to) {
        std::string which = from == to ? "factory " + std::to_string(from)
                                       : "factories " + std::to_string(from) + " to " + std::to_string(to);
        out.Add("world", row, "EndFactory", which + (from == to ? " has" : " have") + " no floors");
    };
    if (w.StartFactory < first) gap(w.StartFactory, std::min<long long>(w.EndFactory, first - 1));
    for (long long f = std::max<long long>(w.StartFactory, first);
         f <= std::min<long long>(w.EndFactory, last); ++f)
        if (!factories.count(static_cast<int>(f))) gap(f, f);
    // With floors for factories 1 to 8, a world from 7 to 12 has 7 and 8 looked up one by one, and
    // 9 to 12 becomes one finding. The wide type keeps last + 1 from overflowing.
    if (w.EndFactory > last) gap(std::max<long long>(w.StartFactory, last + 1), w.EndFactory);
}

void CheckWorlds(const Tables& t, Findings& out) {
    std::map<int, std::vector<int>> factories = FloorsByFactory(t);
    // The wide types let the largest int be followed by one more without overflow.
    long long expectKey = kFirstWorld;
    long long expectStart = 1;  // the game starts in factory 1
    for (const auto& [key, w] : t.world) {
        const std::string row = std::to_string(key);
        if (key != expectKey)
            out.Add("world", row, "Index",
                    "worlds must follow " + std::to_string(expectKey - 1) + " without a gap; expected " +
                        std::to_string(expectKey));
        if (w->StartFactory != expectStart)
            out.Add("world", row, "StartFactory",
                    "expected " + std::to_string(expectStart) + ", the factory after the last world's");
        if (w->EndFactory < w->StartFactory) out.Add("world", row, "EndFactory", "ends before it starts");
        CheckWorldRange(*w, factories, out);
        // The expectation starts afresh from the row just read, so one slip is not repeated for
        // the rows after it. World 100 with factories 1 to 5 makes the next row expect key 101 and
        // start 6.
        expectKey = static_cast<long long>(key) + 1;
        // The larger end is taken, so a world that ends before it starts still moves the
        // expectation past its start.
        expectStart = std::max<long long>(w->EndFactory, w->StartFactory) + 1;
    }
    // By now expectStart is one past the last world's final factory, so factories from there on
    // lie beyond the worlds.
    for (const auto& [factory, ids] : factories) {
        if (factory >= expectStart)
            out.Add("floor", std::to_string(ids.front()), "Factory",
                    "factory " + std::to_string(factory) + " belongs to no world");
    }
}

// Goes both ways: first from the factories that have floors to their map rows, then over the map
// rows themselves, including those without floors.
void CheckMaps(const Tables& t, Findings& out) {
    for (const auto& [factory, ids] : FloorsByFactory(t)) {
        const auto* map = t.map.Find(factory);
        if (!map) {
            out.Add("map", std::to_string(factory), "Index",
                    "factory " + std::to_string(factory) + " has no map row");
            continue;
        }
        // The first listed floor stands for the whole factory. The lookup cannot miss, because the
        // ids were gathered from this same table.
        const RefFloor& first = **t.floor.Find(ids.front());
        if ((*map)->FactoryType != first.FactoryType)
            out.Add("map", std::to_string(factory), "FactoryType",
                    "differs from the animal of the factory's floors");
    }
    for (const auto& [factory, m] : t.map) {
        const std::string row = std::to_string(factory);
        if (m->MapName.empty()) out.Add("map", row, "MapName", "names no factory template");
        if (!IsMember(m->FactoryType)) out.Add("map", row, "FactoryType", "is no animal kind");
    }
}

// The first loop compares the boost types with each other, using only the first row of each type;
// the second checks the values of all rows.
void CheckBoosts(const Tables& t, Findings& out) {
    std::map<float, std::string> multiples;
    for (BoostType type : EnumNameTable<BoostType>::values) {
        auto first = std::find_if(t.boost.begin(), t.boost.end(),
                                  [type](const auto& e) { return e.second->BoostType == type; });
        if (first == t.boost.end()) {
            out.Add("boost", "-", "BoostType", std::string(EnumName(type)) + " has no row");
            continue;
        }
        const std::string row = std::to_string(first->first);
        // emplace leaves an existing entry alone and returns it, so `seen` names the earlier row
        // with the same multiple.
        auto [seen, fresh] = multiples.emplace(first->second->Multiple, row);
        if (!fresh)
            out.Add("boost", row, "Multiple",
                    Num(first->second->Multiple) + " is also the multiple of row " + seen->second +
                        "; every boost type needs its own");
    }
    for (const auto& [key, b] : t.boost) {
        const std::string row = std::to_string(key);
        if (!IsMember(b->BoostType)) out.Add("boost", row, "BoostType", "is no boost type");
        if (b->Multiple <= 0) out.Add("boost", row, "Multiple", "must be above 0");
        if (b->Time <= 0) out.Add("boost", row, "Time", "must be above 0 seconds");
    }
}

// Adds up the worst case per skill channel: only negative bonuses count, each at the top CEO
// level, and a skill that two CEOs share counts twice. Two bonuses of -0.125 give -0.625 each, so
// the sum is -1.25 and the factor -0.25, which is reported.
void CheckCEOs(const Tables& t, Findings& out) {
    std::map<CEOSkillType, float> lowest;
    for (const auto& [key, c] : t.ceo) {
        const std::string row = std::to_string(key);
        if (CellText::Trim(c->Skills).empty()) out.Add("ceo", row, "Skills", "the CEO has no skill");
        for (std::string_view piece : CellText::Split(c->Skills, ',')) {
            std::optional<int> skill = CellText::ParseInt(CellText::Trim(piece));
            // A piece that is no number and a number without a skill row both end as null and
            // share one message.
            const auto* s = skill ? t.ceoskill.Find(*skill) : nullptr;
            if (!s) {
                out.Add("ceo", row, "Skills", "\"" + std::string(piece) + "\" names no skill row");
                continue;
            }
            if ((*s)->Add < 0) lowest[(*s)->CEOSkillType] += (*s)->Add * kMaxCEOLevel;
        }
    }
    for (const auto& [type, sum] : lowest) {
        if (sum <= -1.0f)
            out.Add("ceo", "-", "Skills",
                    "with every CEO at level 5 the " + std::string(EnumName(type)) + " factor is " +
                        Num(1 + sum) + "; it must stay above 0");
    }
    for (const auto& [key, s] : t.ceoskill) {
        if (!IsMember(s->CEOSkillType))
            out.Add("ceoskill", std::to_string(key), "CEOSkillType", "is no skill channel");
    }
}

// The meaning of two columns depends on the row's kinds. Value is a boost row's key for Boost and
// seconds of income for TimeWarp; Param is a task's key for Task and a price for Diamond.
void CheckShop(const Tables& t, Findings& out) {
    for (const auto& [key, s] : t.shop) {
        const std::string row = std::to_string(key);
        if (!IsMember(s->UnLockType)) out.Add("shop", row, "UnLockType", "is no unlock rule");
        if (!IsMember(s->ItemType)) out.Add("shop", row, "ItemType", "is no item kind");
        if (s->ItemType == ItemType::Boost && !t.boost.Contains(s->Value))
            out.Add("shop", row, "Value", "boost item " + std::to_string(s->Value) + " does not exist");
        if (s->ItemType == ItemType::TimeWarp && s->Value <= 0)
            out.Add("shop", row, "Value", "a time warp must give some seconds of income");
        if (s->UnLockType == UnLockType::Task && !t.task.Contains(s->Param))
            out.Add("shop", row, "Param", "task " + std::to_string(s->Param) + " does not exist");
        if (s->UnLockType == UnLockType::Diamond && s->Param <= 0)
            out.Add("shop", row, "Param", "a diamond item needs a price");
        if (s->UnLockType == UnLockType::AD)
            out.Add("shop", row, "UnLockType", "advert items can never be unlocked");
    }
}

void CheckMissions(const Tables& t, Findings& out) {
    const std::map<int, std::vector<int>> factories = FloorsByFactory(t);
    // The highest floor id, found by comparing keys since the rows need not be listed in id order.
    // An empty table gives 0, as there would be no element to read.
    const int lastFloor =
        t.floor.empty() ? 0
                        : std::max_element(t.floor.begin(), t.floor.end(), [](const auto& a, const auto& b) {
                              return a.first < b.first;
                          })->first;
    for (const auto& [key, m] : t.mission) {
        const std::string row = std::to_string(key);
        if (m->RewardValue <= 0) out.Add("mission", row, "RewardValue", "a mission must pay some diamonds");
        switch (m->MissionType) {
            case MissionType::ReachFloor:
                if (!factories.count(m->FactorId))
                    out.Add("mission", row, "FactorId",
                            "factory " + std::to_string(m->FactorId) + " does not exist");
                if (m->Condition < 1 || m->Condition > kFloorsPerFactory)
                    out.Add("mission", row, "Condition", "a factory has floors 1 to 10");
                break;
            case MissionType::ReachFloorAny:
            case MissionType::UnlockFactory: {
                // their progress is kept without a factory, so a factory here is never reached
                if (m->FactorId != 0) out.Add("mission", row, "FactorId", "must be 0 for this kind");
                // With 30 floors in 3 factories, ReachFloorAny allows 1 to 30 and UnlockFactory 1
                // to 3. Without floors `most` is 0 and any condition is reported.
                int most = m->MissionType == MissionType::UnlockFactory ? static_cast<int>(factories.size())
                                                                        : lastFloor;
                if (m->Condition < 1 || m->Condition > most)
                    out.Add("mission", row, "Condition", "must lie between 1 and " + std::to_string(most));
                break;
            }
            default:
                out.Add("mission", row, "MissionType",
                        "only UnlockFactory, ReachFloor and ReachFloorAny are scripted");
        }
    }
}

// Highest total of one research channel that a world can reach.
float ResearchTop(const Tables& t, int world, ProfitType type) {
    float sum = 0.0f;
    for (const auto& [key, u] : t.upgrade) {
        // Rows with WorldID 0 count for each world. A row is taken at its full Max, so a Profit of
        // 0.25 with Max 4 adds 1.
        if (u->ProfitType == type && (u->WorldID == 0 || u->WorldID == world))
            sum += u->Profit * static_cast<float>(u->Max);
    }
    return sum;
}

void CheckUpgradeRow(const Tables& t, int key, const RefUpgrade& u, Findings& out) {
    const std::string row = std::to_string(key);
    if (!IsMember(u.UpgradeType)) out.Add("upgrade", row, "UpgradeType", "is neither Common nor Epic");
    if (!IsMember(u.ProfitType)) out.Add("upgrade", row, "ProfitType", "is no profit channel");
    if (u.Max < 1) out.Add("upgrade", row, "Max", "must be at least 1");
    if (u.WorldID != 0 && !t.world.Contains(u.WorldID))
        out.Add("upgrade", row, "WorldID", "world " + std::to_string(u.WorldID) + " does not exist");
    if (u.WorldID == 0 && u.UpgradeType == UpgradeType::Common)
        out.Add("upgrade", row, "WorldID",
                "cash research is priced and listed by its world; use Epic for every world");
}

void CheckUpgrades(const Tables& t, Findings& out) {
    for (const auto& [key, u] : t.upgrade) CheckUpgradeRow(t, key, *u, out);
    for (const auto& [world, w] : t.world) {
        const std::string row = std::to_string(world);
        // A ResearchCost total of 1 takes off the whole price. The total comes from several rows,
        // so the finding names the world in its message and no row.
        if (ResearchTop(t, world, ProfitType::ResearchCost) >= 1.0f)
            out.Add("upgrade", "-", "Profit",
                    "research in world " + row + " can make cash research free or pay the player");
        if (kGoldTipSeconds - kGoldTipStep * ResearchTop(t, world, ProfitType::GoldProduct) <= 0.0f)
            out.Add("upgrade", "-", "Profit", "golden chests in world " + row + " would come without pause");
    }
}

void CheckAchievements(const Tables& t, Findings& out) {
    for (const auto& [key, a] : t.achievement) {
        const std::string row = std::to_string(key);
        if (!t.world.Contains(a->WorldID))
            out.Add("achievement", row, "WorldID", "world " + std::to_string(a->WorldID) + " does not exist");
        // The goal is made a whole number before the test, so a product of 0.25 becomes 0 and is
        // reported although both factors are above 0.
        if (NumberUtil::SaturatingCast<int>(a->Difficulty * static_cast<float>(a->Condition)) < 1)
            out.Add("achievement", row, "Condition",
                    "the goal (Condition times Difficulty) must be at least 1");
        if (!IsMember(a->AchievementType))
            out.Add("achievement", row, "AchievementType", "is no achievement kind");
    }
}

// Asks for the levels a floor can reach, not for the rows the table has, so a missing level shows
// and rows past the last level are not looked at.
void CheckProducts(const Tables& t, Findings& out) {
    for (int lv = 1; lv <= kMaxFloorLevel; ++lv) {
        const auto* p = t.product.Find(lv);
        if (!p) out.Add("product", std::to_string(lv), "Lv", "level " + std::to_string(lv) + " is missing");
        else if ((*p)->Speed <= 0) out.Add("product", std::to_string(lv), "Speed", "must be above 0");
    }
}

// The dearest price of the game: unlocks, the last upgrade of a fully prestiged floor, and
// the last level of every research.
std::pair<double, std::string> LargestCost(const Tables& t) {
    std::pair<double, std::string> top{0.0, "-"};
    auto consider = [&top](double cost, std::string what) {
        // Of two equal prices the first keeps its name. An infinite one stays above the finite
        // prices after it, for CheckUnits to report.
        if (!(cost <= top.first)) top = {cost, std::move(what)};
    };
    for (const auto& [id, f] : t.floor) {
        // Wide: hostile tables hold ids at the ends of int.
        std::int64_t position = (std::int64_t{id} - 1) % kFloorsPerFactory + 1;
        // Floor 1 with a GrindRate of 1 comes to 10 x 12 x 1 x 24 x 2 = 5760.
        consider(std::pow(10.0, id) * 12.0 * f->GrindRate * (kMaxFloorLevel - 1) * std::pow(2.0, position),
                 "floor " + std::to_string(id) + " upgrade");
        // The unlock price rests on the GrindRate of the floor below, so a floor without one has
        // none. For floor 2 above a rate of 1 it is 1000 x 2 x 4 = 8000. The INT_MIN test keeps id
        // - 1 from overflowing.
        if (const auto* prev = id > INT_MIN ? t.floor.Find(id - 1) : nullptr)
            consider(std::pow(10.0, id + 1.0) * 2.0 * (1.0f + 3.0f * (*prev)->GrindRate),
                     "floor " + std::to_string(id) + " unlock");
    }
    for (const auto& [key, u] : t.upgrade) {
        const auto* w = t.world.Find(u->WorldID);
        // Only Common research of an existing world is priced here; the rest is passed over.
        if (u->UpgradeType != UpgradeType::Common || !w) continue;
        // The whole part of g is a power of ten and its fraction a straight rise on top. Max 10
        // with GrindRate 0.5 gives about 4.3, hence 10000 x 1.3 = 13000 times the scaled base
        // cost.
        float g = 2.0f * (static_cast<float>(u->Max) * 0.43f * u->GrindRate);
        // Ten to the number of floors before the world's first factory: a StartFactory of 3 gives
        // 10 to the power of 20.
        double scale = std::pow(10.0, kFloorsPerFactory * (static_cast<double>((*w)->StartFactory) - 1));
        consider(std::pow(10.0, std::trunc(g)) * (scale * u->BaseCost) * (1.0f + std::fmod(g, 1.0f)),
                 "research " + std::to_string(key));
    }
    return top;
}

// Checks that the suffix keys run from 0 up to the number of rows, then that there are enough of
// them to write the dearest price.
void CheckUnits(const Tables& t, Findings& out) {
    int count = static_cast<int>(t.units.size());
    for (int key = 0; key < count; ++key) {
        const auto* u = t.units.Find(key);
        if (!u || (*u)->Part.empty())
            out.Add("units", std::to_string(key), "Part",
                    "suffix " + std::to_string(key) + " is missing; keys run from 0 without a gap");
    }
    auto [cost, what] = LargestCost(t);
    // An infinite price has to leave here, because dividing it by 1000 below would never bring it
    // under 1000.
    if (!std::isfinite(cost))
        return out.Add("units", "-", "Part", "the price of " + what + " is too large for a number");
    int divisions = 0;
    // Counts the steps of 1000 and thereby the key of the suffix needed. A cost of 2500000 takes
    // two divisions to reach 2.5, so it needs key 2 and three rows.
    for (double v = cost; v >= 1000.0; v /= 1000.0) ++divisions;
    if (divisions >= count) {
        out.Add("units", "-", "Part",
                "the largest cost, " + Num(cost) + " (" + what + "), needs " + std::to_string(divisions + 1) +
                    " rows; there are " + std::to_string(count));
    }
}

void CheckSmallTables(const Tables& t, Findings& out) {
    long long weight = 0;
    for (const auto& [key, s] : t.spin) {
        // Negative weights count as 0. The sum is kept in a wide type so that it can pass the int
        // limit and be compared with it below.
        weight += std::max(0, s->Probability);
        if (!IsMember(s->RewardType)) out.Add("spin", std::to_string(key), "RewardType", "is no reward kind");
    }
    // An empty table is left out, since Load has already reported that it has no rows.
    if (!t.spin.empty() && weight <= 0) out.Add("spin", "-", "Probability", "no segment can ever be picked");
    if (weight > INT_MAX)
        out.Add("spin", "-", "Probability", "the weights add up past 2147483647; the wheel draws no further");
    for (const auto& [key, g] : t.tipguide) {
        if (g->Time <= 0)
            out.Add("tipguide", std::to_string(key), "Time",
                    "a guide tip with no waiting time never appears");
    }
    // The expected day restarts from the row just read, so for days 1, 2, 4, 5 only day 4 is
    // reported.
    int day = 1;
    for (const auto& [key, s] : t.sign) {
        if (key != day) out.Add("sign", std::to_string(key), "Day", "expected day " + std::to_string(day));
        day = key + 1;
    }
}

}  // namespace

TableLint::TableLint(std::filesystem::path resourcesDir) : resourcesDir_(std::move(resourcesDir)) {}

std::vector<std::string> TableLint::Run() const {
    engine::Resources resources(resourcesDir_);
    Tables t;
    Findings out;
    LoadAll(resources, t, out);
    CheckFloors(t, out);
    CheckWorlds(t, out);
    CheckMaps(t, out);
    CheckBoosts(t, out);
    CheckCEOs(t, out);
    CheckShop(t, out);
    CheckMissions(t, out);
    CheckUpgrades(t, out);
    CheckAchievements(t, out);
    CheckProducts(t, out);
    CheckUnits(t, out);
    CheckSmallTables(t, out);
    std::vector<std::string> lines = out.Take();
    // LanguageLint reads the language table again in its own way and returns finished lines, so
    // they are appended after Take and do not pass through Findings.
    for (std::string& line : LanguageLint(resources).Run()) lines.push_back(std::move(line));
    return lines;
}

// Findings and the closing count go to stdout. One finding is enough for status 1, so a script can
// rely on the exit status alone.
int RunLint(const std::string& resourcesDir) {
    std::vector<std::string> findings = TableLint(resourcesDir).Run();
    for (const std::string& f : findings) std::printf("%s\n", f.c_str());
    std::printf("lint %s: %zu finding%s\n", resourcesDir.c_str(), findings.size(),
                findings.size() == 1 ? "" : "s");
    return findings.empty() ? 0 : 1;
}
