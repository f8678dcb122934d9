#pragma once

#include <utility>
#include <vector>

#include "platform/core/Vec3.h"

class FxEarnProxy;

// Where a floor's earn labels stand: beside the chute, never over its goods, and clear of one
// another. A new label starts at the floor's earn point next to the chute, or one label
// further out when that lane is taken and the label still fits on the narrowest screen; the
// shown labels it would overlap are lifted just clear, the lowest first, so under a boost
// they stack upward instead of piling up.
class EarnStack {
public:
    static constexpr float kChuteClear = 0.85f;  // |x| of a label's inner edge
    static constexpr float kReach = 4.0f;        // |x| a floor draws within, on the narrowest screen
    static constexpr float kLaneGap = 0.05f;
    static constexpr float kGlyph = 0.62f;      // a glyph's width, in line heights
    static constexpr float kCoinReach = 0.62f;  // the coin left of the text's middle
    static constexpr float kLineGap = 0.08f;    // between two labels, in line heights

    // A label's extent: its centre and half sizes in world x and y (a line seen from the
    // 45 degree camera takes 1/cos 45 of world y).
    struct Box {
        float x = 0, y = 0, halfWidth = 0, halfHeight = 0;
        bool Overlaps(const Box& other) const;
    };

    // Places `label` (its text already set) among `others`, those still showing on the floor;
    // `outward` is +1 for a floor right of the chute, -1 for one left of it.
    static void Place(FxEarnProxy& label, const std::vector<FxEarnProxy*>& others, engine::Vec3 at,
                      float outward);
    static Box Measure(const FxEarnProxy& label);
    // Faded out: it no longer needs room.
    static bool Gone(const FxEarnProxy& label);

private:
    // The new label and the others still showing, with their boxes.
    using Boxes = std::vector<std::pair<FxEarnProxy*, Box>>;
    static float Room(const Box& lane, const Boxes& placed);
    static void Lift(Boxes& order);
};
