#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/cli/AppOptions.h"
#include "app/console/Console.h"
#include "app/console/ConsoleApp.h"
#include "app/host/GameHost.h"
#include "frame/save/SaveKey.h"
#include "progression/boosts/SignDate.h"

// The whole game booted headless with its console, on a store prepared before the boot.
class ViewGame : public ::testing::Test {
public:
    using Keys = std::vector<std::pair<std::string, int>>;

protected:
    ViewGame() : host(Options()) {}

    static AppOptions Options() {
        AppOptions o;
        o.memoryStore = true;
        o.seed = 1;
        return o;
    }
    // Stores the keys, boots and plays past the loading screen.
    void Boot(const Keys& keys = {}, int width = 1080, int height = 1920) {
        for (const auto& [key, value] : keys) host.Platform().store->SetInt(key, value);
        // Today's sign-in was offered already: its window would hold drags back.
        host.Platform().store->SetString(SaveKey::kSignOfferedDate, SignDate::Text(SignDate::Today()));
        host.Platform().device.SetScreenSize(width, height);
        RegisterAllCommands(console, host);
        host.Boot();
        host.Advance(2.5);
    }
    std::string Run(const std::string& line) {
        auto out = console.Execute(line);
        return out.empty() ? std::string() : out.front();
    }
    int Int(const std::string& query) { return std::stoi(console.Get(query).value_or("-1")); }

    GameHost host;
    Console console;
};
