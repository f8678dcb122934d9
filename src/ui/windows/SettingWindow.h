#pragma once

#include <memory>

#include "frame/core/BusSubscriptions.h"
#include "ui/framework/BaseWindowWrapper.h"
#include "ui/windows/SaveToolsProxy.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The player's settings: music and sound volume, vibration, how numbers read, the language, analytics, the
// save tools, the statistics, the credits and the version. Every choice is stored and takes
// effect as it is tapped.
class SettingWindow : public BaseWindowWrapper<SettingWindow> {
public:
    static constexpr float kVolumeStep = 0.1f;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnDestroy() override;

    void Refresh();
    void StepMusic(int steps);
    void StepSound(int steps);
    void ToggleVibration();
    void NextNotation();
    void NextLanguage();
    void ToggleAnalytics();
    void ShowCredits(bool show);
    // Texts composed in code read again in the new language.
    void OnLangChange(const MsgArgs& objs);

    struct VolumeRow {
        engine::Button* down = nullptr;
        engine::Button* up = nullptr;
        engine::Image* fill = nullptr;
        engine::Text* value = nullptr;
    };
    struct Toggle {
        engine::Button* button = nullptr;
        engine::Image* image = nullptr;
        engine::Text* label = nullptr;
    };

    engine::Button* btnClose = nullptr;
    VolumeRow music;
    VolumeRow sound;
    Toggle vibration;
    Toggle analytics;
    engine::Button* btnNotation = nullptr;
    engine::Text* txtNotation = nullptr;
    engine::Text* txtSample = nullptr;
    engine::Button* btnLanguage = nullptr;
    engine::Text* txtLanguage = nullptr;
    engine::Text* txtLanguageHint = nullptr;
    engine::Text* txtVersion = nullptr;
    engine::Button* btnStats = nullptr;
    engine::Button* btnCredits = nullptr;
    engine::Button* btnCreditsOk = nullptr;
    engine::GameObject* credits = nullptr;
    std::shared_ptr<SaveToolsProxy> saveTools;

private:
    BusSubscriptions subscriptions_;
};
