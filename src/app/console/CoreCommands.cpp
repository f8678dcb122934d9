/*
 * Gives the console control over time, the app's life cycle, the save, the log and windows, plus a
 * few basic readings. Register ties each name to a small function that checks its words first and
 * only then touches the host or a manager, so a refused command changes nothing. It also tells the
 * console when the game counts as started and which readings may be asked before that. The
 * registered functions keep references to the host and the console, so both must outlive their
 * use.
 */
#include "app/console/CoreCommands.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "app/console/Console.h"
#include "app/console/ConsoleFormat.h"
#include "app/host/GameHost.h"
#include "frame/launch/BattleMgr.h"
#include "frame/launch/GameStateMgr.h"
#include "frame/launch/Launch.h"
#include "frame/save/StoredValue.h"
#include "frame/text/ToolMgr.h"
#include "platform/scene/Scene.h"
#include "ui/framework/WindowMgr.h"

namespace {

using Args = Console::Args;

// A fixed text, so a script can check that a key is absent with `expect store.KEY == (unset)`.
constexpr const char* kUnset = "(unset)";

// A finite number; "nan" and "inf" are no answer to any question the console asks.
std::optional<double> Number(const Args& args, std::size_t i) {
    // A missing word and an unreadable one both give nullopt, so callers with an optional argument
    // must check the count themselves.
    auto n = i < args.size() ? ConsoleFormat::ParseNumber(args[i]) : std::nullopt;
    return n && std::isfinite(*n) ? n : std::nullopt;
}

// What one `advance` may cost: every frame, and every simulated second (production, at any
// frame rate), each about a frame's work. 1200000 is 10000 seconds at 60 frames a second,
// a few seconds of real time on a late game.
constexpr double kSecondWork = 60;
// The limit tightens as the frame rate rises: at 1000 frames a second it allows about 1132
// seconds, since 1200000 / (1000 + 60) is roughly 1132.
constexpr double kMaxAdvanceWork = 1.2e6;
constexpr double kMaxFps = 1000;
constexpr double kDefaultFps = 60;

// The fallback applies only when the word is absent; a word other than "true" or "1" reads as
// false.
bool Flag(const Args& args, std::size_t i, bool fallback) {
    if (i >= args.size()) return fallback;
    return args[i] == "true" || args[i] == "1";
}

// A typed store answers only with the type a key was written with; try each in turn. A key
// never written is a fair question with an answer of its own, like "(none)" for no windows.
std::optional<std::string> StoreValue(engine::ISettingsStore& store, const std::string& key) {
    if (key.empty()) return std::nullopt;
    if (!store.HasKey(key)) return std::string(kUnset);
    // A marker that the store hands back when the key does not hold a string.
    const std::string none = "\x01";
    std::string text = store.GetString(key, none);
    if (text != none) return text;
    int i = store.GetInt(key, INT_MIN);
    // One default cannot tell a stored INT_MIN from a key of another type, so a second read with
    // INT_MAX settles it: a stored INT_MIN comes back both times, while a key of another type
    // gives INT_MAX the second time.
    if (i != INT_MIN || store.GetInt(key, INT_MAX) == INT_MIN) return std::to_string(i);
    return ConsoleFormat::Number(store.GetFloat(key, 0));
}

std::string Advance(GameHost& host, const Args& args) {
    auto seconds = Number(args, 0);
    // Zero stands for the default frame rate, whether it is typed or the word is left out. A
    // second word that is not a number stays nullopt and is refused.
    auto fps = args.size() > 1 ? Number(args, 1) : std::optional<double>(0);
    if (!seconds || *seconds < 0 || !fps || *fps < 0) return "error: usage: advance SECONDS [FPS]";
    if (*fps > kMaxFps) return "error: advance runs at most 1000 frames a second";
    // A rate of zero is costed as 60 frames a second, so `advance 10000` costs 10000 x (60 + 60) =
    // 1200000 and just passes.
    if (*seconds * ((*fps > 0 ? *fps : kDefaultFps) + kSecondWork) > kMaxAdvanceWork)
        return "error: advance takes at most SECONDS x (FPS + 60) = 1200000 at once "
               "(10000 seconds at 60 frames a second); split it into shorter steps";
    host.Advance(*seconds, *fps);
    return "ok";
}

std::string Clock(GameHost& host, const Args& args) {
    // The sign is required, so a bare number is not mistaken for an absolute time.
    if (args.size() != 1 || (args[0][0] != '+' && args[0][0] != '-')) return "error: usage: clock +SECONDS";
    // ParseNumber accepts a minus but no plus, so only the plus is cut off: "+60" is read as "60"
    // and "-60" as it stands.
    auto seconds = ConsoleFormat::ParseNumber(args[0].substr(args[0][0] == '+' ? 1 : 0));
    if (!seconds || !std::isfinite(*seconds)) return "error: usage: clock +SECONDS";
    // The resulting time is worked out in seconds and checked before the move, which also bounds
    // the value that is rounded to an integer below.
    double target = static_cast<double>(host.Platform().wallClock.NowMillis()) / 1000 + *seconds;
    if (target < 0 || target > static_cast<double>(StoredValue::kMaxStamp))
        return "error: the clock must stay between 1970 and the year 9999";
    // The clock moves in whole milliseconds, so "+0.5" moves it by 500.
    host.Platform().wallClock.Move(static_cast<std::int64_t>(std::llround(*seconds * 1000)));
    return "ok";
}

std::string StoreSet(GameHost& host, const Args& args) {
    if (args.size() < 3) return "error: usage: store-set KEY int|float|string VALUE";
    engine::ISettingsStore& store = *host.Platform().store;
    std::string value = args[2];
    // Words are joined with single spaces, so a string value may contain spaces but not a run of
    // them.
    for (std::size_t i = 3; i < args.size(); ++i) value += " " + args[i];
    auto number = ConsoleFormat::ParseNumber(value);
    // Tested before the number types, so a value such as "123" is stored as text when the type
    // says string.
    if (args[1] == "string") {
        // The type word decides which setter is used, and StoreValue later finds the value only
        // through the getter of that same type.
        store.SetString(args[0], value);
    } else if (args[1] == "int" && number && *number == std::floor(*number) && *number >= INT_MIN &&
               *number <= INT_MAX) {
        store.SetInt(args[0], static_cast<int>(*number));
    } else if (args[1] == "float" && number) {
        store.SetFloat(args[0], static_cast<float>(*number));
    } else {
        return "error: usage: store-set KEY int|float|string VALUE";
    }
    return "ok";
}

std::string Log(Console& console, GameHost& host, const Args& args) {
    auto count = args.empty() ? std::optional<double>(10) : Number(args, 0);
    // Counts below 1 are refused, and a fraction is cut off further down: 2.7 prints two lines.
    if (!count || *count < 1) return "error: usage: log [N]";
    *count = std::min(*count, 1e6);
    std::vector<std::string> lines;
    for (const auto& l : host.Platform().logRing.Last(static_cast<std::size_t>(*count)))
        lines.push_back(std::string("[") + engine::LogLevelName(l.level) + "] " + l.text);
    if (lines.empty()) return "(no log lines)";
    // The log lines travel as extra lines and the answer is empty, so Execute prints them without
    // a blank line at the end.
    console.SetExtraLines(std::move(lines));
    return "";
}

std::string Fmt(const Args& args) {
    auto n = Number(args, 1);
    // Number checks the argument count, so a format name without a number ends here too, before
    // args[0] is read.
    if (args.empty() || !n) return "error: usage: fmt acnum|acnumround|time NUMBER ...";
    if (args[0] == "acnum") {
        // The unit count is the fourth word, so the flag must be given in order to set it: `fmt
        // acnum 1500 false 2`. It defaults to 3 and loses any fraction in the cast.
        auto units = args.size() > 3 ? Number(args, 3) : std::optional<double>(3);
        if (!units || *units < 0 || *units > 100) return "error: bad unit count";
        return ToolMgr::Instance().ACNum(*n, Flag(args, 2, false), static_cast<int>(*units));
    }
    if (args[0] == "acnumround") return ToolMgr::Instance().ACNumToRound(*n);
    // The flag defaults to true here but to false for acnum.
    if (args[0] == "time") return ToolMgr::GetTimeDesc(static_cast<float>(*n), Flag(args, 2, true));
    return "error: unknown format " + args[0];
}

}  // namespace

