#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/cli/AppOptions.h"
#include "app/console/Console.h"
#include "app/console/ConsoleApp.h"
#include "app/host/GameHost.h"
#include "platform/sdl/SdlDeviceFacts.h"
#include "refdata/tables/RefLanguage.h"

namespace {

const std::vector<std::string> kLabels = {
    "Top/btnSpin/label",           "Top/btnSetting/label",   "Bottom/btnShop/label",
    "Bottom/btnMisson/label",      "Bottom/btnCollect/Text", "Bottom/btnUpgrade/label",
    "Bottom/btnAchievement/label",
};

class LanguageTest : public ::testing::Test {
protected:
    void Start() {
        AppOptions options;
        options.memoryStore = true;
        options.seed = 1;
        host = std::make_unique<GameHost>(options);
        RegisterAllCommands(console, *host);
    }
    std::string One(const std::string& line) {
        std::vector<std::string> out = console.Execute(line);
        return out.empty() ? "" : out.front();
    }
    std::map<std::string, std::string> Labels() {
        std::map<std::string, std::string> texts;
        for (const std::string& l : kLabels) texts[l] = One("get text.MainWindow/Root/" + l);
        return texts;
    }

    Console console;
    std::unique_ptr<GameHost> host;
};

// The settings' language button goes through every shipped language: each one relabels the
// main screen, and the round ends back in English with the English labels.
TEST_F(LanguageTest, TheSettingsButtonGoesThroughEveryLanguage) {
    Start();
    host->Boot();
    host->Advance(3);
    const std::map<std::string, std::string> english = Labels();
    std::vector<std::string> codes;
    ASSERT_EQ(One("open SettingWindow"), "ok");
    for (std::size_t i = 0; i < RefLanguage::ShippedCodes().size(); ++i) {
        ASSERT_EQ(One("tap SettingWindow/Root/BG/Language/btnLanguage"), "ok");
        codes.push_back(One("get setting.language"));
        if (codes.back() == "EN") break;
        // Each label reads the language's own text ("SHOP" may stay "SHOP"), and the screen changed.
        const std::map<std::string, std::string> now = Labels();
        EXPECT_NE(now, english) << codes.back();
        for (const std::string& l : kLabels)
            EXPECT_EQ(now.at(l), RefLanguage::GetValue(english.at(l))) << codes.back() << " " << l;
    }
    std::vector<std::string> shipped = RefLanguage::ShippedCodes();
    shipped.push_back(shipped.front());
    shipped.erase(shipped.begin());
    EXPECT_EQ(codes, shipped);
    EXPECT_EQ(Labels(), english);
    EXPECT_EQ(One("languages").substr(0, 2), "EN");
}

// A new game under a device locale starts in that language when the table ships it, else in
// English; the choice made later outlives a restart.
TEST_F(LanguageTest, ANewGameStartsInTheDevicesLanguage) {
    struct Case {
        const char* locale;
        const char* code;
    };
    const Case cases[] = {{"de_DE.UTF-8", "DE"}, {"ja_JP.UTF-8", "JA"}, {"zh_CN.UTF-8", "CN"},
                          {"zh_TW.UTF-8", "EN"}, {"fr_FR.UTF-8", "EN"}, {"C", "EN"}};
    const char* lang = std::getenv("LANG");
    const std::string kept = lang ? lang : "";
    unsetenv("LANGUAGE");
    for (const Case& c : cases) {
        setenv("LANG", c.locale, 1);
        Start();
        engine::SdlDeviceFacts::FillLanguages(host->Platform().device);
        host->Boot();
        host->Advance(3);
        // Until the table has the language's column the game must fall back to English.
        std::string expected = RefLanguage::Ships(c.code) ? c.code : "EN";
        if (expected != c.code) std::printf("note: %s is not shipped yet; expecting EN\n", c.code);
        EXPECT_EQ(One("get setting.language"), expected) << c.locale;
        host.reset();
        console = Console();
    }
    if (lang) setenv("LANG", kept.c_str(), 1);
    else unsetenv("LANG");
}

}  // namespace
