#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/scene/Component.h"

namespace engine {

class Resources;

// Makes components from their template entries ({"type": "image", ...}) by type name. The
// constructor registers the scene's own kinds; every other module registers its own (the
// interface kit, physics, each window class under its class name), so the scene knows only
// Component.
class ComponentRegistry {
public:
    // Builds a component from its entry; may throw nlohmann::json::exception on bad fields.
    using Reader = std::function<std::unique_ptr<Component>(const nlohmann::json&, Resources&)>;

    ComponentRegistry();

    void Register(const std::string& type, Reader reader);
    // A type made with its default constructor, then T::Read(entry, resources) when it has one.
    template <typename T>
    void Register(const std::string& type) {
        Register(type, [](const nlohmann::json& j, Resources& resources) -> std::unique_ptr<Component> {
            auto c = std::make_unique<T>();
            if constexpr (requires { c->Read(j, resources); }) c->Read(j, resources);
            return c;
        });
    }

    // Null with an error line when the type is unknown or an entry field is malformed.
    std::unique_ptr<Component> Create(const std::string& type, const nlohmann::json& entry,
                                      Resources& resources, const std::string& where) const;

private:
    std::map<std::string, Reader> readers_;
};

}  // namespace engine
