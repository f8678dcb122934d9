#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;
class Sprite;

// The game's content folder. A resource name ("refdata/floor", "ui/Win_MainWindow",
// "Atlas/UI/coin_02") is a relative path under the root without its extension; the file is the
// first of name.json and name.txt that exists, and for a sprite name.svg. Names that could reach outside the
// root or that use other characters than letters, digits, "_ - . / !" and space are refused with an error
// line and read as missing.
class Resources {
public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    static bool IsValidName(std::string_view name);
    // The file a name maps to, or none when refused (logged) or missing.
    std::optional<std::filesystem::path> Locate(std::string_view name) const;
    bool Exists(std::string_view name) const { return Locate(name).has_value(); }
    std::optional<std::filesystem::path> LocateSprite(std::string_view name) const;

    // Text resources are cached after the first read.
    std::optional<std::string> LoadText(std::string_view name);
    // Sprites and audio definitions are cached; a missing one gives null (the caller says what
    // it was looking for), a malformed one logs the fault and gives null.
    std::shared_ptr<const Sprite> LoadSprite(std::string_view name);
    std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view name);

    // A resource that comes after start (the browser fetches its music once the game runs):
    // until it has arrived, its absence is expected rather than a fault.
    void ExpectLater(std::string name);
    bool IsLater(std::string_view name) const { return later_.contains(name); }
    // Its file is there now; the next load reads it.
    void Arrived(std::string_view name);

private:
    std::optional<std::filesystem::path> LocateAs(std::string_view name,
                                                  std::initializer_list<std::string_view> extensions) const;
    const std::string* CachedText(std::string_view name);

    std::filesystem::path root_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    std::set<std::string, std::less<>> later_;
};

}  // namespace engine
