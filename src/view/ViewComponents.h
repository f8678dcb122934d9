#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the factory scene's own component types so that templates can name them.
class ViewComponents {
public:
    static void Register(engine::ComponentRegistry& registry);
};
