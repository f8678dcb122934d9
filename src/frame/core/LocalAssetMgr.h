#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frame/core/Singleton.h"

namespace engine {
class AudioClip;
class GameObject;
class Sprite;
}  // namespace engine

// Maps the game's logical names to resource paths and loads them through the engine's
// resources and templates. Every loader logs its error text with the full path and returns
// none when the resource is missing or of another kind.
class LocalAssetMgr : public Singleton<LocalAssetMgr> {
public:
    static constexpr const char* basic_ui = "ui/";
    static constexpr const char* basic_refdata = "refdata/";
    static constexpr const char* basic_music = "Sound/";

    // The callback gets the table text, or none when it is missing.
    using TextCallback = std::function<void(const std::optional<std::string>&)>;

    void Load_RefData(const std::string& name, const TextCallback& callback);
    const engine::GameObject* Load_UI(const std::string& name);
    const engine::GameObject* Load_Prefab(const std::string& name);
    const engine::GameObject* Load_UIPrefab(const std::string& name);
    std::shared_ptr<const engine::Sprite> Load_UISprite(const std::string& pack, const std::string& name);
    std::shared_ptr<const engine::AudioClip> Load_Music(const std::string& name);
    const engine::GameObject* Load_Avatar(const std::string& name);
    const engine::GameObject* Load_Anim(const std::string& name);
    void Load_Scene(const std::string& name);

private:
    friend class Singleton<LocalAssetMgr>;
    LocalAssetMgr() = default;

    const engine::GameObject* LoadTemplate(const std::string& path, const std::string& errorText);

    std::string spritePath_;  // reused by Load_UISprite
};
