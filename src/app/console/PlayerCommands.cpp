/*
 * Gives the console the player's side of the game: settings, language, statistics, the clipboard,
 * and what is seen and heard. Changes go through the settings and language managers, after the
 * typed word has been turned into a checked value. The readings work at two levels: "setting"
 * reports what is stored, while "audio", "text" and "shown" report what the sound manager and the
 * live UI controls hold. A script can thus change a setting and then check its effect. Services
 * that may be absent are tested before use and end in an error or no answer.
 */
#include "app/console/PlayerCommands.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/console/Console.h"
#include "app/console/ConsoleFormat.h"
#include "frame/text/NotationText.h"
#include "frame/save/SettingsMgr.h"
#include "frame/present/SoundMgr.h"
#include "platform/core/IClipboard.h"
#include "platform/core/Services.h"
#include "platform/core/ShownText.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Text.h"
#include "progression/stats/StatsMgr.h"
#include "refdata/tables/LanguageMgr.h"
#include "refdata/tables/RefLanguage.h"
#include "ui/framework/UiControlPath.h"

namespace {

using Args = Console::Args;

// Accepts three spellings for each state, in lower case only. Anything else is an empty optional
// and not "off", so a typo cannot switch a setting.
std::optional<bool> OnOff(const std::string& text) {
    if (text == "on" || text == "1" || text == "true") return true;
    if (text == "off" || text == "0" || text == "false") return false;
    return std::nullopt;
}

// Both ends are allowed: "0" and "1" pass, "1.5" and "-0.1" are refused and not clamped. The range
// is tested before narrowing to float.
std::optional<float> Volume(const std::string& text) {
    auto value = ConsoleFormat::ParseNumber(text);
    if (!value || *value < 0 || *value > 1) return std::nullopt;
    return static_cast<float>(*value);
}

// The setter is passed as a member pointer, so the parsing and the error text are written once for
// the on/off settings. Nothing is written unless the word was understood.
std::string SetSwitch(const std::string& value, void (SettingsMgr::*setter)(bool)) {
    auto on = OnOff(value);
    if (!on) return "error: expected on or off, got " + value;
    (SettingsMgr::Instance().*setter)(*on);
    return "ok";
}

// The counterpart of SetSwitch for volumes, with the same rule: a value outside the range leaves
// the setting as it was.
std::string SetVolume(const std::string& value, void (SettingsMgr::*setter)(float)) {
    auto volume = Volume(value);
    if (!volume) return "error: expected a volume from 0 to 1, got " + value;
    (SettingsMgr::Instance().*setter)(*volume);
    return "ok";
}

// The shipped language codes, English first, on one line.
std::string Languages() {
    std::string line;
    // The separator is added only when the line already has text, so there is no leading space.
    // The order is the one ShippedCodes returns.
    for (const std::string& code : RefLanguage::ShippedCodes()) line += (line.empty() ? "" : " ") + code;
    return line;
}

// Finds the setting by name and passes the value to the helper for its type. Value errors come
// from the helpers; a name that matches no branch falls through to the last line. A new setting
// needs a branch here and one in GetSetting to be readable as well.
std::string Setting(const Args& args) {
    if (args.size() != 2)
        return "error: usage: setting "
               "music|sound|musicvolume|soundvolume|vibration|notation|analytics|language VALUE";
    const std::string& name = args[0];
    const std::string& value = args[1];
    if (name == "music") return SetSwitch(value, &SettingsMgr::SetOpenMusic);
    if (name == "vibration") return SetSwitch(value, &SettingsMgr::SetOpenVirate);
    if (name == "analytics") return SetSwitch(value, &SettingsMgr::SetAnalyticsOn);
    if (name == "musicvolume") return SetVolume(value, &SettingsMgr::SetMusicVolume);
    if (name == "soundvolume") return SetVolume(value, &SettingsMgr::SetSoundVolume);
    if (name == "notation") {
        // Parsed before it is stored, so an unknown notation name leaves the current one in force.
        auto notation = NotationText::Parse(value);
        if (!notation) return "error: expected suffix, scientific, engineering or letters, got " + value;
        SettingsMgr::Instance().SetNotation(*notation);
        return "ok";
    }
    if (name == "language") {
        // Choosing the language already in use is answered here, so Choose is not called for a
        // change that is none.
        if (value == LanguageMgr::Instance().Code()) return "already " + value;
        // Choose decides whether the code is valid; on refusal the answer lists the shipped codes,
        // so the user can correct the value.
        if (!LanguageMgr::Instance().Choose(value))
            return "error: expected one of " + Languages() + ", got " + value;
        return "ok";
    }
    return "error: unknown setting " + name;
}

// Reads a setting back in words that the setting command accepts: switches as "on" or "off",
// notation by name, language by code. Unknown names give no answer.
std::optional<std::string> GetSetting(const std::string& name) {
    const SettingsMgr& s = SettingsMgr::Instance();
    auto word = [](bool on) { return std::string(on ? "on" : "off"); };
    if (name == "music") return word(s.OpenMusic());
    if (name == "vibration") return word(s.OpenVirate());
    if (name == "analytics") return word(s.AnalyticsOn());
    if (name == "musicvolume") return ConsoleFormat::Number(s.MusicVolume());
    if (name == "soundvolume") return ConsoleFormat::Number(s.SoundVolume());
    if (name == "notation") return std::string(NotationText::Name(s.Notation()));
    if (name == "language") return LanguageMgr::Instance().Code();
    return std::nullopt;
}

// "cashEarned" or "cashEarned.101"; "income" is the figure of the moment.
std::optional<std::string> GetStat(const std::string& rest) {
    // Handled before the name is parsed as a StatKind, because this figure comes from its own call
    // and takes no world.
    if (rest == "income") return ConsoleFormat::Number(StatsMgr::Instance().CurrentIncome());
    std::string name = rest;
    // Stays 0 when no world is given, which asks for the figure over the whole game. An explicit
    // ".0" is refused below, so 0 cannot be typed as a world.
    int world = 0;
    if (auto dot = rest.find('.'); dot != std::string::npos) {
        name = rest.substr(0, dot);
        auto id = ConsoleFormat::ParseNumber(rest.substr(dot + 1));
        // The bound of 1e9 is tested before the cast, so the value fits an int when it is
        // converted. The last comparison refuses fractions: "cashEarned.1.5" gives 1.5, which is
        // not equal to 1, while "cashEarned.101" passes.
        if (!id || *id < 1 || *id > 1e9 || *id != static_cast<int>(*id)) return std::nullopt;
        world = static_cast<int>(*id);
    }
    auto kind = TryParseEnum<StatKind>(name);
    if (!kind || EnumName(*kind) != name) return std::nullopt;  // names only, not numbers
    return ConsoleFormat::Number(StatsMgr::Instance().Get(*kind, world));
}

// What another app put on the device's clipboard, as a player copies an exported save.
std::string SetClipboard(const Args& args) {
    engine::IClipboard* clipboard = engine::Services::Get().clipboard;
    if (!clipboard) return "error: no clipboard";
    std::string text;
    // The console has already split the text into arguments, so they are joined again with single
    // spaces: "a" and "b" become "a b". No arguments give an empty text.
    for (const std::string& a : args) text += (text.empty() ? "" : " ") + a;
    // The clipboard itself may turn the text down, so its result is passed on instead of assuming
    // success.
    return clipboard->SetText(text) ? "ok" : "error: the clipboard refused the text";
}

// Takes no further path: "clipboard.x" gives no answer, and neither does a missing clipboard
// service. An empty string is thus a real reading, different from no answer.
std::optional<std::string> GetClipboard(const std::string& rest) {
    engine::IClipboard* clipboard = engine::Services::Get().clipboard;
    if (!rest.empty() || !clipboard) return std::nullopt;
    return clipboard->GetText();
}

// "text.MainWindow/Root/..." reads a control's text, so expect can check what the player sees.
std::optional<std::string> GetText(const std::string& path) {
    // The path may lead nowhere, or to a control without a Text component; both leave the pointer
    // null and give no answer, which a script can tell apart from a control whose text is empty.
    engine::GameObject* control = UiControlPath::Resolve(path);
    const auto* text = control ? control->GetComponent<engine::Text>() : nullptr;
    if (!text) return std::nullopt;
    // The stored string goes through ShownText first, so the answer is the displayed form and not
    // the raw field.
    return engine::ShownText::Of(text->text);
}

// What the music and sound players play at: the settings as the ear hears them; "piece": the
// music playing, or "none"; "playing": the sounds started within the last second,
// comma-separated, or "none"; "playing.NAME": whether NAME is among them.
std::optional<std::string> GetAudio(const std::string& name) {
    // Tested first so that a program without a sound manager gets no answer for any audio reading.
    if (!SoundMgr::Exists()) return std::nullopt;
    // One list serves both "playing" forms below, so they follow the same rule for what counts as
    // just started.
    std::vector<std::string> playing = SoundMgr::Instance().Playing();
    if (name == "playing") {
        std::string names;
        for (const std::string& n : playing) names += (names.empty() ? "" : ",") + n;
        return names.empty() ? "none" : names;
    }
    if (name.starts_with("playing.")) {
        // The prefix "playing." is 8 characters long, so "playing.click" searches for "click". The
        // match is exact, and a name that was never heard of answers "false" instead of giving no
        // answer.
        bool started = std::find(playing.begin(), playing.end(), name.substr(8)) != playing.end();
        return std::string(started ? "true" : "false");
    }
    if (name == "piece")
        return SoundMgr::Instance().MusicName().empty() ? "none" : SoundMgr::Instance().MusicName();
    // Asked of the sound manager and not of SettingsMgr, so this can differ from the stored
    // volume, for example when music is switched off.
    if (name == "music") return ConsoleFormat::Number(SoundMgr::Instance().MusicVolume());
    if (name == "sound") return ConsoleFormat::Number(SoundMgr::Instance().SoundVolume());
    return std::nullopt;
}

// "shown.WINDOW/PATH": whether the control is active with all its parents.
std::optional<std::string> GetShown(const std::string& path) {
    // A path that resolves to nothing gives no answer, while a control that exists but is hidden
    // gives "false"; scripts can rely on the difference. A control that is active itself still
    // reads "false" when a parent is inactive.
    engine::GameObject* control = UiControlPath::Resolve(path);
    if (!control) return std::nullopt;
    return std::string(control->ActiveInHierarchy() ? "true" : "false");
}

}  // namespace

