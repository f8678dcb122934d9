/*
 * Gives physics tests a headless platform of their own and short ways to place colliders and let
 * time pass.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

// A headless platform (its physics world included) and helpers that build bodies in code.
class PhysicsWorld : public ::testing::Test {
protected:
    PhysicsWorld() : platform(engine::HeadlessOptions{}) {}

    // Without a Body the box is static, and BodyOf returns null for it until a test adds one. The
    // position is local, so under a parent it is relative to that parent.
    engine::GameObject* Box(const char* name, engine::Vec3 at, engine::Vec3 size,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject* o = platform.scene->CreateObject(name, parent);
        o->SetLocalPosition(at);
        auto* c = o->AddComponent<engine::Collider>();
        c->size = size;
        return o;
    }
    engine::GameObject* Ball(const char* name, engine::Vec3 at, float radius = 0.25f) {
        engine::GameObject* o = platform.scene->CreateObject(name);
        o->SetLocalPosition(at);
        auto* c = o->AddComponent<engine::Collider>();
        c->shape = engine::Collider::Shape::Sphere;
        c->radius = radius;
        o->AddComponent<engine::Body>();
        return o;
    }
    static engine::Body* BodyOf(engine::GameObject* o) { return o->GetComponent<engine::Body>(); }
    static engine::Collider* ColliderOf(engine::GameObject* o) { return o->GetComponent<engine::Collider>(); }

    // The frame rate sets how the time is cut into frames and should barely change the result.
    void Seconds(double s, double fps = 60) { platform.Advance(s, fps); }

    engine::HeadlessPlatform platform;
};
