#pragma once

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The save tools of the settings window: export to the clipboard, import from it and go back
// to the newest backup. The last two replace the player's progress, so they wait for a yes
// on the confirmation panel; a refusal is shown with what to try next.
class SaveToolsProxy {
public:
    // root: the window's "Root".
    explicit SaveToolsProxy(engine::GameObject* root);

    void OnOpen();
    void OnClose();

    void Export();
    void AskImport();
    void AskRestore();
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
    engine::Text* txtSave = nullptr;
    engine::Text* txtBody = nullptr;
    engine::Text* txtYes = nullptr;
    engine::GameObject* confirm = nullptr;

private:
    void Ask(const std::string& body, const std::string& yes, std::function<void()> action);

    std::function<void()> pending_;
};
