#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace engine {
class Resources;
}

// Spins its object: `speed` degrees per second about each local axis (portal swirls, fans).
class RotateProxy : public engine::ComponentOf<RotateProxy> {
public:
    static constexpr const char* kType = "RotateProxy";
    std::string TypeName() const override { return kType; }
    void Read(const nlohmann::json& j, engine::Resources& resources);
    void Awake() override;
    void OnDestroy() override;
    void Update(float dt);

    engine::Vec3 speed{};

private:
    int loopId_ = 0;
};
