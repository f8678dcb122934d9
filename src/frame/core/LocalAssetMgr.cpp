/*
 * Turns a short asset name into a full path by adding a fixed prefix, then asks an engine service
 * for the asset. Prefabs go through LoadTemplate to the template library, text, sprites and audio
 * to the resources service, and scenes to the scene service. Services are looked up on each call.
 * For an asset, a service that is not set ends like a missing one, so callers must handle an empty
 * result.
 */
#include "frame/core/LocalAssetMgr.h"

#include "platform/core/Log.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/core/Services.h"
#include "platform/scene/TemplateLibrary.h"

using engine::Log;
using engine::Services;

void LocalAssetMgr::Load_RefData(const std::string& name, const TextCallback& callback) {
    std::string path = std::string(basic_refdata) + name;
    std::optional<std::string> text;
    if (auto* resources = Services::Get().resources) text = resources->LoadText(path);
    if (!text) Log::Error("Failed Load_RefData from " + path);
    // Runs before Load_RefData returns, and on failure too, so the callback must check the
    // optional before using the text.
    if (callback) callback(text);
}

const engine::GameObject* LocalAssetMgr::Load_UI(const std::string& name) {
    // The name "Shop" becomes "ui/Win_Shop". The std::string conversion is needed because two char
    // pointers cannot be added.
    return LoadTemplate(std::string(basic_ui) + "Win_" + name, "Failed UIPrb_Local from ");
}

const engine::GameObject* LocalAssetMgr::Load_Prefab(const std::string& name) {
    return LoadTemplate("Prefab/" + name, "Failed Load_UIPrefab from ");
}

const engine::GameObject* LocalAssetMgr::Load_UIPrefab(const std::string& name) {
    return LoadTemplate(std::string(basic_ui) + "Prefab/" + name, "Failed Load_UIPrefab from ");
}

std::shared_ptr<const engine::Sprite> LocalAssetMgr::Load_UISprite(const std::string& pack,
                                                                   const std::string& name) {
    // Panels ask again for sprites they already show whenever cash changes: no text is built.
    spritePath_.assign("Atlas/").append(pack).append("/").append(name);
    // Pack "Shop" and name "coin" give "Atlas/Shop/coin"; the next call overwrites this buffer.
    std::shared_ptr<const engine::Sprite> sprite;
    if (auto* resources = Services::Get().resources) sprite = resources->LoadSprite(spritePath_);
    if (!sprite) Log::Error("Load_UISprite: sprite = " + spritePath_ + ", failed!");
    return sprite;
}

std::shared_ptr<const engine::AudioClip> LocalAssetMgr::Load_Music(const std::string& name) {
    std::string path = std::string(basic_music) + name;
    std::shared_ptr<const engine::AudioClip> clip;
    auto* resources = Services::Get().resources;
    if (resources) clip = resources->LoadAudioClip(path);
    if (clip) return clip;
    // A clip that is only late is logged as information, not as an error. Both cases return null,
    // so the caller has to ask again to get a late clip.
    if (resources && resources->IsLater(path)) Log::Info("Load_Music: " + path + " has not arrived yet");
    else Log::Error("Failed Load_Music from " + path);
    return clip;
}

const engine::GameObject* LocalAssetMgr::Load_Avatar(const std::string& name) {
    return LoadTemplate("Atlas/Avatar/" + name, "Failed Load_UIPrefab from ");
}

const engine::GameObject* LocalAssetMgr::Load_Anim(const std::string& name) {
    return LoadTemplate("Atlas/Anim/" + name, "Failed Load_Anim from ");
}

void LocalAssetMgr::Load_Scene(const std::string& name) {
    Log::Warning("Load_Scene : " + name);
    if (auto* scene = Services::Get().scene) scene->LoadScene(name);
}

const engine::GameObject* LocalAssetMgr::LoadTemplate(const std::string& path, const std::string& errorText) {
    const engine::GameObject* prototype = nullptr;
    if (auto* templates = Services::Get().templates) prototype = templates->Load(path);
    if (!prototype) Log::Error(errorText + path);
    return prototype;
}
