#pragma once

#include <string>
#include <vector>

#include "platform/scene/Ref.h"

namespace engine {
class GameObject;
}

// The rows of a short list made from a hidden template row: copies are made under the
// template's parent when the list grows, named after the template with their index
// ("item(0)", "item(1)"), and the ones past the count are hidden, never destroyed.
class RowList {
public:
    // Hides the template; null leaves the list empty.
    void SetTemplate(engine::GameObject* templateRow);
    // Shows rows 0..count-1 (making the missing ones) and hides the rest.
    void Resize(int count);
    engine::GameObject* Row(int index) const;
    int Made() const { return static_cast<int>(rows_.size()); }
    engine::GameObject* Template() const { return template_.get(); }

private:
    engine::Ref<engine::GameObject> template_;
    std::vector<engine::Ref<engine::GameObject>> rows_;
};
