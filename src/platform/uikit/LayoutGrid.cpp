/*
 * Works out a cell for each active child that has a RectTransform and writes its anchors, size and
 * position. Layout() runs at Awake; later changes to children or fields show after the next call.
 */
#include "platform/uikit/LayoutGrid.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/JsonConvert.h"
#include "platform/uikit/RectTransform.h"

namespace engine {

void LayoutGrid::Read(const nlohmann::json& j, Resources&) {
    ReadField(j, "cellSize", cellSize);
    ReadField(j, "spacing", spacing);
    ReadField(j, "columns", columns);
}

int LayoutGrid::ColumnCount() const {
    if (columns > 0) return columns;
    const auto* own = gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
    float step = cellSize.x + spacing.x;
    if (!own || step <= 0) return 1;
    // The last cell needs no gap after it, so one spacing is added: 320 wide with cells of 100 and
    // spacing 10 gives 330 / 110 = 3 columns.
    float width = own->sizeDelta.x + spacing.x;
    return std::max(1, static_cast<int>(std::floor(width / step)));
}

void LayoutGrid::Layout() {
    if (!gameObject()) return;
    int cols = ColumnCount();
    int index = 0;
    for (GameObject* child : gameObject()->Children()) {
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect || !child->ActiveSelf()) continue;
        int row = index / cols, col = index % cols;
        // Counted after the skip, so hidden children leave no empty cell.
        ++index;
        rect->anchorMin = rect->anchorMax = {0, 1};
        rect->sizeDelta = cellSize;
        rect->anchoredPosition = {col * (cellSize.x + spacing.x) + cellSize.x * rect->pivot.x,
                                  -(row * (cellSize.y + spacing.y) + cellSize.y * (1 - rect->pivot.y))};
    }
}

}  // namespace engine
