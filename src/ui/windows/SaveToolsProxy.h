#pragma once

#include <functional>
#include <cstddef>
#include <string>
#include <vector>

#include "frame/save/LocalSave.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The save tools of the settings window: export to the clipboard, import from it and go back
// to a backup, chosen on the confirmation panel with its date, time and progress (newest
// first, older and newer a tap away). The last two replace the player's progress, so they
// wait for a yes; a refusal is shown with what to try next.
class SaveToolsProxy {
public:
    // root: the window's "Root".
    explicit SaveToolsProxy(engine::GameObject* root);

    void OnOpen();
    void OnClose();

    void Export();
    void AskImport();
    void AskRestore();
    // The backup before or after the one shown.
    void Older();
    void Newer();
    void Confirm();
    void Cancel();
    // A line under the buttons; a failure reads in red with its tip.
    void ShowResult(const std::string& text, bool failed);
    void ShowRefusal(const std::string& message);
    // What the player can do about a refusal.
    static std::string TipFor(const std::string& message);

    engine::Button* btnExport = nullptr;
    engine::Button* btnImport = nullptr;
    engine::Button* btnRestore = nullptr;
    engine::Button* btnYes = nullptr;
    engine::Button* btnNo = nullptr;
    engine::Button* btnOlder = nullptr;
    engine::Button* btnNewer = nullptr;
    engine::Text* txtSave = nullptr;
    engine::Text* txtBody = nullptr;
    engine::Text* txtYes = nullptr;
    engine::GameObject* confirm = nullptr;

private:
    void Ask(const std::string& body, const std::string& yes, std::function<void()> action);
    void ShowBackup();
    void ShowSteps(bool shown);

    std::function<void()> pending_;
    std::vector<LocalSave::BackupView> backups_;
    std::size_t chosen_ = 0;  // index into backups_
};
