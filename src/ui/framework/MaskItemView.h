#pragma once

#include "platform/scene/Ref.h"
#include "ui/framework/UIMaskState.h"

namespace engine {
class GameObject;
}

// One pooled darkening mask; it lies directly beneath the window that holds it.
class MaskItemView {
public:
    explicit MaskItemView(engine::GameObject* itemGO) : ItemGO(itemGO) {}

    void SetData(engine::GameObject* winTR);
    void ClearData();

    engine::Ref<engine::GameObject> ItemGO;
    UIMaskState State = UIMaskState::None;
};
