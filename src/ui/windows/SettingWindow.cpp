/*
 * Lets the player change sound, display, language and privacy settings, and hosts the credits and
 * save tools. Most taps follow one path: read the current value from its manager, store the new
 * one, then call Refresh, which redraws the controls from the managers. The window keeps no copy
 * of the settings, so what it shows is what is stored. The save tools look after their own buttons
 * but are started and stopped with this window's listeners.
 */
#include "ui/windows/SettingWindow.h"

#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "frame/text/NotationText.h"
#include "frame/save/SettingsMgr.h"
#include "frame/present/SoundMgr.h"
#include "frame/text/ToolMgr.h"
#include "frame/present/Util.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/Text.h"
#include "refdata/tables/LanguageMgr.h"
#include "ui/framework/WindowMgr.h"

namespace {

constexpr const char* kCredits =
    "Barnstack\n"
    "A farm that grows ten floors high.\n\n"
    "Made with SDL2, SDL2_image, SDL2_ttf and SDL2_mixer, Bullet Physics, SQLite, nlohmann/json, "
    "glm, zlib and Boost.\n\n"
    "Text in DejaVu Sans and Noto Sans CJK.\n\n"
    "Art and sounds are drawn and synthesised by the game's own tools.\n\n"
    "Thank you for playing!";

// Not a key of the language table, so it reads the same in every language.
constexpr const char* kLanguageInEnglish = "(Language)";

// A sample that reads differently in every notation.
constexpr double kSample = 1.234e16;
// Counts the notations from the enum, which works while Letters is the last value and the values
// run from 0 without gaps.
constexpr int kNotations = static_cast<int>(NumberNotation::Letters) + 1;

// The braces fill the struct by position, so this order has to match its fields; swapping the two
// buttons would compile and reverse the taps.
SettingWindow::VolumeRow FindVolume(const engine::GameObject* root, const std::string& row) {
    return {Util::GetChildControl<engine::Button>(root, row + "/btnDown"),
            Util::GetChildControl<engine::Button>(root, row + "/btnUp"),
            Util::GetChildControl<engine::Image>(root, row + "/bar/fill"),
            Util::GetChildControl<engine::Text>(root, row + "/bar/Text")};
}

// The button and the image sit on the same object, whose sprite shows the state.
SettingWindow::Toggle FindToggle(const engine::GameObject* root, const std::string& row) {
    return {Util::GetChildControl<engine::Button>(root, row + "/btnToggle"),
            Util::GetChildControl<engine::Image>(root, row + "/btnToggle"),
            Util::GetChildControl<engine::Text>(root, row + "/btnToggle/Text")};
}

void ShowVolume(const SettingWindow::VolumeRow& row, float volume) {
    if (row.fill) row.fill->fillAmount = volume;
    // Rounded, because a float just under 0.7 would otherwise be cut to 69%.
    if (row.value) row.value->text = std::to_string(static_cast<int>(std::lround(volume * 100))) + "%";
}

void ShowToggle(const SettingWindow::Toggle& toggle, bool on) {
    if (toggle.image) Util::SetSprite(toggle.image, on ? "btn_green" : "btn_grey");
    if (toggle.label) toggle.label->text = on ? "ON" : "OFF";
}

// Whole steps of a tenth, so repeated taps never drift off the marks.
float Stepped(float volume, int steps) {
    // Counts in steps, rounds, then scales back: 0.7 and one step up is 7 + 1 = 8, so 0.8. A value
    // between marks lands on one, as 0.74 gives 8.4, which rounds to 8.
    return std::round(volume / SettingWindow::kVolumeStep + static_cast<float>(steps)) *
           SettingWindow::kVolumeStep;
}

std::string Upper(std::string_view word) {
    std::string out(word);
    // The cast comes first because toupper is undefined for negative values, which a plain char
    // can hold for bytes outside ASCII.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void SettingWindow::InitCtrl() {
    engine::GameObject* root = gameObject()->Find("Root");
    // The main controls are under BG, while the credits and the confirmation panel are separate
    // children of Root; that is why the save tools get root.
    const engine::GameObject* bg = root ? root->Find("BG") : nullptr;
    btnClose = Util::GetChildControl<engine::Button>(bg, "btnClose");
    music = FindVolume(bg, "Music");
    sound = FindVolume(bg, "Sound");
    vibration = FindToggle(bg, "Vibration");
    analytics = FindToggle(bg, "Analytics");
    btnNotation = Util::GetChildControl<engine::Button>(bg, "Notation/btnNotation");
    txtNotation = Util::GetChildControl<engine::Text>(bg, "Notation/btnNotation/Text");
    txtSample = Util::GetChildControl<engine::Text>(bg, "Notation/txtSample");
    btnLanguage = Util::GetChildControl<engine::Button>(bg, "Language/btnLanguage");
    txtLanguage = Util::GetChildControl<engine::Text>(bg, "Language/btnLanguage/Text");
    txtLanguageHint = Util::GetChildControl<engine::Text>(bg, "Language/txtHint");
    btnStats = Util::GetChildControl<engine::Button>(bg, "btnStats");
    btnCredits = Util::GetChildControl<engine::Button>(bg, "btnCredits");
    txtVersion = Util::GetChildControl<engine::Text>(bg, "txtVersion");
    credits = root ? root->Find("Credits") : nullptr;
    btnCreditsOk = Util::GetChildControl<engine::Button>(credits, "BG/btnOk");
    if (auto* body = Util::GetChildControl<engine::Text>(credits, "BG/txtBody")) body->text = kCredits;
    saveTools = std::make_shared<SaveToolsProxy>(root);
}

// Leaves saveTools null, which a late refusal checks for before using it.
void SettingWindow::OnDestroy() { saveTools.reset(); }

void SettingWindow::OnPreOpen() {
    // Credits left open at the last closing would otherwise cover the settings.
    ShowCredits(false);
    Refresh();
}

void SettingWindow::InitMsg() {
    // Skips buttons the layout lacks and gives every listener the owner that ClearMsg removes by.
    auto on = [this](engine::Button* b, auto action) {
        if (b) b->AddListener(action, this);
    };
    on(btnClose, [this] { CloseWindow(); });
    on(music.down, [this] { StepMusic(-1); });
    on(music.up, [this] { StepMusic(1); });
    on(sound.down, [this] { StepSound(-1); });
    on(sound.up, [this] { StepSound(1); });
    on(vibration.button, [this] { ToggleVibration(); });
    on(analytics.button, [this] { ToggleAnalytics(); });
    on(btnNotation, [this] { NextNotation(); });
    on(btnLanguage, [this] { NextLanguage(); });
    on(btnStats, [] { WindowMgr::Instance().OpenWindow("StatsWindow"); });
    on(btnCredits, [this] { ShowCredits(true); });
    on(btnCreditsOk, [this] { ShowCredits(false); });
    if (saveTools) saveTools->OnOpen();
    subscriptions_.Add(SendType::LangChange, this, &SettingWindow::OnLangChange);
}

void SettingWindow::ClearMsg() {
    // Mirrors the buttons wired in InitMsg; one missing here would keep its listener and act twice
    // per tap after the next opening.
    for (engine::Button* b : {btnClose, music.down, music.up, sound.down, sound.up, vibration.button,
                              analytics.button, btnNotation, btnLanguage, btnStats, btnCredits, btnCreditsOk})
        if (b) b->RemoveListeners(this);
    if (saveTools) saveTools->OnClose();
    subscriptions_.Clear();
}

void SettingWindow::OnLangChange(const MsgArgs&) { Refresh(); }

void SettingWindow::Refresh() {
    const SettingsMgr& settings = SettingsMgr::Instance();
    ShowVolume(music, settings.MusicVolume());
    ShowVolume(sound, settings.SoundVolume());
    ShowToggle(vibration, settings.OpenVirate());
    ShowToggle(analytics, settings.AnalyticsOn());
    if (txtNotation) txtNotation->text = Upper(NotationText::Name(settings.Notation()));
    // Formatted by the same ACNum as amounts elsewhere, so the player sees the chosen notation at
    // work.
    if (txtSample) txtSample->text = ToolMgr::Instance().ACNum(kSample, false, 3);
    Util::SetTextFormat(txtVersion, "Version {0}", {BARNSTACK_VERSION});
    const std::string& code = LanguageMgr::Instance().Code();
    if (txtLanguage) txtLanguage->text = LanguageMgr::OwnName(code);
    // In English too, so a player lost in a language they cannot read finds the way back.
    if (txtLanguageHint) txtLanguageHint->text = code == "EN" ? "" : kLanguageInEnglish;
}

void SettingWindow::StepMusic(int steps) {
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetMusicVolume(Stepped(settings.MusicVolume(), steps));
    Refresh();
}

void SettingWindow::StepSound(int steps) {
    SettingsMgr& settings = SettingsMgr::Instance();
    // Stored before the click is played, or the player would hear the old level.
    settings.SetSoundVolume(Stepped(settings.SoundVolume(), steps));
    // A click at the new level, so the player hears what was chosen.
    if (SoundMgr::Exists()) SoundMgr::Instance().PlaySound("click");
    Refresh();
}

void SettingWindow::ToggleVibration() {
    SettingsMgr& settings = SettingsMgr::Instance();
    // Set before the buzz is asked for, so the request meets the new setting.
    settings.SetOpenVirate(!settings.OpenVirate());
    // Turning it on answers with the buzz it allows.
    settings.PlayVibrate(engine::HapticTypes::Selection);
    Refresh();
}

void SettingWindow::NextNotation() {
    SettingsMgr& settings = SettingsMgr::Instance();
    // The remainder brings the last notation back to the first: with the highest value, adding 1
    // gives kNotations, which becomes 0.
    int next = (static_cast<int>(settings.Notation()) + 1) % kNotations;
    settings.SetNotation(static_cast<NumberNotation>(next));
    Refresh();
}

void SettingWindow::NextLanguage() {
    LanguageMgr& languages = LanguageMgr::Instance();
    languages.Choose(languages.NextCode());
    // Redraws directly, so the new name and hint do not depend on a LangChange message arriving.
    Refresh();
}

void SettingWindow::ToggleAnalytics() {
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetAnalyticsOn(!settings.AnalyticsOn());
    Refresh();
}

void SettingWindow::ShowCredits(bool show) {
    // The credits are a panel inside this window, so showing them leaves the settings open
    // underneath.
    if (credits) credits->SetActive(show);
}