void CoreCommands::Register(Console& console, GameHost& host) {
    console.AddCommand("advance", "SECONDS [FPS]",
                       "run SECONDS of game time (FPS frames a second, default 60)",
                       [&host](const Args& a) { return Advance(host, a); });
    console.AddCommand("clock", "+SECONDS|-SECONDS", "move the wall clock, as time away or a clock set back",
                       [&host](const Args& a) { return Clock(host, a); });
    console.AddCommand("focus", "0|1", "the app loses (0) or regains (1) the focus", [&host](const Args& a) {
        if (a.size() != 1 || (a[0] != "0" && a[0] != "1")) return std::string("error: usage: focus 0|1");
        host.Platform().lifecycle.NotifyFocus(a[0] == "1");
        return std::string("ok");
    });
    console.AddCommand("quit", "", "quit as the player does, then stop reading commands",
                       [&host, &console](const Args&) {
                           // The game is told first. The request only stops Run from reading on,
                           // so this command's hook and its "ok" still go through.
                           host.Platform().lifecycle.NotifyQuit();
                           console.RequestQuit();
                           return std::string("ok");
                       });
    console.AddCommand("restart", "", "start the process afresh on the same save", [&host](const Args&) {
        host.Restart();
        return std::string("ok");
    });
    // The managers keep what they read at start-up and write it back as they play; a restart
    // makes them read the save again, as a loaded save does.
    console.AddCommand("store-set", "KEY int|float|string VALUE",
                       "write one value straight into the save, typed as the game reads it (amounts are "
                       "strings); the running game keeps what it read, so restart next",
                       [&host](const Args& a) { return StoreSet(host, a); });
    console.AddCommand("log", "[N]", "print the newest N log lines (default 10), newest last",
                       [&host, &console](const Args& a) { return Log(console, host, a); });
    console.AddCommand("open", "NAME", "open the window NAME (template ui/Win_NAME)", [](const Args& a) {
        if (a.size() != 1) return std::string("error: usage: open NAME");
        // The window is looked up before it is opened, so an unknown name is answered with an
        // error and not with "ok".
        if (!WindowMgr::Instance().GetWindow(a[0])) return "error: no window " + a[0];
        WindowMgr::Instance().OpenWindow(a[0]);
        return std::string("ok");
    });
    console.AddCommand("close", "NAME", "close the window NAME", [](const Args& a) {
        if (a.size() != 1) return std::string("error: usage: close NAME");
        if (!WindowMgr::Instance().GetWindow(a[0])) return "error: no window " + a[0];
        WindowMgr::Instance().CloseWindow(a[0]);
        return std::string("ok");
    });
    console.AddCommand("fmt", "acnum|acnumround|time NUMBER [FLAG] [UNITS]",
                       "print a number as the game writes it", [](const Args& a) { return Fmt(a); });
    // Reading the answer does not replace it, so several expects in a row can check the same one.
    console.AddQuery("answer", "", "what the last command answered (ok, a refusal or an error)",
                     [&console](const std::string& rest) -> std::optional<std::string> {
                         if (!rest.empty()) return std::nullopt;
                         return console.LastAnswer();
                     });
    // Keys may contain dots: Get shortens "store.a.b" until only "store" is left and passes "a.b"
    // on whole, provided no longer prefix answers first.
    console.AddQuery("store", ".KEY", "one value of the save, as stored",
                     [&host](const std::string& key) { return StoreValue(*host.Platform().store, key); });
    // Until the managers are initialised they hold their defaults, not the save's values.
    console.StartedWhen(
        [] { return Launch::Exists() && Launch::Instance().init; },
        {"state", "resources", "store", "windows", "shown", "text", "clipboard", "save", "audio"});
    // The two names are joined by one space, which matches how `expect` joins the words of its
    // value.
    console.AddQuery("state", "", "the game state and the battle state",
                     [](const std::string& rest) -> std::optional<std::string> {
                         if (!rest.empty()) return std::nullopt;
                         return std::string(GameStateName(GameStateMgr::Instance().curState)) + " " +
                                BattleStateName(BattleMgr::Instance().state);
                     });
    console.AddQuery("scene", ".objects", "objects in the scene, pooled ones too",
                     [&host](const std::string& rest) -> std::optional<std::string> {
                         if (rest != "objects") return std::nullopt;
                         return std::to_string(host.Platform().scene->ObjectCount());
                     });
    console.AddQuery("resources", "", "the content folder in use",
                     [&host](const std::string& rest) -> std::optional<std::string> {
                         if (!rest.empty()) return std::nullopt;
                         return host.Platform().resources.Root().string();
                     });
}
