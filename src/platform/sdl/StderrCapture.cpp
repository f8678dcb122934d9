/*
 * Points descriptor 2 at a temporary file, so output from C libraries is caught as well, until
 * Take() restores it and reads the file back.
 */
#include "platform/sdl/StderrCapture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

StderrCapture::StderrCapture() {
    char path[] = "/tmp/barnstack-stderr-XXXXXX";
    file_ = mkstemp(path);
    if (file_ < 0) return;
    // The open descriptor keeps the file usable; it disappears once closed.
    unlink(path);
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    if (saved_ < 0 || dup2(file_, STDERR_FILENO) < 0) {
        if (saved_ >= 0) close(saved_);
        close(file_);
        saved_ = file_ = -1;
    }
}

StderrCapture::~StderrCapture() { Take(); }

std::string StderrCapture::Take() {
    // Nothing was redirected, or an earlier call already took the text.
    if (saved_ < 0) return {};
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
    std::string text;
    char buffer[4096];
    lseek(file_, 0, SEEK_SET);
    for (ssize_t n; (n = read(file_, buffer, sizeof buffer)) > 0 && text.size() < 65536;)
        text.append(buffer, n);
    close(file_);
    file_ = -1;
    return text;
}

}  // namespace engine
