#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/Component.h"
#include "platform/core/Vec3.h"
#include "platform/uikit/WindowTypes.h"

namespace engine {

class Resources;

// The layout template's settings of a window, on the window's root object.
class WindowInfo : public ComponentOf<WindowInfo> {
public:
    static constexpr const char* kType = "windowInfo";
    std::string TypeName() const override { return kType; }
    // Enumerations are read from their member name ("Modal") or their number.
    void Read(const nlohmann::json& j, Resources& resources);

    WindowType windowType = WindowType::Normal;
    OpenAnimType openAnimType = OpenAnimType::None;
    OpenAnimType closeAnimType = OpenAnimType::None;
    float animTime = 0.2f;
    bool closeOnEmpty = false;
    bool mask = false;
    Vec3 defaultPos{};
    Vec3 openPos{};
    int group = 0;
};

}  // namespace engine