// Some names, such as "setting" and "clipboard", are registered both as a command that writes and
// as a query that reads. The lambdas capture nothing, so they do not depend on the life of any
// object here.
void PlayerCommands::Register(Console& console, GameHost&) {
    console.AddCommand(
        "setting",
        "music|vibration|analytics on|off, musicvolume|soundvolume 0..1, notation NAME, language CODE",
        "changes one of the player's settings at once", [](const Args& a) { return Setting(a); });
    console.AddQuery("setting", ".NAME",
                     "a setting: music, vibration, analytics, musicvolume, soundvolume, notation, language",
                     [](const std::string& rest) { return GetSetting(rest); });
    console.AddCommand("languages", "", "the codes of the languages the game ships, on one line",
                       [](const Args& a) { return a.empty() ? Languages() : "error: usage: languages"; });
    console.AddQuery(
        "stats", ".NAME[.WORLD]",
        "a statistic (playTime, cashEarned, goodsMade, animalsHatched, income, bestIncome, ...), "
        "over the game or for one world",
        [](const std::string& rest) { return GetStat(rest); });
    console.AddCommand("clipboard", "TEXT", "put a text on the clipboard, as another app would",
                       [](const Args& a) { return SetClipboard(a); });
    console.AddQuery("clipboard", "", "the text on the clipboard",
                     [](const std::string& rest) { return GetClipboard(rest); });
    console.AddQuery("text", ".WINDOW/PATH", "the text of a control",
                     [](const std::string& rest) { return GetText(rest); });
    console.AddQuery("audio", ".music|sound|piece|playing[.NAME]",
                     "the music or sound level the players get from the settings (0 when switched off); "
                     "piece: the music playing, or none; "
                     "playing: the sounds started in the last second, or whether NAME is one of them",
                     [](const std::string& rest) { return GetAudio(rest); });
    console.AddQuery("shown", ".WINDOW/PATH", "whether a control is active, with all its parents",
                     [](const std::string& rest) { return GetShown(rest); });
}
