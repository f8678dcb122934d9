/*
 * Tests a point against one object's own mask; an object without a mask or a RectTransform clips
 * nothing.
 */
#include "platform/uikit/RectMask.h"

#include "platform/scene/GameObject.h"
#include "platform/uikit/RectTransform.h"

namespace engine {

bool RectMask::Clips(const GameObject& object, Vec2 point, Vec2 screen) {
    if (!object.GetComponent<RectMask>()) return false;
    const auto* rect = object.GetComponent<RectTransform>();
    return rect && !rect->ScreenRect(screen).Contains(point);
}

}  // namespace engine
