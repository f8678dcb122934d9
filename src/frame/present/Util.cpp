/*
 * Setters for the text, sprites, transforms and colours of scene objects, which skip a null
 * target. The position and rotation setters share helpers that read the whole vector, replace one
 * axis and write it back. Colour setters touch either the alpha or the RGB part, so the two can be
 * driven independently. A failed lookup in GetChildControl ends in ReportMissingControl, which
 * logs where in the scene the object sits.
 */
#include "frame/present/Util.h"

#include <string>

#include "frame/core/LocalAssetMgr.h"
#include "frame/text/NumberFormat.h"
#include "platform/uikit/Image.h"
#include "platform/core/Log.h"
#include "platform/core/ShownText.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/uikit/Text.h"

namespace {

// Works in the parent's space. An axis of 0 is x, 1 is y and any other value is z; reading the
// position first keeps the other two as they were.
void SetPosAxis(engine::GameObject* go, int axis, float value) {
    if (!go) return;
    engine::Vec3 p = go->LocalPosition();
    (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value;
    go->SetLocalPosition(p);
}

void SetRotAxis(engine::GameObject* go, int axis, float angle) {
    if (!go) return;
    engine::Vec3 e = go->LocalEulerAngles();
    (axis == 0 ? e.x : axis == 1 ? e.y : e.z) = angle;
    go->SetLocalEulerAngles(e);
}

// Alpha comes from the current colour, so tinting a half-faded label leaves it half faded.
engine::Color WithRgb(engine::Color current, engine::Color rgb) { return {rgb.r, rgb.g, rgb.b, current.a}; }

}  // namespace

void Util::SetTextFormat(engine::Text* text, std::string_view str, std::initializer_list<FormatArg> objs) {
    if (!text) return;
    // The format is the language table's key; the values are filled into its text.
    std::string format = engine::ShownText::Of(std::string(str));
    // The span only borrows the values in objs, which live no longer than the call, so the text
    // has to be finished here.
    text->text = TextFormat::Composite(format, std::span<const FormatArg>(objs.begin(), objs.size()));
}

void Util::SetText(engine::Text* text, float str) {
    if (text) text->text = NumberFormat::General(str);
}

void Util::SetText(engine::Text* text, std::chrono::year_month_day str) {
    if (!text) return;
    // The calendar types convert to numbers only by explicit cast: the year to int, month and day
    // to unsigned.
    text->text = std::to_string(static_cast<int>(str.year())) + "-" +
                 std::to_string(static_cast<unsigned>(str.month())) + "-" +
                 std::to_string(static_cast<unsigned>(str.day()));
}

void Util::SetExpandActive(engine::GameObject* go, bool isActive) {
    // Compares the object's own flag first, so a call that would change nothing does not reach
    // SetActive.
    if (go && go->ActiveSelf() != isActive) go->SetActive(isActive);
}

void Util::SetSprite(engine::Image* image, const std::string& spriteName, const std::string& atlasName,
                     bool setNative) {
    if (!image) return;
    image->sprite = LocalAssetMgr::Instance().Load_UISprite(atlasName, spriteName);
    if (!image->sprite) engine::Log::Error("Sprite is null " + atlasName + "/" + spriteName);
    // Comes after the assignment because the native size is that of the sprite now on the image.
    if (setNative) image->SetNativeSize();
}

void Util::SetSprite(engine::SpriteRenderer* sr, const std::string& spriteName,
                     const std::string& atlasName) {
    if (!sr) return;
    sr->sprite = LocalAssetMgr::Instance().Load_UISprite(atlasName, spriteName);
    if (!sr->sprite) engine::Log::Error("Sprite is null " + atlasName + "/" + spriteName);
}

void Util::SetPosX(engine::GameObject* trans, float value) { SetPosAxis(trans, 0, value); }
void Util::SetPosY(engine::GameObject* trans, float value) { SetPosAxis(trans, 1, value); }
void Util::SetPosZ(engine::GameObject* trans, float value) { SetPosAxis(trans, 2, value); }
void Util::SetRotX(engine::GameObject* obj, float angle) { SetRotAxis(obj, 0, angle); }
void Util::SetRotY(engine::GameObject* obj, float angle) { SetRotAxis(obj, 1, angle); }
void Util::SetRotZ(engine::GameObject* obj, float angle) { SetRotAxis(obj, 2, angle); }

void Util::SetScale(engine::GameObject* trans, float scale) {
    if (trans) trans->SetLocalScale({scale, scale, scale});
}

void Util::SetAlpha(engine::Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

void Util::SetAlpha(engine::Text* text, float alpha) {
    if (text) text->color.a = alpha;
}

void Util::SetRGB(engine::Image* image, engine::Color color) {
    if (image) image->color = WithRgb(image->color, color);
}

void Util::SetRGB(engine::Text* text, engine::Color color) {
    if (text) text->color = WithRgb(text->color, color);
}

int Util::AddListener(engine::EventTrigger* eventTrigger, engine::EventTriggerType eventType,
                      engine::EventTrigger::Listeners::Callback action, const void* owner) {
    // Without a trigger the action is dropped and the id is 0.
    return eventTrigger ? eventTrigger->AddListener(eventType, std::move(action), owner) : 0;
}

void Util::RemoveListener(engine::EventTrigger* eventTrigger, engine::EventTriggerType eventType, int id) {
    if (eventTrigger) eventTrigger->RemoveListener(eventType, id);
}

// Needs a non-null obj, which GetChildControl has checked before calling. Each parent's name is
// put in front on the way up, so Buy under Shop under Main is logged as Main/Shop/Buy.
void Util::ReportMissingControl(const engine::GameObject* obj, std::string_view path, bool childFound) {
    std::string where = obj->Name();
    for (const engine::GameObject* up = obj->Parent(); up; up = up->Parent())
        where = up->Name() + "/" + where;
    // childFound tells a node that exists but lacks the component from a path that leads nowhere,
    // which call for different repairs in the template.
    engine::Log::Error(
        std::string(childFound ? "control without the wanted component: " : "missing control: ") +
        std::string(path) + " in " + where);
}
