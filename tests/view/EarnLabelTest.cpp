#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/WorldText.h"
#include "support/ViewGame.h"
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

// The whole game, headless: its floors' views place the labels.
class EarnLabelTest : public ViewGame {};

// A boost pays a floor several times a second: every label stays readable (none over
// another) and off the chute's goods, with its multiplier line, for its two seconds.
TEST_F(EarnLabelTest, LabelsOfABurstNeitherOverlapNorCoverTheChute) {
    // Floors without an animal pay nothing of their own: the labels are the test's.
    Boot({{"FLOOR_LEVEL_1_1", 1}, {"FLOOR_LEVEL_2_1", 1}});
    host.Advance(0.5);
    Run("boost-add 1");
    Run("boost-use 1");
    FactoryView* factory = FactoryViewMgr::Instance().CurrentView();
    ASSERT_NE(factory, nullptr);
    for (int id : {1, 2}) {
        FloorView* floor = factory->GetFloorViewWithID(id);
        ASSERT_NE(floor, nullptr);
        for (double gain : {36000.0, 1.5e9, 7.0, 123456.0, 36000.0, 4.2e12, 99.0, 5.0e5}) {
            floor->ShowEarn(gain);
            host.Advance(0.1);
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
        host.Advance(2.1);
        EXPECT_TRUE(floor->earnProxyList.empty()) << "floor " << id;
    }
}

}  // namespace
