#pragma once

#include <string>

#include "platform/uikit/Canvas.h"
#include "platform/core/Device.h"
#include "platform/uikit/Image.h"
#include "platform/core/Rect.h"
#include "platform/uikit/RectTransform.h"
#include "platform/scene/Scene.h"

// A 1000 x 1000 screen with helpers that place canvases and boxes by their screen rectangle.
struct HitTestScene {
    engine::Scene scene;
    engine::Device device;

    HitTestScene() { device.SetScreenSize(1000, 1000); }

    engine::GameObject* AddCanvas(const std::string& name, int sortingOrder) {
        engine::GameObject* o = scene.CreateObject(name);
        o->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        return o;
    }

    // A raycast-target box; `r` is relative to the lower-left corner of the parent's rectangle.
    engine::GameObject* AddBox(const std::string& name, engine::GameObject* parent, engine::Rect r) {
        engine::GameObject* o = scene.CreateObject(name, parent);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = r.min;
        rt->sizeDelta = r.size;
        o->AddComponent<engine::Image>();
        return o;
    }
};
