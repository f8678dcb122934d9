/*
 * Ties each interface component class to the name it declares as kType, handing both to the
 * registry in one call to Register. The registry belongs to the caller and nothing is kept here.
 */
#include "platform/uikit/UiKitComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/uikit/AlphaGroup.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Canvas.h"
#include "platform/uikit/EventTrigger.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/LayoutGrid.h"
#include "platform/uikit/RecyclingList.h"
#include "platform/uikit/RectMask.h"
#include "platform/uikit/RectTransform.h"
#include "platform/uikit/ScrollRect.h"
#include "platform/uikit/Text.h"
#include "platform/uikit/WindowInfo.h"

namespace engine {

void UiKitComponents::Register(ComponentRegistry& registry) {
    // Each key comes from the class's own kType, which Text, ScrollRect, RecyclingList and
    // WindowInfo also return from TypeName(), so renaming a kind in its header changes both
    // together.
    registry.Register<Canvas>(Canvas::kType);
    registry.Register<RectTransform>(RectTransform::kType);
    registry.Register<Text>(Text::kType);
    registry.Register<Image>(Image::kType);
    registry.Register<Button>(Button::kType);
    registry.Register<AlphaGroup>(AlphaGroup::kType);
    registry.Register<LayoutGrid>(LayoutGrid::kType);
    registry.Register<EventTrigger>(EventTrigger::kType);
    registry.Register<WindowInfo>(WindowInfo::kType);
    registry.Register<ScrollRect>(ScrollRect::kType);
    registry.Register<RecyclingList>(RecyclingList::kType);
    registry.Register<RectMask>(RectMask::kType);
}

}  // namespace engine
