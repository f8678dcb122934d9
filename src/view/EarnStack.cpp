#include "view/EarnStack.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/scene/WorldText.h"
#include "view/FxEarnProxy.h"

namespace {

constexpr float kCos45 = 0.70710678f;

struct TextSize {
    float lines = 1, longest = 0;
};

TextSize Size(std::string_view text) {
    TextSize size;
    std::size_t line = 0;
    for (char c : text) {
        if (c == '\n') {
            ++size.lines;
            line = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            size.longest = std::max(size.longest, static_cast<float>(++line));
        }
    }
    return size;
}

}  // namespace

bool EarnStack::Box::Overlaps(const Box& other) const {
    return std::fabs(x - other.x) < halfWidth + other.halfWidth &&
           std::fabs(y - other.y) < halfHeight + other.halfHeight;
}

EarnStack::Box EarnStack::Measure(const FxEarnProxy& label) {
    const engine::WorldText* text = label.txtEarn;
    float line = text ? text->size : 0;
    TextSize size = Size(text ? std::string_view(text->text) : std::string_view());
    Box box;
    box.halfWidth = std::max(size.longest * kGlyph * line / 2, kCoinReach);
    box.halfHeight = (size.lines + kLineGap) * line / kCos45 / 2;
    engine::Vec3 at = label.gameObject()->Position();
    box.x = at.x;
    box.y = at.y + label.Rise();
    return box;
}

bool EarnStack::Gone(const FxEarnProxy& label) { return !label.txtEarn || label.txtEarn->color.a <= 0.01f; }

void EarnStack::Place(FxEarnProxy& label, const std::vector<FxEarnProxy*>& others, engine::Vec3 at,
                      float outward) {
    label.gameObject()->SetPosition(at);
    Box box = Measure(label);
    // The new label first, then those still showing, each measured once. Kept between calls:
    // under a boost a floor places labels every few frames, and the frame allocates nothing.
    static Boxes placed;
    placed.clear();
    placed.emplace_back(&label, box);
    for (FxEarnProxy* other : others)
        if (other != &label && !Gone(*other)) placed.emplace_back(other, Measure(*other));
    float inner = kChuteClear + box.halfWidth;
    float outer = inner + 2 * box.halfWidth + kLaneGap;
    box.x = outward * inner;
    float best = inner;
    if (float room = Room(box, placed); room < 0 && outer + box.halfWidth <= kReach) {
        box.x = outward * outer;
        if (Room(box, placed) > room) best = outer;
    }
    at.x = outward * best;
    label.gameObject()->SetPosition(at);
    placed.front().second = Measure(label);
    Lift(placed);
}

// How far the lane is clear above a label starting in it.
float EarnStack::Room(const Box& lane, const Boxes& placed) {
    float room = std::numeric_limits<float>::infinity();
    for (std::size_t i = 1; i < placed.size(); ++i) {
        const Box& b = placed[i].second;
        if (std::fabs(b.x - lane.x) >= b.halfWidth + lane.halfWidth || b.y + b.halfHeight < lane.y) continue;
        room = std::min(room, b.y - b.halfHeight - (lane.y + lane.halfHeight));
    }
    return room;
}

// From the new label up, each label rises just clear of those below it that it overlaps.
void EarnStack::Lift(Boxes& order) {
    // A stable order by height without std::stable_sort's scratch buffer: a few labels only.
    for (std::size_t i = 2; i < order.size(); ++i)
        for (std::size_t j = i; j > 1 && order[j].second.y < order[j - 1].second.y; --j)
            std::swap(order[j], order[j - 1]);
    for (std::size_t i = 1; i < order.size(); ++i) {
        Box& box = order[i].second;
        for (bool lifted = true; lifted;) {
            lifted = false;
            for (std::size_t j = 0; j < i; ++j) {
                const Box& below = order[j].second;
                if (!box.Overlaps(below)) continue;
                float up = below.y + below.halfHeight + box.halfHeight - box.y + 1e-4f;
                box.y += up;
                order[i].first->Lift(up);
                lifted = true;
            }
        }
    }
}
