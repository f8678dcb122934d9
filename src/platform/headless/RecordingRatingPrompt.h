#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/IRatingPrompt.h"

namespace engine {

// Headless rating prompt: shows nothing and keeps the native calls made.
class RecordingRatingPrompt : public IRatingPrompt {
public:
    using Call = std::pair<std::string, std::string>;  // native class, method

    void CallStatic(std::string_view nativeClass, std::string_view method) override {
        calls_.emplace_back(std::string(nativeClass), std::string(method));
    }

    const std::vector<Call>& Calls() const { return calls_; }

private:
    std::vector<Call> calls_;
};

}  // namespace engine
