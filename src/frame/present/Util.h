#pragma once

#include <chrono>
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/text/NumberUtil.h"
#include "frame/text/TextFormat.h"
#include "platform/core/Color.h"
#include "platform/uikit/EventTrigger.h"
#include "platform/scene/GameObject.h"

namespace engine {
class Image;
class SpriteRenderer;
class Text;
}  // namespace engine

// Text setters and small scene helpers, with the number helpers passed on. Every helper
// does nothing when its target is missing.
class Util : public NumberUtil {
public:
    static void SetTextFormat(engine::Text* text, std::string_view str,
                              std::initializer_list<FormatArg> objs);
    static void SetText(engine::Text* text, float str);
    // "2024-1-6": year, month and day without leading zeros.
    static void SetText(engine::Text* text, std::chrono::year_month_day str);

    template <typename T>
    static T* AddMissingComponent(engine::GameObject* go);
    template <typename T>
    static T* AddMissingComponent(engine::Component* component) {
        return component ? AddMissingComponent<T>(component->gameObject()) : nullptr;
    }
    // A missing child, or one without T, logs an error naming the object and the path: the
    // paths are the contract with the templates, and a renamed node must not fail silently.
    template <typename T>
    static T* GetChildControl(const engine::GameObject* _obj, std::string_view _target);
    static void ReportMissingControl(const engine::GameObject* obj, std::string_view path, bool childFound);
    static void SetExpandActive(engine::GameObject* go, bool isActive);

    // Sprite from the atlas; a missing one logs an error and is assigned all the same.
    static void SetSprite(engine::Image* image, const std::string& spriteName,
                          const std::string& atlasName = "UI", bool setNative = false);
    static void SetSprite(engine::SpriteRenderer* sr, const std::string& spriteName,
                          const std::string& atlasName = "UI");

    static void SetPosX(engine::GameObject* trans, float value);
    static void SetPosY(engine::GameObject* trans, float value);
    static void SetPosZ(engine::GameObject* trans, float value);
    static void SetRotX(engine::GameObject* obj, float angle);
    static void SetRotY(engine::GameObject* obj, float angle);
    static void SetRotZ(engine::GameObject* obj, float angle);
    static void SetScale(engine::GameObject* trans, float scale);

    static void SetAlpha(engine::Image* image, float alpha);
    static void SetAlpha(engine::Text* text, float alpha);
    static void SetRGB(engine::Image* image, engine::Color color);
    static void SetRGB(engine::Text* text, engine::Color color);

    // Adds `action` to the trigger's entry for `eventType`; the id removes it again.
    static int AddListener(engine::EventTrigger* eventTrigger, engine::EventTriggerType eventType,
                           engine::EventTrigger::Listeners::Callback action, const void* owner = nullptr);
    static void RemoveListener(engine::EventTrigger* eventTrigger, engine::EventTriggerType eventType,
                               int id);
};

template <typename T>
T* Util::AddMissingComponent(engine::GameObject* go) {
    if (!go) return nullptr;
    if (T* existing = go->GetComponent<T>()) return existing;
    return go->AddComponent<T>();
}

template <typename T>
T* Util::GetChildControl(const engine::GameObject* _obj, std::string_view _target) {
    if (!_obj) return nullptr;
    engine::GameObject* child = _obj->Find(_target);
    T* control = child ? child->GetComponent<T>() : nullptr;
    if (!control) ReportMissingControl(_obj, _target, child != nullptr);
    return control;
}
