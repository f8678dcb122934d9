#pragma once

namespace engine {
class GameObject;
}

// Fits a vertical list laid out by its own layout grid to the rows it shows: (cell height +
// vertical spacing) × shown rows, only when that count changed since the last call.
class ListHeight {
public:
    void Refresh(engine::GameObject* list, int shown);

    int activeCount = -1;
};
