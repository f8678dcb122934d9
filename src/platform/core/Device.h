#pragma once

#include <string>
#include <vector>

namespace engine {

// Screen and process facts the game reads or sets: screen size, sleep time-out,
// culture and device language.
class Device {
public:
    int ScreenWidth() const { return width_; }
    int ScreenHeight() const { return height_; }
    void SetScreenSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    int SleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }
    const std::string& Culture() const { return culture_; }
    void SetCulture(std::string culture) { culture_ = std::move(culture); }
    // The device's language, the first of the languages its user prefers.
    const std::string& Language() const { return languages_.front(); }
    void SetLanguage(std::string language) { languages_ = {std::move(language)}; }
    // Every language the user prefers, most preferred first; never empty.
    const std::vector<std::string>& Languages() const { return languages_; }
    void SetLanguages(std::vector<std::string> languages) {
        if (!languages.empty()) languages_ = std::move(languages);
    }
    // "Headless", or the window backend's operating system ("Linux", "Android", ...).
    const std::string& Platform() const { return platform_; }
    void SetPlatform(std::string platform) { platform_ = std::move(platform); }

private:
    int width_ = 1080;
    int height_ = 1920;
    int sleepTimeout_ = -2;  // the platform's "system setting"
    std::string culture_ = "en-US";
    std::vector<std::string> languages_{"English"};
    std::string platform_ = "Headless";
};

}  // namespace engine
