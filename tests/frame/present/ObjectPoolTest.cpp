/*
 * Checks the pool that hands out clones of prefab templates and takes them back for reuse. Get
 * looks for an idle object of the asked name, and only when there is none does it clone the
 * template, loading that from disk the first time. Recycle switches an object off, moves it under
 * the pool's own scene object and queues it by its name. The tests follow objects round this loop
 * by comparing pointers, since the same pointer means reuse and a different one a new clone.
 */
#include <gtest/gtest.h>

#include "frame/AssetWorld.h"
#include "frame/present/ObjectPool.h"
#include "platform/uikit/Text.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Vec3;

namespace {

class ObjectPoolTest : public AssetWorld {
protected:
    ObjectPoolTest() {
        // The file path is what Get looks up, and the name inside the file is what the clone
        // carries, with (Clone) added. Here the two agree, which lets a recycled clone be found
        // again under the name it was asked for.
        Write("Prefab/Egg.json", R"({"name": "Egg", "components": [{"type": "text", "text": "egg"}]})");
        Write("Prefab/Floor/Floor_Chicken_1.json",
              R"({"name": "Floor_Chicken_1", "children": [{"name": "road"}]})");
        // Init makes the scene object that idle objects wait under, so it runs before any test
        // asks for one.
        pool.Init();
        parent = scene.CreateObject("Factory");
    }

    ObjectPool& pool = ObjectPool::Instance();
    GameObject* parent = nullptr;
};

TEST_F(ObjectPoolTest, InitMakesThePoolObject) {
    ASSERT_TRUE(pool.PoolTrans());
    EXPECT_EQ(pool.PoolTrans()->Name(), "Pool");
    EXPECT_EQ(scene.Find("Pool"), pool.GetTrans());
}

TEST_F(ObjectPoolTest, TwoGetsLoadTheTemplateOnceAndMakeTwoClones) {
    GameObject* a = pool.Get("Egg", parent);
    Write("Prefab/Egg.json", R"({"name": "Changed"})");  // a second load would see this
    GameObject* b = pool.Get("Egg", parent);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Name(), "Egg(Clone)");
    EXPECT_EQ(b->Name(), "Egg(Clone)");
    EXPECT_TRUE(b->GetComponent<engine::Text>());
    EXPECT_EQ(a->Parent(), parent);
    EXPECT_TRUE(a->ActiveSelf());
}

TEST_F(ObjectPoolTest, PathIsPrefixedToTheTemplateName) {
    GameObject* floor = pool.Get("Floor", "Floor_Chicken_1", parent);
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->Name(), "Floor_Chicken_1(Clone)");
    EXPECT_TRUE(floor->Find("road"));
    // Without a parent the new clone stays under the pool's object, and the caller has to move it.
    GameObject* idle = pool.Get("Floor", "Floor_Chicken_1");
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->Parent(), pool.PoolTrans());
}

TEST_F(ObjectPoolTest, RecycledObjectComesBackReactivatedUnderTheNewParent) {
    GameObject* egg = pool.Get("Egg", parent);
    egg->SetLocalPosition({5, 6, 7});
    egg->SetLocalEulerAngles({0, 0, 45});
    pool.Recycle(egg, true);
    EXPECT_FALSE(egg->ActiveSelf());
    EXPECT_EQ(egg->Parent(), pool.PoolTrans());
    GameObject* other = scene.CreateObject("Other");
    // The new parent stands away from the origin, so a local position of zero shows that the
    // object was placed relative to it and that the old 5, 6, 7 is gone.
    other->SetLocalPosition({100, 0, 0});
    GameObject* again = pool.Get("Egg", other, true);
    EXPECT_EQ(again, egg);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->Parent(), other);
    EXPECT_EQ(again->LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(again->LocalEulerAngles(), (Vec3{0, 0, 0}));
}

