/*
 * Lays out a list's grid on every call, but resizes its rectangle only when the number of shown
 * rows changes.
 */
#include "ui/framework/ListHeight.h"

#include "platform/scene/GameObject.h"
#include "platform/uikit/LayoutGrid.h"
#include "platform/uikit/RectTransform.h"

void ListHeight::Refresh(engine::GameObject* list, int shown) {
    if (!list) return;
    auto* grid = list->GetComponent<engine::LayoutGrid>();
    if (grid) grid->Layout();
    if (shown == activeCount) return;
    activeCount = shown;
    auto* rect = list->GetComponent<engine::RectTransform>();
    // With cells 100 high and spacing 10, 3 rows give 330.
    if (rect && grid) rect->sizeDelta.y = (grid->cellSize.y + grid->spacing.y) * static_cast<float>(shown);
}
