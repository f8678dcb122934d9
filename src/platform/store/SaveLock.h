#pragma once

#include <string>

namespace engine {

// One game per save: an exclusive lock on "<save>.lock", held while the game runs and freed by
// the system however the game ends. Two games writing the same file would merge into nonsense.
class SaveLock {
public:
    explicit SaveLock(const std::string& savePath);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // False when another game holds the save.
    bool Held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace engine