TEST_F(ObjectPoolTest, ReuseKeepsWorldPositionWithoutReset) {
    GameObject* egg = pool.Get("Egg", parent);
    egg->SetPosition({3, 4, 0});
    pool.Recycle(egg);
    GameObject* other = scene.CreateObject("Other");
    other->SetLocalPosition({1, 1, 0});
    GameObject* again = pool.Get("Egg", other);
    EXPECT_EQ(again->Position(), (Vec3{3, 4, 0}));
    // The world position 3, 4, 0 is kept across the change of parent, so the local one becomes 3 -
    // 1 = 2 and 4 - 1 = 3.
    EXPECT_EQ(again->LocalPosition(), (Vec3{2, 3, 0}));
}

TEST_F(ObjectPoolTest, RecycledObjectsComeBackInRecyclingOrder) {
    GameObject* a = pool.Get("Egg", parent);
    GameObject* b = pool.Get("Egg", parent);
    GameObject* c = pool.Get("Egg", parent);
    // Recycled in an order other than the one they were made in, so the result can only come from
    // a first-in, first-out queue.
    pool.Recycle(b);
    pool.Recycle(c);
    pool.Recycle(a);
    EXPECT_EQ(pool.Get("Egg", parent), b);
    EXPECT_EQ(pool.Get("Egg", parent), c);
    EXPECT_EQ(pool.Get("Egg", parent), a);
    EXPECT_NE(pool.Get("Egg", parent), a);  // list empty: a new clone
}

TEST_F(ObjectPoolTest, ObjectRecycledUnderAnotherNameWaitsInItsOwnList) {
    GameObject* egg = pool.Get("Egg", parent);
    egg->SetName("Renamed");
    pool.Recycle(egg);
    // Recycle is given no name, so it files the object by the name it bears at that moment.
    // Renaming a pooled object therefore moves it to another list, and Get for Egg has to make a
    // new clone.
    EXPECT_EQ(pool.IdleCount("Renamed"), 1);
    EXPECT_NE(pool.Get("Egg", parent), egg);
}

TEST_F(ObjectPoolTest, RecyclingTwiceDoesNotHandTheObjectOutTwice) {
    GameObject* egg = pool.Get("Egg", parent);
    pool.Recycle(egg);
    pool.Recycle(egg);
    EXPECT_EQ(pool.Get("Egg", parent), egg);
    // If the second Recycle had queued the egg again, this Get would return it too, and two owners
    // would share one object.
    EXPECT_NE(pool.Get("Egg", parent), egg);
}

TEST_F(ObjectPoolTest, IdleObjectDestroyedElsewhereIsSkipped) {
    GameObject* a = pool.Get("Egg", parent);
    GameObject* b = pool.Get("Egg", parent);
    pool.Recycle(a);
    pool.Recycle(b);
    // The destroyed object is at the head of the queue, so Get has to pass over it to reach b.
    scene.DestroyImmediate(a);
    EXPECT_EQ(pool.Get("Egg", parent), b);
}

TEST_F(ObjectPoolTest, MissingTemplateYieldsNullWithTheLoaderError) {
    EXPECT_EQ(pool.Get("Nope", parent), nullptr);
    EXPECT_TRUE(log.Contains("Failed Load_UIPrefab from Prefab/Nope", LogLevel::Error));
    log.Clear();
    EXPECT_EQ(pool.Get("Floor", "Nope", parent), nullptr);
    EXPECT_TRUE(log.Contains("Failed Load_UIPrefab from Prefab/Floor/Nope", LogLevel::Error));
    // Added later, it is found: a failed load is not remembered.
    Write("Prefab/Nope.json", R"({"name": "Nope"})");
    EXPECT_TRUE(pool.Get("Nope", parent));
}

TEST_F(ObjectPoolTest, ClearKeepsIdleObjectsAndTemplates) {
    GameObject* egg = pool.Get("Egg", parent);
    pool.Recycle(egg);
    pool.Clear();
    EXPECT_EQ(pool.Get("Egg", parent), egg);
}

TEST_F(ObjectPoolTest, RecycleOfNullIsLogged) {
    pool.Recycle(nullptr);
    EXPECT_TRUE(log.Contains("ObjectPool.Recycle", LogLevel::Error));
}

}  // namespace
