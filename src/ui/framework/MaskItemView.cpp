#include "ui/framework/MaskItemView.h"

#include "platform/scene/GameObject.h"

void MaskItemView::SetData(engine::GameObject* winTR) {
    engine::GameObject* go = ItemGO.get();
    if (!go || !winTR) return;
    go->SetLayer(winTR->Layer());
    go->SetName("Mask");
    go->SetParent(winTR->Parent());
    go->SetAsLastSibling();  // a reused mask may sit below the window; take the index after it moves
    int index = winTR->GetSiblingIndex();
    go->SetSiblingIndex(index);  // the window moves up to index + 1
    State = UIMaskState::Use;
    go->SetActive(true);
}

void MaskItemView::ClearData() {
    State = UIMaskState::None;
    if (engine::GameObject* go = ItemGO.get()) go->SetActive(false);
}
