/*
 * Ties each component class to its kType string in the given registry, so a type has to be added
 * here too.
 */
#include "view/ViewComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "view/FxCoinProxy.h"
#include "view/FxEarnProxy.h"
#include "view/RotateProxy.h"

void ViewComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<RotateProxy>(RotateProxy::kType);
    registry.Register<FxEarnProxy>(FxEarnProxy::kType);
    registry.Register<FxCoinProxy>(FxCoinProxy::kType);
}
