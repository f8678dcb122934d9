/*
 * Moves saves through the clipboard and brings back backups from within the settings window.
 * Export acts at once, while import and restore go through Ask, which stores the action in
 * pending_ and shows the confirmation panel; Confirm runs it and Cancel drops it. For a restore,
 * backups_ and chosen_ hold the list and the place in it that the panel is showing. Refusals
 * return through Refused to ShowRefusal, which adds a tip.
 */
#include "ui/windows/SaveToolsProxy.h"

#include <utility>

#include "frame/save/LocalSave.h"
#include "frame/core/MessageTip.h"
#include "frame/save/SaveKey.h"
#include "frame/save/SaveReplacement.h"
#include "frame/text/ToolMgr.h"
#include "frame/present/Util.h"
#include "platform/core/IClipboard.h"
#include "platform/store/SaveBackups.h"
#include "platform/core/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Text.h"
#include "refdata/tables/RefLanguage.h"
#include "refdata/tables/RefWorld.h"
#include "ui/windows/SettingWindow.h"

namespace {

constexpr const char* kHint = "Export copies your save to the clipboard; Import takes one from it.";
constexpr const char* kBrown = "#5A3A1A";
constexpr const char* kRed = "#C0392B";

// Strips the blanks and line ends that copying text often adds: "  abc\n" has its first letter at
// 2 and last at 4, giving a length of 3. Text of nothing but blanks comes back empty, which
// AskImport treats as no text.
std::string Trimmed(std::string text) {
    const char* space = " \t\r\n";
    auto first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// What a backup holds, as the player knows their farm: cash, diamonds and the world.
struct Progress {
    std::string gold, diamonds, place;
};

// Reads the values out of the backup itself, not the running game, with defaults for missing keys.
// A world with no row in the table is shown by its stored number, such as World 100.
Progress ProgressOf(const LocalSave::BackupView& backup) {
    double gold = 0, diamond = 0, world = 100;
    Util::TryDoubleParse(backup.Value(SaveKey::kGold, "0"), gold);
    Util::TryDoubleParse(backup.Value(SaveKey::kDiamond, "0"), diamond);
    Util::TryDoubleParse(backup.Value(SaveKey::kCurrentWorld, "100"), world);
    const auto* row = RefWorld::cacheMap.Find(static_cast<int>(world));
    std::string place =
        row ? RefLanguage::GetValue((*row)->WorldName)
            : RefLanguage::GetValueParam("World {0}", {backup.Value(SaveKey::kCurrentWorld, "100")});
    return {ToolMgr::Instance().ACNum(gold), ToolMgr::Instance().ACNum(diamond), place};
}

// The window may be gone by the time a refusal comes back.
void Refused(const std::string& message) {
    // Looks the window up at the time of the refusal instead of holding a pointer to the proxy,
    // and saveTools is tested too because the window drops it in OnDestroy.
    if (SettingWindow* window = SettingWindow::Instance(); window && window->saveTools)
        window->saveTools->ShowRefusal(message);
}

}  // namespace

SaveToolsProxy::SaveToolsProxy(engine::GameObject* root) {
    btnExport = Util::GetChildControl<engine::Button>(root, "BG/Save/btnExport");
    btnImport = Util::GetChildControl<engine::Button>(root, "BG/Save/btnImport");
    btnRestore = Util::GetChildControl<engine::Button>(root, "BG/Save/btnRestore");
    txtSave = Util::GetChildControl<engine::Text>(root, "BG/txtSave");
    // Found before the lookups below, which search inside this panel.
    confirm = root ? root->Find("Confirm") : nullptr;
    btnYes = Util::GetChildControl<engine::Button>(confirm, "BG/btnYes");
    btnNo = Util::GetChildControl<engine::Button>(confirm, "BG/btnNo");
    txtYes = Util::GetChildControl<engine::Text>(confirm, "BG/btnYes/Text");
    txtBody = Util::GetChildControl<engine::Text>(confirm, "BG/txtBody");
    btnOlder = Util::GetChildControl<engine::Button>(confirm, "BG/btnOlder");
    btnNewer = Util::GetChildControl<engine::Button>(confirm, "BG/btnNewer");
}

void SaveToolsProxy::OnOpen() {
    if (btnExport) btnExport->AddListener([this] { Export(); }, this);
    if (btnImport) btnImport->AddListener([this] { AskImport(); }, this);
    if (btnRestore) btnRestore->AddListener([this] { AskRestore(); }, this);
    if (btnYes) btnYes->AddListener([this] { Confirm(); }, this);
    if (btnNo) btnNo->AddListener([this] { Cancel(); }, this);
    if (btnOlder) btnOlder->AddListener([this] { Older(); }, this);
    if (btnNewer) btnNewer->AddListener([this] { Newer(); }, this);
    // Puts the hint back over any result left from the last visit, then hides the panel.
    ShowResult(kHint, false);
    Cancel();
}

void SaveToolsProxy::OnClose() {
    for (engine::Button* b : {btnExport, btnImport, btnRestore, btnYes, btnNo, btnOlder, btnNewer})
        if (b) b->RemoveListeners(this);
    // Closing counts as a no: an action left waiting must not run at the next opening.
    Cancel();
}

void SaveToolsProxy::Export() {
    // The text is built before the clipboard is tried, and a missing clipboard or a failed write
    // both end in the same red message.
    std::string text = LocalSave::ExportText();
    engine::IClipboard* clipboard = engine::Services::Get().clipboard;
    if (!clipboard || !clipboard->SetText(text)) {
        ShowResult("The clipboard cannot be reached. Try again, or use \"barnstack export\" on a computer.",
                   true);
        return;
    }
    // The text is far too long to read; its start shows what was copied.
    ShowResult(RefLanguage::GetValueParam(
                   "Copied to the clipboard: {0}… ({1} letters). Paste it into Import on the other device.",
                   {text.substr(0, 28), std::to_string(text.size())}),
               false);
    MessageTip::Show("Save copied");
}

void SaveToolsProxy::AskImport() {
    engine::IClipboard* clipboard = engine::Services::Get().clipboard;
    // The text is taken now and copied into the action, so a change of the clipboard while the
    // panel is up does not alter what gets imported.
    std::string text = clipboard ? Trimmed(clipboard->GetText()) : std::string();
    if (text.empty()) {
        ShowResult(
            "The clipboard holds no text. Tap Export on the other device, copy the text, then tap Import.",
            true);
        return;
    }
    Ask("The save in the clipboard replaces all your progress here. The current farm is kept as a backup.",
        "REPLACE",
        [text] { SaveReplacement::Request([text] { return LocalSave::ImportText(text); }, Refused); });
}

void SaveToolsProxy::AskRestore() {
    // The list is read once here and stepped through from memory, so the numbers on the panel stay
    // put while the player browses.
    backups_ = LocalSave::Backups();
    if (backups_.empty()) return ShowRefusal("No good backup to restore");
    chosen_ = 0;
    Ask("", "RESTORE", [this] {
        // Read at the moment of the yes, so it follows Older and Newer. RestoreBackup gets a
        // number counted from 1: index 2 asks for backup 3.
        std::size_t number = chosen_ + 1;
        SaveReplacement::Request([number] { return LocalSave::RestoreBackup(number); }, Refused);
    });
    // Must follow Ask, which blanks the body and hides the step buttons; the other way round would
    // wipe what is drawn here.
    ShowBackup();
}

void SaveToolsProxy::Older() {
    // Adding on the left avoids size() - 1, which would wrap to a huge number on an empty list.
    if (chosen_ + 1 >= backups_.size()) return;
    ++chosen_;
    ShowBackup();
}

void SaveToolsProxy::Newer() {
    // The index is unsigned, so going below 0 would wrap.
    if (chosen_ == 0) return;
    --chosen_;
    ShowBackup();
}

// "Go back to 2027-01-03 12:04 (backup 1 of 12): 1.2K cash, 5 diamonds, Sunny Meadow. …"
void SaveToolsProxy::ShowBackup() {
    // Needs a valid index: AskRestore turns an empty list away, and the two step methods stay
    // within its ends.
    const LocalSave::BackupView& b = backups_[chosen_];
    std::string when = engine::SaveBackups::LocalTime(b.stamp);
    if (txtBody && !b.error.empty()) {
        txtBody->text = RefLanguage::GetValueParam(
            "Go back to {0} (backup {1} of {2})? This backup is damaged; try an older one.",
            {when, std::to_string(chosen_ + 1), std::to_string(backups_.size())});
    } else if (txtBody) {
        Progress p = ProgressOf(b);
        txtBody->text = RefLanguage::GetValueParam(
            "Go back to {0} (backup {1} of {2}): {3} cash, {4} diamonds, {5}. What you did since is lost; "
            "the current "
            "farm is kept as a backup.",
            {when, std::to_string(chosen_ + 1), std::to_string(backups_.size()), p.gold, p.diamonds,
             p.place});
    }
    // Each button shows while there is a backup that way. Of three backups, the first offers
    // older, the middle one both and the last newer.
    if (btnOlder) btnOlder->gameObject()->SetActive(chosen_ + 1 < backups_.size());
    if (btnNewer) btnNewer->gameObject()->SetActive(chosen_ > 0);
}

void SaveToolsProxy::ShowSteps(bool shown) {
    for (engine::Button* b : {btnOlder, btnNewer})
        if (b) b->gameObject()->SetActive(shown);
}

void SaveToolsProxy::Ask(const std::string& body, const std::string& yes, std::function<void()> action) {
    // One action waits at a time; a new question replaces the old one. The steps start hidden
    // because an import has nothing to step through.
    pending_ = std::move(action);
    if (txtBody) txtBody->text = body;
    if (txtYes) txtYes->text = yes;
    ShowSteps(false);
    if (confirm) confirm->SetActive(true);
}

void SaveToolsProxy::Confirm() {
    // Takes the action out and leaves pending_ empty before running it, so a second tap finds
    // nothing to run. The panel is hidden first, leaving the result line in view if the action is
    // refused.
    auto action = std::exchange(pending_, nullptr);
    if (confirm) confirm->SetActive(false);
    if (action) action();
}

void SaveToolsProxy::Cancel() {
    pending_ = nullptr;
    if (confirm) confirm->SetActive(false);
}

void SaveToolsProxy::ShowResult(const std::string& text, bool failed) {
    if (!txtSave) return;
    txtSave->text = text;
    txtSave->color = ToolMgr::HexToColor(failed ? kRed : kBrown);
}

void SaveToolsProxy::ShowRefusal(const std::string& message) {
    MessageTip::Show(message);
    // The store's own refusals read in English where the table has no row for them.
    ShowResult(RefLanguage::GetValueParam(
                   "{0}. {1}", {RefLanguage::Shown(message), RefLanguage::GetValue(TipFor(message))}),
               true);
}

std::string SaveToolsProxy::TipFor(const std::string& message) {
    // Matches part of the message with case counting, and the first hit wins. "No good backup to
    // restore" gets the tip about waiting. Rewording a refusal elsewhere can therefore change its
    // tip without any compile error.
    auto has = [&message](const char* part) { return message.find(part) != std::string::npos; };
    if (has("No good backup")) return "Backups are taken while you play; try again in a few minutes.";
    if (has("newer version")) return "Update the game on this device first.";
    if (has("backed up")) return "Make some room on the device, then try again.";
    if (has("Import refused"))
        return "Copy the whole text from Export on the other device, then tap Import again.";
    return "Nothing was changed.";
}
