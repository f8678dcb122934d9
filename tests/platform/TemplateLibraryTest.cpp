/*
 * Checks how JSON templates become game objects. Parse turns text into a tree of nodes and
 * components through the registry, Load does the same for a named resource and keeps the result as
 * a prototype, and Scene::Instantiate makes live copies from such a tree. The tests draw the line
 * between faults that cost one component and faults that cost the whole template. Many of them
 * read the verdict from the fixture's log sink as well as from the returned object.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/uikit/AlphaGroup.h"
#include "platform/scene/Animator.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Canvas.h"
#include "platform/uikit/EventTrigger.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/LayoutGrid.h"
#include "platform/core/Log.h"
#include "platform/uikit/RectTransform.h"
#include "platform/scene/Resources.h"
#include "platform/core/RingLogSink.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/uikit/UiKitComponents.h"
#include "platform/uikit/Text.h"
#include "platform/uikit/WindowInfo.h"
#include "platform/scene/WorldText.h"

using namespace engine;

namespace {

// Every built-in component type with every field it reads.
constexpr const char* kAllComponents = R"({
  "name": "Win_Test", "active": false, "layer": 5, "tag": "Panel",
  "transform": {"position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2, 1]},
  "components": [
    {"type": "canvas", "sortingOrder": 3},
    {"type": "rectTransform", "anchoredPosition": [10, 20], "sizeDelta": [300, 200], "pivot": [0, 1],
     "anchorMin": [0, 0], "anchorMax": [1, 0.5]},
    {"type": "text", "text": "Hello", "color": "#FF0000", "fontSize": 40, "alignment": "UpperRight"},
    {"type": "image", "sprite": "UI/coin_02", "color": [0, 0, 1, 0.5], "fillAmount": 0.25, "raycastTarget": false},
    {"type": "button", "interactable": false},
    {"type": "alphaGroup", "alpha": 0.5, "interactable": false, "blocksRaycasts": false},
    {"type": "layoutGrid", "cellSize": [50, 60], "spacing": [5, 6], "columns": 2},
    {"type": "eventTrigger"},
    {"type": "windowInfo", "windowType": "Modal", "openAnimType": 4, "closeAnimType": "Scale", "animTime": 0.5,
     "closeOnEmpty": true, "mask": true, "defaultPos": [0, -2000, 0], "openPos": [0, 0, 0], "group": 2},
    {"type": "animator", "speed": 1.5, "enabled": false, "states": [
      {"name": "Idle", "clip": "idle", "length": 1},
      {"name": "Birth", "clip": "birth", "length": 0.5, "loop": false}]},
    {"type": "worldText", "text": "+5", "color": [1, 1, 0], "size": 0.3},
    {"type": "spriteRenderer", "sprite": "UI/coin_02", "color": "#00FF00", "sortingOrder": 7}
  ]
})";

class TemplateLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::AddSink(&log_);
        // Types have to be registered before the first Parse, because a type the registry does not
        // know is logged as an error and left out of the object.
        UiKitComponents::Register(library_.Registry());
        PhysicsComponents::Register(library_.Registry());
    }
    void TearDown() override { Log::RemoveSink(&log_); }

    RingLogSink log_;
    // Declared before library_, which is built from it; members are initialised in the order they
    // are declared.
    Resources resources_{std::getenv("BARNSTACK_RESOURCES") ? std::getenv("BARNSTACK_RESOURCES")
                                                            : "resources"};
    TemplateLibrary library_{resources_};
    Scene scene_;
};

TEST_F(TemplateLibraryTest, ReadsNodeFieldsAndEveryComponentType) {
    // The second argument is a label for the source, which turns up in log messages such as "bad
    // is malformed".
    auto o = library_.Parse(kAllComponents, "test");
    ASSERT_TRUE(o);
    EXPECT_EQ(log_.CountAtLevel(LogLevel::Error), 0u);
    EXPECT_EQ(o->Name(), "Win_Test");
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_EQ(o->Layer(), 5);
    EXPECT_EQ(o->Tag(), "Panel");
    EXPECT_EQ(o->LocalPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(o->LocalEulerAngles(), (Vec3{0, 0, 90}));
    EXPECT_EQ(o->LocalScale(), (Vec3{2, 2, 1}));
    // One for each entry in the "components" array. The node's "transform" key sets position,
    // rotation and scale directly and adds nothing to this count.
    EXPECT_EQ(o->Components().size(), 12u);

    EXPECT_EQ(o->GetComponent<Canvas>()->sortingOrder, 3);
    auto* rect = o->GetComponent<RectTransform>();
    EXPECT_EQ(rect->anchoredPosition, (Vec2{10, 20}));
    EXPECT_EQ(rect->sizeDelta, (Vec2{300, 200}));
    EXPECT_EQ(rect->pivot, (Vec2{0, 1}));
    EXPECT_EQ(rect->anchorMax, (Vec2{1, 0.5f}));
    auto* text = o->GetComponent<Text>();
    EXPECT_EQ(text->text, "Hello");
    // Colours come in two forms: a hex string, where six digits leave alpha at 1, and an array of
    // 0 to 1 values, as the image uses with its alpha of 0.5.
    EXPECT_EQ(text->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text->fontSize, 40);
    EXPECT_EQ(text->alignment, TextAlignment::UpperRight);
    auto* image = o->GetComponent<Image>();
    ASSERT_TRUE(image->sprite);
    // Templates name sprites relative to the atlas, so "UI/coin_02" is looked up as
    // "Atlas/UI/coin_02".
    EXPECT_EQ(image->sprite->name, "Atlas/UI/coin_02");
    EXPECT_EQ(image->color, (Color{0, 0, 1, 0.5f}));
    EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_FALSE(o->GetComponent<Button>()->interactable);
    auto* group = o->GetComponent<AlphaGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    auto* grid = o->GetComponent<LayoutGrid>();
    EXPECT_EQ(grid->cellSize, (Vec2{50, 60}));
    EXPECT_EQ(grid->spacing, (Vec2{5, 6}));
    EXPECT_EQ(grid->columns, 2);
    EXPECT_TRUE(o->GetComponent<EventTrigger>());
    auto* info = o->GetComponent<WindowInfo>();
    EXPECT_EQ(info->windowType, WindowType::Modal);
    // Enum fields accept a number or a name: openAnimType is written as 4 in the template,
    // closeAnimType as "Scale". Changing the numeric value of an enumerator would therefore change
    // what existing templates mean.
    EXPECT_EQ(info->openAnimType, OpenAnimType::ScaleAndAlpha);
    EXPECT_EQ(info->closeAnimType, OpenAnimType::Scale);
    EXPECT_FLOAT_EQ(info->animTime, 0.5f);
    EXPECT_TRUE(info->closeOnEmpty);
    EXPECT_TRUE(info->mask);
    EXPECT_EQ(info->defaultPos, (Vec3{0, -2000, 0}));
    EXPECT_EQ(info->group, 2);
    auto* anim = o->GetComponent<Animator>();
    EXPECT_FLOAT_EQ(anim->speed, 1.5f);
    EXPECT_FALSE(anim->enabled);
    ASSERT_EQ(anim->states.size(), 2u);
    EXPECT_EQ(anim->states[1].clip, "birth");
    // The first state omits "loop" while this one sets it to false, so the flag has to be read per
    // state.
    EXPECT_FALSE(anim->states[1].loop);
    auto* world = o->GetComponent<WorldText>();
    EXPECT_EQ(world->text, "+5");
    EXPECT_FLOAT_EQ(world->size, 0.3f);
    auto* sr = o->GetComponent<SpriteRenderer>();
    EXPECT_TRUE(sr->sprite);
    EXPECT_EQ(sr->sortingOrder, 7);
}

// A bad component costs only itself, and the node and its other components still load. Of the
// eight entries five are dropped: the unknown type, the image with a string fillAmount, the window
// with an unknown type name, the numeric type and the bare string.
TEST_F(TemplateLibraryTest, BadComponentsAreLoggedAndSkipped) {
    auto o = library_.Parse(R"({"name": "P", "components": [
        {"type": "LoadingWindow"},
        {"type": "text", "text": "kept"},
        {"type": "image", "fillAmount": "full"},
        {"type": "windowInfo", "windowType": "Sideways"},
        {"type": 7},
        "not an object",
        {"type": "alphaGroup", "alpha": 0.5},
        {"type": "spriteRenderer", "sprite": "UI/no_such_sprite"}]})",
                            "test");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->Components().size(), 3u);  // the sprite renderer stays, without its sprite
    EXPECT_EQ(o->GetComponent<Text>()->text, "kept");
    EXPECT_TRUE(o->GetComponent<AlphaGroup>());
    // Five errors for the dropped entries, plus one for the sprite that could not be found,
    // although its renderer is kept.
    EXPECT_EQ(log_.CountAtLevel(LogLevel::Error), 6u);
    EXPECT_TRUE(log_.Contains("unknown component type \"LoadingWindow\"", LogLevel::Error));
    EXPECT_TRUE(log_.Contains("no sprite Atlas/UI/no_such_sprite", LogLevel::Error));
}

TEST_F(TemplateLibraryTest, RegisteredTypesAreMadeByTheirReader) {
    // A type needs a Read taking the component's JSON and the Resources to be registered this way.
    // The flag starts false, so seeing it true on the finished component proves that Read ran on
    // that very object.
    struct Custom : ComponentOf<Custom> {
        std::string TypeName() const override { return "Custom"; }
        void Read(const nlohmann::json&, Resources&) { read = true; }
        bool read = false;
    };
    library_.Registry().Register<Custom>("Custom");
    auto o = library_.Parse(R"({"components": [{"type": "Custom"}]})", "test");
    ASSERT_TRUE(o);
    ASSERT_TRUE(o->GetComponent<Custom>());
    EXPECT_TRUE(o->GetComponent<Custom>()->read);
    // The template gives no name, so the node gets the default one.
    EXPECT_EQ(o->Name(), "GameObject");
}

TEST_F(TemplateLibraryTest, MalformedTemplatesGiveNullWithAnError) {
    // Builds balanced JSON: 101 nested "children" arrays opened, an empty object innermost, then
    // 101 closings. The syntax is valid, so the refusal below comes from the nesting.
    std::string deep = R"({"children": [)";
    for (int i = 0; i < 100; ++i) deep += R"({"children": [)";
    deep += "{}";
    for (int i = 0; i < 101; ++i) deep += "]}";
    // Faults in the structure itself give no object at all, unlike a bad component inside a sound
    // array. They are, in order: text cut short, a root that is not an object, a name that is not
    // a string, children that are not an array, a child that is not an object, components that are
    // not an array, a position with one number, and empty text.
    const char* cases[] = {
        R"({"name": "A", "children": [)",
        R"([1, 2])",
        R"({"name": 5})",
        R"({"children": {"name": "B"}})",
        R"({"children": [3]})",
        R"({"components": {"type": "text"}})",
        R"({"transform": {"position": [1]}})",
        "",
    };
    for (const char* text : cases) {
        // Cleared per case, or the message from an earlier case would satisfy the check for this
        // one.
        log_.Clear();
        EXPECT_FALSE(library_.Parse(text, "bad")) << text;
        EXPECT_TRUE(log_.Contains("bad is malformed", LogLevel::Error)) << text;
    }
    EXPECT_FALSE(library_.Parse(deep, "deep"));
}

TEST_F(TemplateLibraryTest, LoadKeepsOnePrototypeAndReportsMissingTemplates) {
    const GameObject* a = library_.Load("ui/Win_LoadingWindow");
    ASSERT_TRUE(a);
    // The same pointer must come back, so a second Load reuses the stored prototype instead of
    // parsing again. Callers share that object, which is why Load returns it as const.
    EXPECT_EQ(library_.Load("ui/Win_LoadingWindow"), a);
    // The template asks for a "LoadingWindow" component that this fixture does not register. That
    // is logged, yet the template itself still loads.
    EXPECT_TRUE(log_.Contains("unknown component type \"LoadingWindow\"", LogLevel::Error));
    log_.Clear();
    EXPECT_EQ(library_.Load("ui/Win_NoSuchWindow"), nullptr);
    EXPECT_TRUE(log_.Contains("no template ui/Win_NoSuchWindow", LogLevel::Error));
    // A name that climbs out of the resource folder is turned down with its own message, distinct
    // from the one for a template that does not exist.
    EXPECT_EQ(library_.Load("../ui/Win_LoadingWindow"), nullptr);
    EXPECT_TRUE(log_.Contains("refused resource name", LogLevel::Error));
}

TEST_F(TemplateLibraryTest, StarterTemplatesHaveTheirParts) {
    const GameObject* win = library_.Load("ui/Win_LoadingWindow");
    ASSERT_TRUE(win);
    EXPECT_TRUE(win->GetComponent<WindowInfo>());
    EXPECT_TRUE(win->GetComponent<AlphaGroup>());
    EXPECT_TRUE(win->Find("Root/BG"));
    const GameObject* mask = library_.Load("ui/Prefab/WindowMask");
    ASSERT_TRUE(mask);
    // Strictly between 0 and 1: the mask has to darken what lies behind it without hiding it.
    EXPECT_LT(mask->GetComponent<Image>()->color.a, 1.0f);
    EXPECT_GT(mask->GetComponent<Image>()->color.a, 0.0f);
    const GameObject* close = library_.Load("ui/Prefab/WindowClose");
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->GetComponent<Button>());
    // The close area is fully transparent but still a raycast target, so it can take clicks
    // without being seen. Both halves matter, since losing the flag would leave nothing to hit.
    EXPECT_TRUE(close->GetComponent<Image>()->raycastTarget);
    EXPECT_EQ(close->GetComponent<Image>()->color.a, 0.0f);
}

TEST_F(TemplateLibraryTest, InstancesAreIndependentDeepCopiesWithChildrenInOrder) {
    auto proto = library_.Parse(R"({"name": "Win", "components": [{"type": "text", "text": "t"}],
        "children": [
          {"name": "Root", "children": [
            {"name": "BG", "children": [{"name": "btnClose", "components": [{"type": "button"}]}]},
            {"name": "title"},
            {"name": "icon", "active": false}]},
          {"name": "Root2"}]})",
                                "test");
    ASSERT_TRUE(proto);
    GameObject* a = scene_.Instantiate(*proto);
    // Made from the prototype again but placed under the first instance, so the two copies share a
    // tree and any state leaking between them would show up below.
    GameObject* b = scene_.Instantiate(*proto, a);
    ASSERT_TRUE(a->Find("Root/BG/btnClose"));
    EXPECT_TRUE(a->Find("Root/BG/btnClose")->GetComponent<Button>());
    EXPECT_FALSE(a->Find("Root/icon")->ActiveSelf());
    std::vector<std::string> order;
    for (GameObject* c : a->Find("Root")->Children()) order.push_back(c->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"BG", "title", "icon"}));
    // The copy of "Win" already has Root at 0 and Root2 at 1, so the new child lands at 2.
    EXPECT_EQ(a->GetChild(2), b);  // appended after the copied children
    EXPECT_EQ(b->Parent(), a);

    // Changes one component field and one descendant's name on the first copy; the second copy and
    // the prototype must both keep the old values.
    a->GetComponent<Text>()->text = "changed";
    a->Find("Root/title")->SetName("renamed");
    EXPECT_EQ(b->GetComponent<Text>()->text, "t");
    EXPECT_TRUE(b->Find("Root/title"));
    EXPECT_EQ(proto->GetComponent<Text>()->text, "t");
    EXPECT_TRUE(proto->Find("Root/title"));
    // Components deep in the tree must be separate objects too, not pointers shared between the
    // copies.
    EXPECT_NE(a->Find("Root/BG/btnClose")->GetComponent<Button>(),
              b->Find("Root/BG/btnClose")->GetComponent<Button>());
}

}  // namespace

// Shared interface pieces are written once and reused: a node starting from a prefab keeps
// what it does not override, merges components by type and children by name.
TEST_F(TemplateLibraryTest, APrefabNodeMergesItsOwnKeysOverThePrefab) {
    auto o = library_.Parse(R"({"name": "Win", "children": [
        {"prefab": "ui/Prefab/KitButtonGreen", "name": "btnOK",
         "components": [{"type": "rectTransform", "anchoredPosition": [5, 6]}],
         "children": [{"name": "Text", "components": [{"type": "text", "text": "OK"}]}, {"name": "txtCount"}]},
        {"prefab": "ui/Prefab/NoSuchPiece", "name": "kept"}]})",
                            "prefab test");
    ASSERT_TRUE(o);
    GameObject* button = o->Find("btnOK");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->GetComponent<Button>());
    auto* rect = button->GetComponent<RectTransform>();
    EXPECT_EQ(rect->anchoredPosition, (Vec2{5, 6}));
    // The node overrides only anchoredPosition in its rectTransform, so the size has to come
    // through from the prefab. The label's font size below works the same way, with only its text
    // replaced.
    EXPECT_EQ(rect->sizeDelta, (Vec2{380, 140}));
    auto* label = o->Find("btnOK/Text")->GetComponent<Text>();
    EXPECT_EQ(label->text, "OK");
    EXPECT_EQ(label->fontSize, 48);
    EXPECT_TRUE(o->Find("btnOK/txtCount"));
    // "Text" matches a child of the prefab by name and is merged into it, while "txtCount" matches
    // none and is added. Without merging by name there would be two children called "Text".
    EXPECT_EQ(button->ChildCount(), 2);
    // A missing prefab is reported and the node loads with its own keys.
    EXPECT_TRUE(o->Find("kept"));
    EXPECT_GE(log_.CountAtLevel(LogLevel::Error), 1u);
}

// Unlike a prefab name that cannot be found, which leaves the node standing, a prefab key that is
// not a string fails the whole template, including the sound parent around it.
TEST_F(TemplateLibraryTest, APrefabThatIsNotANameIsRefused) {
    auto o = library_.Parse(R"({"name": "Win", "children": [{"prefab": 3}]})", "bad prefab");
    EXPECT_FALSE(o);
}
