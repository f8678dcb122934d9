#pragma once

#include <functional>
#include <vector>

namespace engine {

// Focus and quit notifications of the operating system, delivered to the game.
class AppLifecycle {
public:
    void OnFocus(std::function<void(bool)> handler) { focus_.push_back(std::move(handler)); }
    void OnQuit(std::function<void()> handler) { quit_.push_back(std::move(handler)); }
    void NotifyFocus(bool focus);
    void NotifyQuit();
    void Clear();

private:
    std::vector<std::function<void(bool)>> focus_;
    std::vector<std::function<void()>> quit_;
};

}  // namespace engine
