/*
 * Lets console scripts play the economy as a player would: merge animals, collect coin, move
 * between factories and worlds, and read back currency, factories and nests. Commands check the
 * same conditions the buttons depend on, answer a short refusal when one fails, and otherwise act
 * through the economy managers or by sending a UI message. Queries take the dotted text after
 * their name, peel it apart with Head, and return an empty optional when a part does not resolve.
 * Managers are fetched at the time of each call, so the handlers hold no economy state between
 * calls.
 */
#include "app/console/EconomyCommands.h"

#include <optional>
#include <string>

#include "app/console/Console.h"
#include "app/console/ConsoleFormat.h"
#include "app/host/GameHost.h"
#include "economy/AnimalMergeMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/GradeMgr.h"
#include "economy/SpawnNestInfo.h"
#include "frame/core/Send.h"
#include "refdata/tables/RefWorld.h"

namespace {

using Args = Console::Args;
using Answer = std::optional<std::string>;

// "A.B.C" split at its first dot.
std::pair<std::string, std::string> Head(const std::string& text) {
    // Only the first dot counts, so nested paths are read by calling this again on the second
    // half: "3.0.card" gives "3" and "0.card", then "0" and "card". Text without a dot comes back
    // whole with an empty second half.
    auto dot = text.find('.');
    if (dot == std::string::npos) return {text, ""};
    return {text.substr(0, dot), text.substr(dot + 1)};
}

// Resolves the ID part of a query against the factory dictionary. Text that is no integer and an
// ID that is not in the dictionary both give null, so callers need a single check. The dictionary
// keeps ownership; the pointer is only borrowed.
FactoryInfo* Factory(const std::string& id) {
    auto n = ConsoleFormat::ParseInt(id);
    if (!n) return nullptr;
    const auto* factory = FactoryMgr::Instance().FactoryDic().Find(*n);
    return factory ? factory->get() : nullptr;
}

// One side of a drag in the current factory: a built floor or a nest.
struct Slot {
    // Card ID read when the slot was parsed; 0 means that no animal sits there. It is a copy and
    // does not follow later writes.
    int card = 0;
    bool isNest = false;
    // Puts a card into the slot. It holds a raw pointer to the floor or nest, so a Slot must not
    // be kept beyond the life of the factory it came from; Merge uses it within one call.
    AnimalMergeMgr::SlotWriter write;
    // Address of the floor or nest, only compared and never dereferenced. Two slots holding equal
    // cards still differ here.
    const void* identity = nullptr;
};

// Turns "floor:ID" or "nest:INDEX" into a Slot: "nest:2" splits at the colon into the kind "nest"
// and the number 2. A missing colon, a bad number, an unknown kind and a slot that does not exist
// all give an empty optional, which Merge reports with one message.
std::optional<Slot> ParseSlot(FactoryInfo& factory, const std::string& text) {
    auto colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    std::string kind = text.substr(0, colon);
    auto n = ConsoleFormat::ParseInt(std::string_view(text).substr(colon + 1));
    if (!n) return std::nullopt;
    if (kind == "floor") {
        FloorInfo* floor = factory.GetFloorInfoFromID(*n);
        // A floor takes part in a merge only once it is unlocked; one still waiting or counting
        // down is treated as no slot at all.
        if (!floor || floor->State != FloorState::Unlock) return std::nullopt;
        // The writer signature has a bool that is of no use here, so the lambda leaves it unnamed
        // and just stores the card.
        return Slot{floor->CardID(), false, [floor](int card, bool) { floor->SetCardID(card); }, floor};
    }
    if (kind == "nest") {
        SpawnNestInfo* nest = factory.GetSpawnNestInfo(*n);
        if (!nest) return std::nullopt;
        return Slot{nest->CardID(), true, [nest](int card, bool) { nest->SetCardID(card); }, nest};
    }
    return std::nullopt;
}

// What the drop would do: nothing without an animal, on the same slot or on an empty nest.
std::string Merge(const Args& args) {
    if (args.size() != 2) return "error: usage: merge floor:ID|nest:INDEX floor:ID|nest:INDEX";
    FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    if (!factory) return "error: no current factory";
    auto from = ParseSlot(*factory, args[0]);
    auto to = ParseSlot(*factory, args[1]);
    // Both sides must resolve before either is dereferenced below.
    if (!from || !to) return "error: no such slot (a built floor or a nest of the current factory)";
    if (from->card == 0) return "no animal";
    // Compared by address because equal cards on two different slots are a valid drop, while
    // dropping an animal on its own slot must not reach the merge.
    if (from->identity == to->identity) return "same slot";
    // An empty floor is a valid target and passes through with card 0; only an empty nest is
    // refused.
    if (to->isNest && to->card == 0) return "empty nest";
    // The manager gets both cards as they stood before the drop, plus a writer for each side, and
    // decides itself what to store where.
    AnimalMergeMgr::Instance().MergeAnimal(from->card, to->card, from->write, to->write);
    return "ok";
}

// The collect button of the main panel.
std::string Collect() {
    // The collect message goes out before the coin is taken and the change message after it, so
    // listeners to the second one see the new balance.
    Send::SendMsg(SendType::FactoryCoinCollect);
    FactoryMgr& mgr = FactoryMgr::Instance();
    FactoryInfo* factory = mgr.GetCurrentFactory();
    // With no coin or no current factory nothing is collected, yet both messages are still sent
    // and the answer is still "ok".
    if (factory && factory->Coin() > 0) factory->CollectCoin();
    Send::SendMsg(SendType::FactoryCoinChange, mgr.CurFactoryID());
    return "ok";
}

// The arrow buttons: the factory view slides (or leaves the portal) as when they are tapped.
std::string Move(bool isNext) {
    FactoryMgr& mgr = FactoryMgr::Instance();
    // Inside the portal the neighbour check is skipped, since an arrow then leaves the portal.
    // Elsewhere a neighbour ID of 0 means there is no factory on that side.
    if (!mgr.InPortal && mgr.GetNextFactoryID(isNext) == 0)
        return isNext ? "no next factory" : "no previous factory";
    // The move itself is done by whoever handles the message; "ok" says only that it was sent.
    Send::SendMsg(isNext ? SendType::NextFactory : SendType::PreFactory);
    return "ok";
}

// The portal window's enter button: locked until every factory of the world is complete.
std::string EnterWorld() {
    FactoryMgr& mgr = FactoryMgr::Instance();
    if (!mgr.IsCanPortal()) return "no next world";
    int count = mgr.GetPointCount();
    // Stops at the first incomplete factory. With five factories and index 3 unfinished, the
    // answer names the full count, 5, not the number still missing.
    for (int i = 0; i < count; ++i)
        if (!mgr.IsFactoryInfoComplete(i))
            return "COMPLETE " + std::to_string(count) + " FACTORIES TO ENTER NEW FARM!";
    // The portal window is told to hide before the world changes, while the old world is still the
    // current one.
    Send::SendMsg(SendType::HidePortal);
    mgr.EnterNextWorld();
    return "ok";
}

// Feeds progress to the current factory one unit at a time, so N passes through the same step N
// times instead of being added as a lump. N may be 0, which changes nothing and answers "ok";
// negative or unreadable values get the usage text.
std::string SpawnProgress(const Args& args) {
    auto n = args.size() == 1 ? ConsoleFormat::ParseInt(args[0]) : std::nullopt;
    if (!n || *n < 0) return "error: usage: spawn-progress N";
    FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    if (!factory) return "error: no current factory";
    for (int i = 0; i < *n; ++i) factory->AddSpawnProgress();
    return "ok";
}

// Without further text this answers the current factory's ID; with "ID.coin" it reads that
// factory, which need not be the current one. An unknown factory or field gives no answer.
Answer FactoryQuery(const std::string& rest) {
    if (rest.empty()) return std::to_string(FactoryMgr::Instance().CurFactoryID());
    auto [id, field] = Head(rest);
    const FactoryInfo* factory = Factory(id);
    if (!factory) return std::nullopt;
    if (field == "coin") return ConsoleFormat::Number(factory->Coin());
    if (field == "income") return ConsoleFormat::Number(factory->FloorsPerSecondIncome);
    if (field == "newanimal") return std::to_string(factory->NewAnimalID());
    return std::nullopt;
}

// Splits the path twice, so "3.0.progress" reads factory 3, nest index 0, field "progress". The
// factory and the index are both checked before the nest lookup, and a null nest ends the query.
Answer NestQuery(const std::string& rest) {
    auto [id, more] = Head(rest);
    auto [index, field] = Head(more);
    const FactoryInfo* factory = Factory(id);
    auto i = ConsoleFormat::ParseInt(index);
    const SpawnNestInfo* nest = factory && i ? factory->GetSpawnNestInfo(*i) : nullptr;
    if (!nest) return std::nullopt;
    if (field == "card") return std::to_string(nest->CardID());
    if (field == "progress") return ConsoleFormat::Number(nest->GetProgress());
    return std::nullopt;
}

// A query that answers only its bare name.
template <typename F>
Console::Query Plain(F read) {
    // The reader is copied into the returned closure, which therefore stays valid after Plain
    // returns. Trailing text, as in "gold.x", gives no answer instead of being ignored.
    return [read](const std::string& rest) -> Answer {
        if (!rest.empty()) return std::nullopt;
        return read();
    };
}

}  // namespace

