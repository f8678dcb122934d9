#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

// Plays finished goods through a factory template the way the factory view does: each good
// leaves its floor's belt end, slides 0.25 towards the middle and down in 0.25 s without
// gravity, then falls and rolls along −z at 1.75 units a second until it enters "Recycle".
class GoodsDrop {
public:
    static constexpr float kSlide = 0.25f;
    static constexpr float kSlideTime = 0.25f;
    static constexpr float kRollSpeed = 1.75f;

    struct Result {
        int dropped = 0;
        int collected = 0;
    };

    explicit GoodsDrop(engine::HeadlessPlatform& platform) : p_(platform) {}

    // The goods template dropped from floor index i (0 = the bottom floor).
    using GoodsOf = std::function<std::string(int)>;

    // A factory with all ten floors of `kind` built, then one good from every belt.
    Result Run(const std::string& factory, const std::string& kind, const GoodsOf& goods, float seconds) {
        engine::GameObject* root = Instantiate("Prefab/Factory/" + factory, nullptr);
        engine::GameObject* recycle = root ? root->Find("Recycle") : nullptr;
        engine::GameObject* floors = root ? root->Find("Floors") : nullptr;
        if (!recycle || !floors || !recycle->GetComponent<engine::Collider>()) return {};
        Result result;
        recycle->GetComponent<engine::Collider>()->triggerEnter.Add([&result](engine::Collider& other) {
            other.SetEnabled(false);
            ++result.collected;
        });
        for (int i = 0; i < floors->ChildCount(); ++i) {
            std::string name = "Prefab/Floor/Floor_" + kind + (i % 2 == 0 ? "_1" : "_2");
            engine::GameObject* floor = Instantiate(name, floors->GetChild(i));
            engine::GameObject* end = floor ? floor->Find("TargetPoint") : nullptr;
            if (end && Drop(goods(i), end->Position(), floor->Position().x)) ++result.dropped;
        }
        int id = p_.loop.Add(engine::FramePhase::Launch, [this] { Steer(); });
        p_.Advance(seconds);
        p_.loop.Remove(id);
        return result;
    }

private:
    struct Good {
        engine::GameObject* object;
        engine::Vec3 from, to;
        float time = 0;
    };

    engine::GameObject* Instantiate(const std::string& name, engine::GameObject* parent) {
        const engine::GameObject* prototype = p_.templates.Load(name);
        return prototype ? p_.scene->Instantiate(*prototype, parent) : nullptr;
    }

    bool Drop(const std::string& goods, engine::Vec3 at, float floorX) {
        engine::GameObject* o = Instantiate("Prefab/Product/" + goods, nullptr);
        auto* body = o ? o->GetComponent<engine::Body>() : nullptr;
        auto* collider = o ? o->GetComponent<engine::Collider>() : nullptr;
        if (!body || !collider) return false;
        o->SetPosition(at);
        body->SetKinematic(false);
        body->SetUseGravity(false);
        body->SetVelocity({});
        collider->SetEnabled(true);
        float dir = floorX > 0 ? -1.0f : 1.0f;
        goods_.push_back({o, at, {at.x + dir * kSlide, at.y - kSlide, at.z}});
        return true;
    }

    void Steer() {
        float dt = p_.clock.DeltaTime();
        for (Good& g : goods_) {
            auto* body = g.object->GetComponent<engine::Body>();
            if (g.time < kSlideTime) {
                g.time += dt;
                float t = std::fmin(g.time / kSlideTime, 1.0f);
                g.object->SetPosition(g.from + (g.to - g.from) * t);
                if (t >= 1) body->SetUseGravity(true);
            } else {
                engine::Vec3 v = body->Velocity();
                body->SetVelocity({v.x, v.y, -kRollSpeed});
            }
        }
    }

    engine::HeadlessPlatform& p_;
    std::vector<Good> goods_;
};
