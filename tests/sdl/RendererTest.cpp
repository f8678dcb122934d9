#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "Shot.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/StoreTempDir.h"

using namespace engine;

namespace {

// A 40 x 40 box: red inside, a 10 px blue frame, nine-sliced on the frame.
constexpr const char* kBox =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" data-border="10 10 10 10">
  <rect width="40" height="40" fill="#0000FF"/><rect x="10" y="10" width="20" height="20" fill="#FF0000"/></svg>)";

// On a 540 x 960 surface a design pixel is half an output pixel.
constexpr const char* kScene = R"({"name": "Canvas", "components": [{"type": "canvas"}], "children": [
  {"name": "Sliced", "components": [
    {"type": "rectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 1500], "sizeDelta": [600, 200]},
    {"type": "image", "sprite": "T/box", "imageType": "Sliced"}]},
  {"name": "Half", "components": [
    {"type": "rectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 1100], "sizeDelta": [400, 200]},
    {"type": "image", "color": "#00FF00", "imageType": "Filled", "fillAmount": 0.5}]},
  {"name": "Pie", "components": [
    {"type": "rectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 600], "sizeDelta": [400, 400]},
    {"type": "image", "color": "#FFFF00", "imageType": "Filled", "fillMethod": "Radial360", "fillOrigin": 2, "fillAmount": 0.25}]},
  {"name": "Clip", "components": [
    {"type": "rectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [600, 600], "sizeDelta": [200, 200]},
    {"type": "rectMask"}],
   "children": [{"name": "Wide", "components": [
     {"type": "rectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [0, 0], "sizeDelta": [400, 200]},
     {"type": "image", "color": "#FF00FF"}]}]},
  {"name": "Model", "transform": {"scale": [100, 100, 1]}, "components": [
    {"type": "rectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [800, 1100], "sizeDelta": [1, 1]}],
   "children": [{"name": "model", "components": [{"type": "spriteRenderer", "sprite": "T/box"}]}]},
  {"name": "Label", "components": [
    {"type": "rectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 200], "sizeDelta": [800, 200]},
    {"type": "text", "text": "Barnstack", "fontSize": 120, "color": "#000000", "bold": true}]}]})";

const SDL_Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255},
    kYellow{255, 255, 0, 255}, kMagenta{255, 0, 255, 255}, kSky{158, 216, 240, 255}, kBlack{0, 0, 0, 255};

class RendererTest : public ::testing::Test {
protected:
    RendererTest() {
        std::filesystem::create_directories(dir.Path() / "Atlas/T");
        std::ofstream(dir.File("Atlas/T/box.svg")) << kBox;
        platform.scene->Instantiate(*platform.templates.Parse(kScene, "test"));
    }
    static HeadlessOptions Options(const StoreTempDir& d) {
        HeadlessOptions o;
        o.resources = d.Path();
        return o;
    }
    // Output fraction of a design point (y up) on the 1080 x 1920 screen.
    static float Fx(float x) { return x / 1080; }
    static float Fy(float y) { return 1 - y / 1920; }

    StoreTempDir dir;
    HeadlessPlatform platform{Options(dir)};
    SdlPlatform sdl{platform, SdlOptions{false, 540, 960, false, false}};
};

TEST_F(RendererTest, DrawsSlicesFillsPiesMasksTextsAndSprites) {
    ASSERT_TRUE(sdl.Ok());
    std::filesystem::path png = dir.File("shot.png");
    ASSERT_TRUE(sdl.Screenshot(png));
    Shot shot(png);
    ASSERT_TRUE(shot.Ok());
    EXPECT_EQ(shot.Width(), 540);
    // The frame keeps its 10 px (5 output px) on a 600 x 200 box; the middle stretches.
    EXPECT_TRUE(Shot::Near(shot.At(Fx(400), Fy(1600)), kRed));
    EXPECT_TRUE(Shot::Near(shot.At(Fx(104), Fy(1600)), kBlue));
    EXPECT_TRUE(Shot::Near(shot.At(Fx(130), Fy(1600)), kRed));
    // Half filled from the left.
    EXPECT_TRUE(Shot::Near(shot.At(Fx(150), Fy(1200)), kGreen));
    EXPECT_TRUE(Shot::Near(shot.At(Fx(450), Fy(1200)), kSky));
    // A quarter pie from the top, clockwise: the upper right quadrant only.
    EXPECT_TRUE(Shot::Near(shot.At(Fx(350), Fy(900)), kYellow));
    EXPECT_TRUE(Shot::Near(shot.At(Fx(250), Fy(900)), kSky));
    EXPECT_TRUE(Shot::Near(shot.At(Fx(350), Fy(700)), kSky));
    // The mask cuts the wide child at its own right edge.
    EXPECT_TRUE(Shot::Near(shot.At(Fx(700), Fy(700)), kMagenta));
    EXPECT_TRUE(Shot::Near(shot.At(Fx(900), Fy(700)), kSky));
    // A scene sprite under a rect: 40 sprite pixels are 0.4 units, times the rect's scale.
    EXPECT_TRUE(Shot::Near(shot.At(Fx(800), Fy(1100)), kRed));
    EXPECT_TRUE(Shot::Near(shot.At(Fx(800), Fy(1115)), kBlue));
    EXPECT_TRUE(Shot::Near(shot.At(Fx(800), Fy(1130)), kSky));
    // The text leaves dark pixels in its box.
    int dark = 0;
    for (float x = 150; x < 850; x += 5)
        if (Shot::Near(shot.At(Fx(x), Fy(300)), kBlack, 60)) ++dark;
    EXPECT_GT(dark, 10);
}

// A world canvas (a floor's panel) in front of two sprites: the plain one stays behind it, the
// raised one (a carried animal) is drawn over it.
TEST_F(RendererTest, RaisedSpritesAreDrawnOverTheWorldCanvases) {
    platform.scene->Instantiate(*platform.templates.Parse(R"({"name": "World", "children": [
      {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
       "components": [{"type": "camera", "orthographicSize": 5}]},
      {"name": "Plain", "transform": {"position": [-1.5, 0, 0], "scale": [2.5, 2.5, 1]},
       "components": [{"type": "spriteRenderer", "sprite": "T/box", "sortingOrder": 50}]},
      {"name": "Raised", "transform": {"position": [1.5, 0, 0], "scale": [2.5, 2.5, 1]},
       "components": [{"type": "spriteRenderer", "sprite": "T/box", "sortingLayer": 1}]},
      {"name": "Panel", "transform": {"position": [0, 0, 1], "scale": [0.01, 0.01, 0.01]},
       "components": [{"type": "canvas", "renderMode": "World"}, {"type": "rectTransform", "sizeDelta": [600, 200]}],
       "children": [{"name": "plate", "components": [
         {"type": "rectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         {"type": "image", "color": "#00FF00"}]}]}]})",
                                                          "test"));
    std::filesystem::path png = dir.File("world.png");
    ASSERT_TRUE(sdl.Screenshot(png));
    Shot shot(png);
    ASSERT_TRUE(shot.Ok());
    // 192 design pixels to a unit: the sprites' centres at x 252 and 828, the panel from 0 to 1080.
    EXPECT_TRUE(Shot::Near(shot.At(Fx(252), Fy(960)), kGreen));
    EXPECT_TRUE(Shot::Near(shot.At(Fx(828), Fy(960)), kRed));
    EXPECT_TRUE(Shot::Near(shot.At(Fx(540), Fy(960)), kGreen));
}

// A pill whose borders take its whole height: drawn taller, its middle still fills.
TEST_F(RendererTest, BordersThatMeetStretchTheirSeam) {
    std::ofstream(dir.File("Atlas/T/pill.svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" data-border="10 10 10 10">)"
        << R"(<rect width="40" height="20" fill="#FFFF00"/></svg>)";
    platform.scene->Instantiate(*platform.templates.Parse(
        R"({"components": [{"type": "canvas", "sortingOrder": 5}], "children": [{"components": [
            {"type": "rectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
             "anchoredPosition": [100, 1300], "sizeDelta": [400, 160]},
            {"type": "image", "sprite": "T/pill", "imageType": "Sliced"}]}]})",
        "test"));
    std::filesystem::path png = dir.File("pill.png");
    ASSERT_TRUE(sdl.Screenshot(png));
    Shot shot(png);
    ASSERT_TRUE(shot.Ok());
    EXPECT_TRUE(Shot::Near(shot.At(Fx(300), Fy(1380)), kYellow));
    EXPECT_TRUE(Shot::Near(shot.At(Fx(105), Fy(1380)), kYellow));
}

// Bytes of two screenshots' pixels, equal when the pictures are.
bool SamePicture(const std::filesystem::path& a, const std::filesystem::path& b) {
    SDL_Surface* x = IMG_Load(a.string().c_str());
    SDL_Surface* y = IMG_Load(b.string().c_str());
    bool same = x && y && x->w == y->w && x->h == y->h && x->pitch == y->pitch &&
                std::memcmp(x->pixels, y->pixels, static_cast<std::size_t>(x->pitch) * x->h) == 0;
    if (x) SDL_FreeSurface(x);
    if (y) SDL_FreeSurface(y);
    return same;
}

// An opaque plate over half the screen and a translucent one over it: the sky and the box
// under the opaque plate are not painted, the picture stays the same to the pixel.
TEST_F(RendererTest, WhatOpaqueArtHidesIsNotPainted) {
    std::filesystem::path all = dir.File("all.png"), hidden = dir.File("hidden.png");
    sdl.SetHiding(false);
    ASSERT_TRUE(sdl.Screenshot(all));
    double before = sdl.Coverage();
    platform.scene->Instantiate(*platform.templates.Parse(
        R"({"components": [{"type": "canvas", "sortingOrder": 5}], "children": [
            {"components": [{"type": "rectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                            {"type": "image", "sprite": "T/box"}]},
            {"components": [{"type": "rectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                            {"type": "image", "color": "#00000040"}]}]})",
        "test"));
    ASSERT_TRUE(sdl.Screenshot(all));
    double drawnAll = sdl.Coverage();
    EXPECT_NEAR(drawnAll, before + 1, 0.01);
    sdl.SetHiding(true);
    ASSERT_TRUE(sdl.Screenshot(hidden));
    EXPECT_TRUE(SamePicture(all, hidden));
    // The sliced box's red middle hides the sky's upper half and what the scene had there.
    EXPECT_LT(sdl.Coverage(), drawnAll - 0.5);
    EXPECT_GT(sdl.Coverage(), 1.5);  // the translucent plate is painted all the same
}

// A wide bar turned a quarter about its centre stands upright.
TEST_F(RendererTest, ImagesTurnAboutTheirPivot) {
    platform.scene->Instantiate(*platform.templates.Parse(
        R"({"components": [{"type": "canvas", "sortingOrder": 5}], "children": [
            {"transform": {"rotation": [0, 0, 90]}, "components": [
              {"type": "rectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [540, 1400], "sizeDelta": [400, 40]},
              {"type": "image", "sprite": "T/box"}]}]})",
        "test"));
    std::filesystem::path png = dir.File("turned.png");
    ASSERT_TRUE(sdl.Screenshot(png));
    Shot shot(png);
    ASSERT_TRUE(shot.Ok());
    EXPECT_FALSE(Shot::Near(shot.At(Fx(540), Fy(1560)), kSky));  // along its length, now upright
    EXPECT_TRUE(Shot::Near(shot.At(Fx(700), Fy(1400)), kSky));   // where it lay unturned
}

TEST_F(RendererTest, SteadyFramesCreateNoTextures) {
    sdl.DrawFrame();
    int first = sdl.TexturesCreated();
    EXPECT_GT(first, 0);
    for (int i = 0; i < 5; ++i) sdl.DrawFrame();
    EXPECT_EQ(sdl.TexturesCreated(), first);
}

TEST_F(RendererTest, MissingSpritesAndBadFilesDrawNothingAndGoOn) {
    std::ofstream(dir.File("Atlas/T/broken.svg"))
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect";
    platform.scene->Instantiate(*platform.templates.Parse(
        R"({"components": [{"type": "canvas"}], "children": [
            {"components": [{"type": "rectTransform"}, {"type": "image", "sprite": "T/broken"}]},
            {"components": [{"type": "rectTransform"}, {"type": "image", "sprite": "T/missing"}]}]})",
        "test"));
    sdl.DrawFrame();
    EXPECT_FALSE(sdl.Screenshot(dir.File("Atlas/T/box.svg/shot.png")));  // under a file
    EXPECT_TRUE(sdl.Screenshot(dir.File("deeper/still/shot.png")));
}

}  // namespace
