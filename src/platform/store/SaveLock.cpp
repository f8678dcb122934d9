#include "platform/store/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

namespace engine {

#ifdef __EMSCRIPTEN__
// A browser page owns its storage alone.
SaveLock::SaveLock(const std::string&) : held_(true) {}
#else
SaveLock::SaveLock(const std::string& savePath) {
    std::string path = savePath + ".lock";
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        // A folder we cannot write: the save cannot be written either, and says so itself.
        Log::Warning("Could not open the lock file " + path + ": " + std::strerror(errno));
        held_ = true;
        return;
    }
    held_ = flock(fd_, LOCK_EX | LOCK_NB) == 0;
    if (!held_ && errno != EWOULDBLOCK) {
        Log::Warning("Could not lock " + path + ": " + std::strerror(errno));
        held_ = true;
    }
}
#endif

SaveLock::~SaveLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace engine
