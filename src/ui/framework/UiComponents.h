#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the interface's own component types (the root and every window class) so that
// templates can name them.
class UiComponents {
public:
    static void Register(engine::ComponentRegistry& registry);
};
