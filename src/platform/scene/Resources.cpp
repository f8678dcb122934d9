/*
 * Finds content files by resource name and caches what is loaded from them. Every lookup goes
 * through LocateAs, which validates the name before it touches the disk and then tries the
 * extensions in order. The loaders look in their cache first, then locate, read and parse. A name
 * with no file is not cached, so it is looked for again on the next call, whereas a sprite or clip
 * that fails to load is cached as null until Arrived drops the clip's entry.
 */
#include "platform/scene/Resources.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/scene/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/scene/Sprite.h"

namespace engine {
namespace {

// Backslash and colon are not in the set, so '/' is the one separator IsValidName has to split on.
// The cast is needed because isalnum is undefined for negative char values.
bool AllowedChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '/' ||
           c == ' ' || c == '!';  // the tip button's sprite is "tip!03"
}

// The name as it may appear in a log line: control and non-ASCII bytes become '?'.
std::string Printable(std::string_view name) {
    std::string out(name.substr(0, 200));
    for (char& c : out)
        if (!std::isprint(static_cast<unsigned char>(c))) c = '?';
    return out;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    std::string s = std::move(text).str();
    // Drops a UTF-8 byte order mark so that parsers see the text's first real character.
    if (s.starts_with("\xEF\xBB\xBF")) s.erase(0, 3);
    return s;
}

}  // namespace

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

bool Resources::IsValidName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!AllowedChar(c)) return false;
    std::size_t start = 0;
    // The <= lets a trailing slash yield one last empty part: for "a/" start becomes 2, equal to
    // the size, and the name is refused. "ui/a" gives "ui" and "a", then start is 5 and the loop
    // ends.
    while (start <= name.size()) {
        std::size_t end = std::min(name.find('/', start), name.size());
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view name) const {
    return LocateAs(name, {".json", ".txt"});
}

std::optional<std::filesystem::path> Resources::LocateSprite(std::string_view name) const {
    return LocateAs(name, {".svg"});
}

std::optional<std::filesystem::path> Resources::LocateAs(
    std::string_view name, std::initializer_list<std::string_view> extensions) const {
    if (!IsValidName(name)) {
        Log::Error("Resources: refused resource name \"" + Printable(name) + "\"");
        return std::nullopt;
    }
    for (std::string_view ext : extensions) {
        // The extension is appended to the string, not swapped in, so a dot in the name survives:
        // "a.b" becomes "a.b.json".
        std::filesystem::path path = root_ / (std::string(name) + std::string(ext));
        // With an error code the check doesn't throw; a path that can't be examined counts as
        // missing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return std::nullopt;
}

// The pointer leads into texts_, whose map nodes stay put when others are added, so it holds as
// long as the entry does. LoadText hands out a copy instead.
const std::string* Resources::CachedText(std::string_view name) {
    if (auto it = texts_.find(name); it != texts_.end()) return &it->second;
    auto path = Locate(name);
    if (!path) return nullptr;
    auto text = ReadFile(*path);
    if (!text) {
        Log::Error("Resources: cannot read " + path->string());
        return nullptr;
    }
    return &texts_.emplace(std::string(name), std::move(*text)).first->second;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    const std::string* text = CachedText(name);
    if (!text) return std::nullopt;
    return *text;
}

std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    auto path = LocateSprite(name);
    if (!path) return nullptr;
    auto text = ReadFile(*path);
    // Set beforehand for the case where the file was found but couldn't be read, as the parser
    // then never runs to give its own message.
    std::string error = "cannot read " + path->string();
    auto sprite = text ? Sprite::FromSvg(std::string(name), *text, *path, error) : nullptr;
    if (!sprite) Log::Error("Resources: " + std::string(name) + ".svg: " + error);
    sprites_.emplace(std::string(name), sprite);  // a broken file is reported once
    return sprite;
}

std::shared_ptr<const AudioClip> Resources::LoadAudioClip(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    // The .ogg file wins when both exist.
    auto path = LocateAs(name, {".ogg", ".wav"});
    if (!path) return nullptr;
    auto bytes = ReadFile(*path);
    std::string error = "cannot read " + path->string();
    auto clip = bytes ? AudioClip::FromFile(std::string(name), *bytes, *path, error) : nullptr;
    if (!clip) Log::Error("Resources: " + path->string() + ": " + error);
    clips_.emplace(std::string(name), clip);  // a broken file is reported once
    return clip;
}

void Resources::ExpectLater(std::string name) { later_.insert(std::move(name)); }

// Erasing the clip also clears a null kept from an earlier failed load, which would otherwise be
// returned for good. Holders of the old clip keep it through their shared_ptr. Erasing goes by
// iterator because the lookup by string_view does not need a std::string key.
void Resources::Arrived(std::string_view name) {
    if (auto it = later_.find(name); it != later_.end()) later_.erase(it);
    if (auto it = clips_.find(name); it != clips_.end()) clips_.erase(it);
}

}  // namespace engine
