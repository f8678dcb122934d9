#pragma once

namespace engine {

class ComponentRegistry;

// The interface kit's component kinds, by their template names ("text", "image", ...).
class UiKitComponents {
public:
    static void Register(ComponentRegistry& registry);
};

}  // namespace engine
