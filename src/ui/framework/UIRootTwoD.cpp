/*
 * Sets up the single interface root and sorts windows into its layers. The first root to awake
 * becomes the shared instance and looks up its four panels; a later one switches itself off and is
 * destroyed. SortWindow then relies on those panels, so it has an effect only after Awake.
 */
#include "ui/framework/UIRootTwoD.h"

#include "platform/scene/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/core/Services.h"

void UIRootTwoD::Awake() {
    engine::Scene* scene = engine::Services::Get().scene;
    if (instance_ && instance_.get() != this) {
        engine::Log::Info(" UIRoot2D Already Awaked !!! ");
        // Freed at the end of the frame: this Awake may run inside a walk over the tree.
        gameObject()->SetActive(false);
        scene->Destroy(gameObject());
        return;
    }
    instance_ = engine::Ref<UIRootTwoD>(this);
    engine::GameObject* go = gameObject();
    normalCanvas = go->Find("NormalPanel");
    modalCanvas = go->Find("ModalPanel");
    tipCanvas = go->Find("TipsPanel");
    systemCanvas = go->Find("SystemPanel");
    // Windows parented under the root's canvases stay with it when scenes change.
    scene->DontDestroyOnLoad(go);
}

engine::GameObject* UIRootTwoD::CanvasOf(engine::WindowType winType) const {
    switch (winType) {
        case engine::WindowType::Normal: return normalCanvas.get();
        case engine::WindowType::Modal: return modalCanvas.get();
        case engine::WindowType::Tips: return tipCanvas.get();
        case engine::WindowType::System: return systemCanvas.get();
    }
    // Reached only by a value outside the four types; SortWindow then leaves the window's parent
    // as it was.
    return nullptr;
}

void UIRootTwoD::SortWindow(engine::GameObject* winTransform, engine::WindowType winType) {
    engine::GameObject* canvas = CanvasOf(winType);
    if (winTransform && canvas) winTransform->SetParent(canvas);
}
