#pragma once

namespace engine {
class GameObject;
}
class CEOInfo;

// One hired CEO in the CEO window: portrait, name, level, skills and the upgrade price.
class CEOView {
public:
    static void Bind(engine::GameObject& row, CEOInfo& info);
};