// Binds the handlers above to their console names. The host parameter is left unnamed because the
// handlers reach the game through the manager singletons; it stays in the signature so that
// RegisterGameCommands can call this like the other areas.
void EconomyCommands::Register(Console& console, GameHost&) {
    console.AddCommand("collect", "", "collect the current factory's coin into cash",
                       [](const Args&) { return Collect(); });
    console.AddCommand("next", "", "move to the next factory", [](const Args&) { return Move(true); });
    console.AddCommand("prev", "", "move to the previous factory", [](const Args&) { return Move(false); });
    console.AddCommand("enter-world", "", "go through the portal into the next world",
                       [](const Args&) { return EnterWorld(); });
    console.AddCommand("merge", "SLOT SLOT", "drop an animal on another slot (floor:ID or nest:INDEX)",
                       [](const Args& a) { return Merge(a); });
    console.AddCommand("spawn-progress", "N", "feed N finished goods to the current factory's nests",
                       [](const Args& a) { return SpawnProgress(a); });
    console.AddQuery("gold", "", "cash",
                     Plain([] { return ConsoleFormat::Number(CurrencyMgr::Instance().Gold()); }));
    console.AddQuery("diamond", "", "diamonds",
                     Plain([] { return ConsoleFormat::Number(CurrencyMgr::Instance().Diamond()); }));
    console.AddQuery("grade", "", "the player's grade",
                     Plain([] { return std::to_string(GradeMgr::Instance().CurGrade()); }));
    console.AddQuery("world", "", "the current world id",
                     Plain([] { return std::to_string(FactoryMgr::Instance().CurWorldID()); }));
    console.AddQuery("income", "", "income a second of every factory together", Plain([] {
                         return ConsoleFormat::Number(FactoryMgr::Instance().FactorysPerSecondIncome);
                     }));
    console.AddQuery("factory", "[.ID.coin|income|newanimal]",
                     "the current factory id, or one factory's readings", FactoryQuery);
    console.AddQuery("nest", ".FACTORY.INDEX.card|progress", "a spawn nest's animal card and hatch progress",
                     NestQuery);
}
