/*
 * Checks the tree of game objects: lookup by path, sibling order, activity, positions, components,
 * copying and destruction. The scene owns the objects and the tests hold plain pointers, so an
 * object must not be used after FlushDestroyed has removed it. Activity and world position depend
 * on the parents above, and several tests read them before and after a change to catch answers
 * that were kept too long.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {

// Its value lets the copying test see whether two objects share one component.
struct Marker : ComponentOf<Marker> {
    std::string TypeName() const override { return "marker"; }
    int value = 0;
};

TEST(Scene, FindsChildrenBySlashPath) {
    Scene scene;
    GameObject* root = scene.CreateObject("Win");
    GameObject* r = scene.CreateObject("Root", root);
    GameObject* bg = scene.CreateObject("BG", r);
    GameObject* btn = scene.CreateObject("btnClose", bg);
    // A path given to an object starts at its children, while one given to the scene starts with
    // the name of a root. An empty path finds nothing, not the object itself.
    EXPECT_EQ(root->Find("Root/BG/btnClose"), btn);
    EXPECT_EQ(root->Find("Root/BG"), bg);
    EXPECT_EQ(root->Find("Root/Missing"), nullptr);
    EXPECT_EQ(root->Find(""), nullptr);
    EXPECT_EQ(scene.Find("Win/Root/BG"), bg);
}

TEST(Scene, SiblingIndexFirstLastAndGiven) {
    Scene scene;
    GameObject* p = scene.CreateObject("P");
    GameObject* a = scene.CreateObject("a", p);
    GameObject* b = scene.CreateObject("b", p);
    GameObject* c = scene.CreateObject("c", p);
    // The order goes from a b c to c a b, then c b a, and with a put at index 1 to c a b again.
    c->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), c);
    a->SetAsLastSibling();
    EXPECT_EQ(p->GetChild(2), a);
    a->SetSiblingIndex(1);
    EXPECT_EQ(p->GetChild(0), c);
    EXPECT_EQ(p->GetChild(1), a);
    EXPECT_EQ(p->GetChild(2), b);
    EXPECT_EQ(b->GetSiblingIndex(), 2);
}

TEST(Scene, ActiveInHierarchyFollowsParents) {
    Scene scene;
    GameObject* p = scene.CreateObject("P");
    GameObject* c = scene.CreateObject("c", p);
    c->AddComponent<Marker>();
    p->SetActive(false);
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_FALSE(c->ActiveInHierarchy());
    // Searches pass over components on inactive objects unless true is given. The child's own flag
    // is still set; its parent alone hides it.
    EXPECT_EQ(p->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(p->GetComponentInChildren<Marker>(true), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Marker>(), nullptr);
    EXPECT_NE(scene.FindObjectOfType<Marker>(true), nullptr);
}

// Each answer is asked for before the change too, so a kept answer that went stale shows.
TEST(Scene, ActiveInHierarchyFollowsEveryChangeAbove) {
    Scene scene;
    GameObject* top = scene.CreateObject("Top");
    GameObject* mid = scene.CreateObject("Mid", top);
    GameObject* leaf = scene.CreateObject("Leaf", mid);
    GameObject* hidden = scene.CreateObject("Hidden");
    hidden->SetActive(false);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    top->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_FALSE(mid->ActiveInHierarchy());
    top->SetActive(true);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    // The leaf itself is not touched; moving its parent under a hidden object and back out must be
    // enough to change its answer.
    mid->SetParent(hidden);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    mid->SetParent(nullptr);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    auto detached = std::make_unique<GameObject>("Detached");
    // Adopted and copied objects join below a hidden parent, so they must count as inactive at
    // once, although their own flags are set.
    GameObject* adopted = scene.Adopt(std::move(detached), hidden);
    EXPECT_FALSE(adopted->ActiveInHierarchy());
    GameObject* copy = scene.Instantiate(*leaf, hidden);
    EXPECT_FALSE(copy->ActiveInHierarchy());
    hidden->SetActive(true);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_TRUE(adopted->ActiveInHierarchy());
    scene.Destroy(mid);
    scene.FlushDestroyed();
    // Created after others were freed, so it may get the memory of a destroyed object and must not
    // inherit an answer kept for that one.
    GameObject* fresh = scene.CreateObject("Fresh", hidden);
    EXPECT_TRUE(fresh->ActiveInHierarchy());
    hidden->SetActive(false);
    EXPECT_FALSE(fresh->ActiveInHierarchy());
    EXPECT_FALSE(copy->ActiveInHierarchy());
}

TEST(Scene, SetParentKeepsLocalOrWorldValues) {
    Scene scene;
    GameObject* p = scene.CreateObject("P");
    p->SetLocalPosition({10, 0, 0});
    p->SetLocalScale({2, 2, 2});
    GameObject* a = scene.CreateObject("a");
    a->SetLocalPosition({1, 1, 0});
    // Without the second argument the local values stay, so the object moves in the world: 10 + 2
    // * 1 puts it at x = 12.
    a->SetParent(p);
    EXPECT_EQ(a->LocalPosition(), (Vec3{1, 1, 0}));
    EXPECT_FLOAT_EQ(a->Position().x, 12);
    GameObject* b = scene.CreateObject("b");
    b->SetLocalPosition({14, 2, 0});
    // With true the world position stays and the local one is worked out: (14 - 10) / 2 gives x =
    // 2, and 2 / 2 gives y = 1.
    b->SetParent(p, true);
    EXPECT_FLOAT_EQ(b->LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(b->LocalPosition().y, 1);
    // Without a parent the object becomes a root again, so the scene finds it by its bare name.
    a->SetParent(nullptr);
    EXPECT_EQ(p->ChildCount(), 1);
    EXPECT_EQ(scene.Find("a"), a);
}

TEST(Scene, RotationAboutZ) {
    Scene scene;
    GameObject* p = scene.CreateObject("P");
    // Angles are in degrees, and a positive turn about z takes the x axis to the y axis. Sine and
    // cosine are rounded, hence the tolerance.
    p->SetLocalEulerAngles({0, 0, 90});
    GameObject* c = scene.CreateObject("c", p);
    c->SetLocalPosition({1, 0, 0});
    EXPECT_NEAR(c->Position().x, 0, 1e-5);
    EXPECT_NEAR(c->Position().y, 1, 1e-5);
}

// World values are kept between reads: every change above an object must still reach it.
TEST(Scene, WorldValuesFollowEveryChangeAbove) {
    struct Case {
        const char* name;
        void (*change)(GameObject& top, GameObject& middle, GameObject& other);
        Vec3 expected;
    };
    // The leaf starts at (1, 1, 0), its own (1, 0, 0) on top of the middle's (0, 1, 0). Turning
    // the middle by 90 degrees makes the leaf's offset (0, 1, 0), so it lands at (0, 2, 0);
    // doubling the top's scale doubles both offsets to (2, 2, 0).
    const Case cases[] = {
        {"top moved",
         [](GameObject& t, GameObject&, GameObject&) {
             t.SetLocalPosition({5, 0, 0});
         },
         {6, 1, 0}},
        {"middle turned",
         [](GameObject&, GameObject& m, GameObject&) {
             m.SetLocalEulerAngles({0, 0, 90});
         },
         {0, 2, 0}},
        {"top scaled",
         [](GameObject& t, GameObject&, GameObject&) {
             t.SetLocalScale({2, 2, 2});
         },
         {2, 2, 0}},
        {"middle moved by world position",
         [](GameObject&, GameObject& m, GameObject&) {
             m.SetPosition({0, 3, 0});
         },
         {1, 3, 0}},
        {"middle put under another parent",
         [](GameObject&, GameObject& m, GameObject& o) { m.SetParent(&o); },
         {1, 1, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        GameObject* top = scene.CreateObject("top");
        GameObject* middle = scene.CreateObject("middle", top);
        middle->SetLocalPosition({0, 1, 0});
        GameObject* leaf = scene.CreateObject("leaf", middle);
        leaf->SetLocalPosition({1, 0, 0});
        GameObject* other = scene.CreateObject("other");
        other->SetLocalPosition({0, 0, 7});
        EXPECT_FLOAT_EQ(leaf->Position().x, 1);  // read once, so the old value is kept
        c.change(*top, *middle, *other);
        EXPECT_NEAR(leaf->Position().x, c.expected.x, 1e-5);
        EXPECT_NEAR(leaf->Position().y, c.expected.y, 1e-5);
        EXPECT_NEAR(leaf->Position().z, c.expected.z, 1e-5);
    }
}

struct SpecialMarker : Marker {};
// Derives from Component directly, so it has to supply its own Clone, which Marker does not spell
// out.
struct Plain : Component {
    std::string TypeName() const override { return "plain"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Plain>(*this); }
};

TEST(Scene, GetComponentFindsDerivedAndPlainComponents) {
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    // Added first, so the search for a Marker has to pass over a component of another type.
    o->AddComponent<Plain>();
    auto* special = o->AddComponent<SpecialMarker>();
    // Asking for the base type finds the derived component too.
    EXPECT_EQ(o->GetComponent<Marker>(), special);
    EXPECT_EQ(o->GetComponent<SpecialMarker>(), special);
    EXPECT_NE(o->GetComponent<Plain>(), nullptr);
    auto copy = o->CloneTree();
    EXPECT_NE(copy->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(scene.CreateObject("empty")->GetComponent<Marker>(), nullptr);
}

TEST(Scene, DestroyWaitsForEndOfFrameAndRefsExpire) {
    Scene scene;
    GameObject* p = scene.CreateObject("P");
    GameObject* c = scene.CreateObject("c", p);
    Ref<Marker> marker = c->AddComponent<Marker>();
    Ref<GameObject> child = c;
    scene.Destroy(p);
    // Destroying only marks the object and its children, so references stay valid until the flush.
    // After it p and c dangle, and only the Refs may be asked.
    EXPECT_TRUE(child);
    EXPECT_TRUE(c->IsDestroyPending());
    scene.FlushDestroyed();
    EXPECT_FALSE(child);
    EXPECT_FALSE(marker);
    EXPECT_TRUE(scene.Roots().empty());
}

TEST(Scene, LoadSceneKeepsMarkedRoots) {
    Scene scene;
    GameObject* kept = scene.CreateObject("Kept");
    GameObject* child = scene.CreateObject("child", kept);
    scene.CreateObject("Gone");
    // Marking a child keeps the whole root above it, as the child could not stay without its
    // parent.
    scene.DontDestroyOnLoad(child);
    scene.LoadScene("Next");
    ASSERT_EQ(scene.Roots().size(), 1u);
    EXPECT_EQ(scene.Find("Kept"), kept);
}

TEST(Scene, InstantiateCopiesTheTreeDeeply) {
    Scene scene;
    // The prototype lives on the stack, outside the scene's roots, and can still take a child and
    // be copied.
    GameObject proto("Proto");
    proto.AddComponent<Marker>()->value = 7;
    auto child = std::make_unique<GameObject>("Child");
    child->SetActive(false);
    scene.Adopt(std::move(child), &proto);
    GameObject* a = scene.Instantiate(proto);
    GameObject* b = scene.Instantiate(proto);
    // Changing one copy must reach neither the other copy nor the prototype, which both still hold
    // 7.
    a->GetComponent<Marker>()->value = 1;
    EXPECT_EQ(b->GetComponent<Marker>()->value, 7);
    EXPECT_EQ(proto.GetComponent<Marker>()->value, 7);
    ASSERT_NE(b->Find("Child"), nullptr);
    EXPECT_FALSE(b->Find("Child")->ActiveSelf());
    EXPECT_NE(a->Find("Child"), b->Find("Child"));
}

TEST(Scene, SetParentRefusesCycles) {
    Scene scene;
    GameObject* p = scene.CreateObject("P");
    GameObject* c = scene.CreateObject("c", p);
    // Would put the parent below its own child; the call must leave the tree as it was, since
    // walks up the parents would otherwise never end.
    p->SetParent(c);
    EXPECT_EQ(c->Parent(), p);
    EXPECT_EQ(p->Parent(), nullptr);
}

}  // namespace
