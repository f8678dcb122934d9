#include "ui/UiComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/LoadingWindow.h"
#include "ui/UIRootTwoD.h"

void UiComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<UIRootTwoD>(UIRootTwoD::kType);
    registry.Register<LoadingWindow>("LoadingWindow");
}
