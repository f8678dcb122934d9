#pragma once

#include <functional>
#include <vector>

// Remembers every singleton in order of creation so that tests and the console's restart
// can destroy them all, newest first. The game itself never calls ResetAll.
class SingletonRegistry {
public:
    static void Register(std::function<void()> destroy);
    static void ResetAll();

private:
    static std::vector<std::function<void()>>& Entries();
};
