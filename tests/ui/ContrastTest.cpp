/*
 * Measures the contrast of window texts against the art behind them and lists those below 4.5 to
 * 1. Walk goes through a window template depth first and appends each active image to a list with
 * its screen rectangle and, where one can be told, its colour. When it meets a text, Check
 * searches that list backwards for the image under the text's centre and compares luminances.
 * Image colours come from the SVG source of the sprite times the image's tint. Failures gather in
 * one list over all windows, so a single run reports them together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/RectTransform.h"
#include "platform/uikit/Text.h"
#include "platform/uikit/UiKitComponents.h"
#include "ui/framework/UiComponents.h"
#include "view/ViewComponents.h"

namespace fs = std::filesystem;

namespace {

// The size the rectangles are laid out for; which image lies under a text's centre depends on it.
const engine::Vec2 kScreen{1080, 1920};

double Channel(float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
double Luminance(engine::Color c) {
    return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b);
}
// The order of the arguments does not matter. Black on white gives 1.05 / 0.05 = 21, and two equal
// colours give 1.
double Ratio(engine::Color a, engine::Color b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Expects "#RRGGBB" and reads two digits from offsets 1, 3 and 5: "#FF8000" gives 1, 128/255
// (about 0.502) and 0. Callers check the form first, because std::stoi throws where it finds no
// digits.
engine::Color Hex(const std::string& hex) {
    auto channel = [&](int i) {
        return static_cast<float>(std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16)) / 255;
    };
    return {channel(0), channel(1), channel(2), 1};
}

std::string Hex(engine::Color c) {
    // Room for '#', six digits and the closing null, which is enough while the channels stay
    // within 0 to 1.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
    return text;
}

// The colour a sprite shows where text sits on it: the fill of its largest opaque rectangle
// (shadows and highlights are translucent), or the lightest stop of a gradient.
std::optional<engine::Color> BackColourOf(const fs::path& svg) {
    std::ifstream in(svg);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    // A file that cannot be opened also ends here, as an empty text, and so counts as art of no
    // known colour.
    if (s.empty()) return std::nullopt;
    // One mention of a gradient anywhere in the file decides the case: the stops are read and the
    // rectangles are not looked at.
    if (s.find("Gradient") != std::string::npos) {
        static const std::regex stop(R"re(stop-color="(#[0-9A-Fa-f]{6})")re");
        std::optional<engine::Color> lightest;
        for (std::sregex_iterator it(s.begin(), s.end(), stop), end; it != end; ++it) {
            engine::Color c = Hex((*it)[1]);
            if (!lightest || Luminance(c) > Luminance(*lightest)) lightest = c;
        }
        return lightest;
    }
    static const std::regex rect(R"re(<rect([^>]*)/?>)re");
    static const std::regex attr(R"re(\b(width|height|fill)="([^"]*)")re");
    std::optional<engine::Color> best;
    double bestArea = 0;
    for (std::sregex_iterator it(s.begin(), s.end(), rect), end; it != end; ++it) {
        std::string attrs = (*it)[1];
        // Matches inside the whole attribute text, so fill-opacity rules a rectangle out just as
        // opacity does.
        if (attrs.find("opacity") != std::string::npos) continue;
        // A rectangle that lacks a width or height keeps an area of 0 and can never beat bestArea.
        double w = 0, h = 0;
        std::string fill;
        for (std::sregex_iterator a(attrs.begin(), attrs.end(), attr); a != end; ++a) {
            if ((*a)[1] == "width") w = std::stod((*a)[2]);
            if ((*a)[1] == "height") h = std::stod((*a)[2]);
            if ((*a)[1] == "fill") fill = (*a)[2];
        }
        // Fills such as "none" or a url() reference fail the form test. Of two equal areas the
        // earlier one stays, since the comparison is strict.
        if (fill.size() == 7 && fill[0] == '#' && w * h > bestArea) {
            bestArea = w * h;
            best = Hex(fill);
        }
    }
    return best;
}

struct Drawn {
    engine::Rect rect;
    std::optional<engine::Color> colour;  // none: translucent, or art of no one colour
};

// Window templates drawn in order, as the screen shows them: each text against the last
// image drawn before it under its centre.
class ContrastTest : public ::testing::Test {
protected:
    ContrastTest() {
        engine::UiKitComponents::Register(library_.Registry());
        engine::PhysicsComponents::Register(library_.Registry());
        UiComponents::Register(library_.Registry());
        ViewComponents::Register(library_.Registry());
    }

    std::optional<engine::Color> ColourOf(const engine::Image& image) const {
        // Something below would shine through, so no single colour can be named.
        if (image.color.a < 0.99f) return std::nullopt;
        engine::Color base{1, 1, 1, 1};
        if (image.sprite) {
            std::string name = image.sprite->name;
            auto flat = BackColourOf(root_ / (name + ".svg"));
            if (!flat) return std::nullopt;
            base = *flat;
        }
        // The tint multiplies the sprite's colour: a sprite channel of 0.8 under a tint of 0.5
        // shows as 0.4. An image without a sprite starts from white and shows the tint itself.
        return engine::Color{base.r * image.color.r, base.g * image.color.g, base.b * image.color.b, 1};
    }

    // Visits a node's own image first, then its text, then its children, which is the drawing
    // order. A node without a RectTransform ends the walk for its whole branch.
    void Walk(const engine::GameObject& node, std::vector<Drawn>& drawn, const std::string& window,
              std::vector<std::string>& low) const {
        const auto* rect = node.GetComponent<engine::RectTransform>();
        if (!rect) return;
        engine::Rect on = rect->ScreenRect(kScreen);
        if (const auto* image = node.GetComponent<engine::Image>(); image && node.ActiveSelf())
            drawn.push_back({on, ColourOf(*image)});
        // Texts are checked on switched-off nodes too, against the images listed up to that point.
        if (const auto* text = node.GetComponent<engine::Text>())
            Check(*text, on, drawn, window + "/" + node.Name(), low);
        // Taken after the node's own image; a switched-off node has added none, so cutting back to
        // the mark removes all that its branch drew.
        std::size_t mark = drawn.size();
        for (const engine::GameObject* child : node.Children())
            Walk(*child, drawn, window + "/" + node.Name(), low);
        // A switched-off branch draws nothing over its later siblings.
        if (!node.ActiveSelf()) drawn.resize(mark);
    }

    void Check(const engine::Text& text, engine::Rect on, const std::vector<Drawn>& drawn,
               const std::string& path, std::vector<std::string>& low) const {
        // The newest entry comes first, so the first rectangle that holds the centre belongs to
        // the topmost image there.
        for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
            if (!it->rect.Contains(on.Center())) continue;
            // An image of unknown colour ends the search without a verdict, and the text is not
            // counted; a colour further down is covered by this image.
            if (!it->colour) return;
            // An outline of two pixels or more carries the glyph on its own.
            bool outlined = text.outlineWidth >= 2 && text.outlineColor.a >= 0.5f;
            double ratio = Ratio(text.color, outlined ? text.outlineColor : *it->colour);
            if (ratio < 4.5) low.push_back(path + ": " + std::to_string(ratio) + " on " + Hex(*it->colour));
            ++checked;
            return;
        }
    }

    fs::path root_ = std::getenv("BARNSTACK_RESOURCES") ? std::getenv("BARNSTACK_RESOURCES") : "resources";
    engine::Resources resources_{root_};
    engine::TemplateLibrary library_{resources_};
    // Mutable because the const Check counts the texts it really measured.
    mutable int checked = 0;
};

TEST_F(ContrastTest, EveryTextReadsAtFourAndAHalfToOneOnTheColourBehindIt) {
    std::vector<std::string> low;
    int windows = 0;
    for (const auto& entry : fs::directory_iterator(root_ / "ui")) {
        std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".json" || !stem.starts_with("Win_")) continue;
        const engine::GameObject* prototype = library_.Load("ui/" + stem);
        if (!prototype) continue;
        ++windows;
        // Starts empty for each window, so one window's images never serve as another's
        // background.
        std::vector<Drawn> drawn;
        Walk(*prototype, drawn, stem, low);
    }
    // These floors keep the test from passing when no templates are found or few texts get a
    // measurable background.
    EXPECT_GT(windows, 20);
    EXPECT_GT(checked, 30);
    EXPECT_EQ(low, std::vector<std::string>{});
}

}  // namespace
