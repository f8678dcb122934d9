/*
 * Gives the advert tests a whole simulated world: a headless platform with a fixed start time, an
 * advert network driven by that platform's loop and clock, and helpers that advance time and
 * search the recorded events and log. The network is installed on construction, but nothing boots
 * until a test asks, which leaves room to change settings, saved values or the fill rate first.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ads/AdManager.h"
#include "ads/AdsHandler.h"
#include "ads/OrvSDKBundleBehaviour.h"
#include "frame/core/SingletonRegistry.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/SimulatedAdNetwork.h"

// The headless platform with the simulated advert network, and the bundle root booted on demand.
class AdsWorld : public ::testing::Test {
protected:
    explicit AdsWorld(std::string resources = std::getenv("BARNSTACK_RESOURCES"))
        : platform(Options(std::move(resources))), network(platform.loop, platform.clock) {
        AdsHandler::UseNetwork(&network);
    }
    ~AdsWorld() override {
        // The singletons go first, while the network and platform they may use still exist; the
        // members are destroyed after this body.
        SingletonRegistry::ResetAll();
        AdsHandler::UseNetwork(nullptr);
    }

    static engine::HeadlessOptions Options(std::string resources) {
        engine::HeadlessOptions o;
        o.resources = resources;
        o.startMillis = 1'700'000'000'000;  // 2023-11-14 22:13:20 UTC
        return o;
    }

    AdManager& Boot() {
        OrvSDKBundleBehaviour::Create(*platform.scene);
        return AdManager::Instance();
    }
    void Seconds(double s) { platform.Advance(s); }
    // Runs frames until `done` holds or `limit` seconds pass; the seconds it took.
    template <typename F>
    double Until(F done, double limit = 60) {
        double t = 0;
        // A timeout is not reported as a failure: the result is then about `limit`, so callers
        // check their condition again.
        while (!done() && t < limit) {
            platform.Step();
            t += 1.0 / 60;
        }
        return t;
    }
    int Count(const std::string& name) const {
        const auto& e = platform.analytics.Events();
        return static_cast<int>(
            std::count_if(e.begin(), e.end(), [&](const auto& x) { return x.name == name; }));
    }
    int CountKind(const std::string& kind, const std::string& name) const {
        const auto& e = platform.analytics.Events();
        return static_cast<int>(std::count_if(
            e.begin(), e.end(), [&](const auto& x) { return x.kind == kind && x.name == name; }));
    }
    bool Logged(const std::string& part) const {
        // Searches the newest 2000 lines, so older ones do not count.
        for (const auto& l : platform.logRing.Last(2000))
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }
    AdManager& Ads() { return AdManager::Instance(); }
    bool RewardReady() { return Ads().IsRewardADReady(); }

    // Declared before the network, which is built from this platform's loop and clock.
    engine::HeadlessPlatform platform;
    engine::SimulatedAdNetwork network;
};
