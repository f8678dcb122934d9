/*
 * Fills a window's settings from its JSON object, turning enumeration names into values through
 * lists given here.
 */
#include "platform/uikit/WindowInfo.h"

#include <nlohmann/json.hpp>

#include "platform/scene/JsonConvert.h"

namespace engine {

void WindowInfo::Read(const nlohmann::json& j, Resources&) {
    // Shared by both animation fields and kept in the order of OpenAnimType: "Scale" stands at
    // index 2, as OpenAnimType::Scale is 2.
    std::initializer_list<std::string_view> animNames{"None",  "Position",      "Scale",
                                                      "Alpha", "ScaleAndAlpha", "Custom"};
    ReadEnumField(j, "windowType", windowType, {"Normal", "Modal", "Tips", "System"});
    ReadEnumField(j, "openAnimType", openAnimType, animNames);
    ReadEnumField(j, "closeAnimType", closeAnimType, animNames);
    ReadField(j, "animTime", animTime);
    ReadField(j, "closeOnEmpty", closeOnEmpty);
    ReadField(j, "mask", mask);
    ReadField(j, "defaultPos", defaultPos);
    ReadField(j, "openPos", openPos);
    ReadField(j, "group", group);
}

}  // namespace engine
