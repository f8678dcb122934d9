#pragma once

#include <string_view>

namespace engine {

// The door to the phone's store-review plug-in: a static call, without arguments, into
// a native class. Where there is no such plug-in the call does nothing.
class IRatingPrompt {
public:
    virtual ~IRatingPrompt() = default;
    virtual void CallStatic(std::string_view nativeClass, std::string_view method) = 0;
};

}  // namespace engine
