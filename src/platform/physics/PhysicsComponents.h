#pragma once

namespace engine {

class ComponentRegistry;

// The physics component kinds ("collider", "body") for templates.
class PhysicsComponents {
public:
    static void Register(ComponentRegistry& registry);
};

}  // namespace engine
