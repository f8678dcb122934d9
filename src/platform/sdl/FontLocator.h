#pragma once

#include <string>

namespace engine {

// Finds the interface fonts on this machine through fontconfig, else at the usual Debian
// paths: DejaVu Sans (fonts-dejavu-core) for Latin, Greek and Cyrillic, and Noto Sans CJK
// (fonts-noto-cjk) for Chinese and Japanese, in its Simplified Chinese or Japanese face.
// An empty path when none is installed.
class FontLocator {
public:
    struct File {
        std::string path;
        long index = 0;  // the face within a font collection (.ttc)
    };

    static File Find(bool bold);
    static File FindCjk(bool bold, bool japanese);
    // True where the CJK faces arrive after the start (the browser fetches them when a language
    // needs them): until then their characters are not missing, only not drawn yet.
    static bool CjkComesLater();
};

}  // namespace engine
