#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Console.h"
#include "app/ConsoleApp.h"
#include "app/GameHost.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldText.h"
#include "view/FactoryView.h"
#include "view/FactoryViewMgr.h"
#include "view/FloorView.h"
#include "view/FxEarnProxy.h"

namespace {

constexpr float kChuteHalf = 0.75f;  // the goods ride within this of the middle
constexpr float kCos45 = 0.70710678f;

// A label's text as the 45 degree camera sees it, in world x and y: glyphs at least half a
// line wide.
struct Extent {
    float x, y, halfWidth, halfHeight;
};

Extent Measure(const FxEarnProxy& label) {
    const engine::WorldText& text = *label.txtEarn;
    std::size_t lines = 1, longest = 0, run = 0;
    for (char c : text.text) {
        run = c == '\n' ? 0 : run + 1;
        lines += c == '\n';
        longest = std::max(longest, run);
    }
    engine::Vec3 at = text.gameObject()->Position();
    return {at.x, at.y, 0.5f * 0.5f * text.size * static_cast<float>(longest),
            0.5f * text.size * static_cast<float>(lines) / kCos45};
}

class EarnLabelTest : public ::testing::Test {
protected:
    EarnLabelTest() {
        AppOptions options;
        options.memoryStore = true;
        options.seed = 1;
        host_ = std::make_unique<GameHost>(options);
        RegisterAllCommands(console_, *host_);
    }
    void Run(const std::string& line) { console_.Execute(line); }

    std::unique_ptr<GameHost> host_;
    Console console_;
};

// A boost pays a floor several times a second: every label stays readable (none over
// another) and off the chute's goods, with its multiplier line, for its two seconds.
TEST_F(EarnLabelTest, LabelsOfABurstNeitherOverlapNorCoverTheChute) {
    // Floors without an animal pay nothing of their own: the labels are the test's.
    for (int floor : {1, 2}) Run("store-set FLOOR_LEVEL_" + std::to_string(floor) + "_1 int 1");
    host_->Boot();
    host_->Advance(3);
    Run("boost-add 1");
    Run("boost-use 1");
    FactoryView* factory = FactoryViewMgr::Instance().CurrentView();
    ASSERT_NE(factory, nullptr);
    for (int id : {1, 2}) {
        FloorView* floor = factory->GetFloorViewWithID(id);
        ASSERT_NE(floor, nullptr);
        for (double gain : {36000.0, 1.5e9, 7.0, 123456.0, 36000.0, 4.2e12, 99.0, 5.0e5}) {
            floor->ShowEarn(gain);
            host_->Advance(0.1);
        }
        std::vector<Extent> shown;
        for (const FxEarnProxy* label : floor->earnProxyList) {
            ASSERT_NE(label->txtEarn, nullptr);
            if (label->txtEarn->color.a <= 0.01f) continue;  // faded out
            EXPECT_NE(label->txtEarn->text.find("\nx"), std::string::npos) << label->txtEarn->text;
            shown.push_back(Measure(*label));
        }
        ASSERT_GE(shown.size(), 8u) << "floor " << id;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Extent& a = shown[i];
            EXPECT_GE(std::fabs(a.x) - a.halfWidth, kChuteHalf) << "floor " << id << " label " << i;
            for (std::size_t j = 0; j < i; ++j) {
                const Extent& b = shown[j];
                bool apart = std::fabs(a.x - b.x) >= a.halfWidth + b.halfWidth ||
                             std::fabs(a.y - b.y) >= a.halfHeight + b.halfHeight - 1e-3f;
                EXPECT_TRUE(apart) << "floor " << id << " labels " << j << " and " << i;
            }
        }
        host_->Advance(2.1);
        EXPECT_TRUE(floor->earnProxyList.empty()) << "floor " << id;
    }
}

}  // namespace
