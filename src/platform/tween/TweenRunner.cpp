#include "platform/tween/TweenRunner.h"

#include <algorithm>

#include "platform/uikit/AlphaGroup.h"
#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Image.h"
#include "platform/core/Log.h"
#include "platform/scene/Ref.h"
#include "platform/uikit/Text.h"
#include "platform/tween/TweenPath.h"

namespace engine {

namespace {

// A lerp of one transform value of an object; the object is read through a Ref so a
// destroyed one is never touched.
template <typename T>
TweenTrack TransformTrack(GameObject* go, T (GameObject::*get)() const, void (GameObject::*set)(T), T end) {
    Ref<GameObject> ref(go);
    return LerpTrack<T>(
        [ref, get] {
            GameObject* g = ref.get();
            return g ? (g->*get)() : T{};
        },
        [ref, set](T v) {
            if (GameObject* g = ref.get()) (g->*set)(v);
        },
        end);
}

TweenTrack LocalXTrack(GameObject* go, float endX) {
    Ref<GameObject> ref(go);
    return LerpTrack<float>(
        [ref] { return ref ? ref->LocalPosition().x : 0.f; },
        [ref](float x) {
            if (!ref) return;
            Vec3 p = ref->LocalPosition();
            p.x = x;
            ref->SetLocalPosition(p);
        },
        endX);
}

// The alpha of a graphic's colour; the other channels are left as they are at each step.
template <typename Graphic>
TweenTrack ColorAlphaTrack(Graphic* graphic, float end) {
    Ref<Graphic> ref(graphic);
    return LerpTrack<float>([ref] { return ref ? ref->color.a : 0.f; },
                            [ref](float a) {
                                if (ref) ref->color.a = a;
                            },
                            end);
}

TweenTrack PathTrack(GameObject* go, std::vector<Vec3> points, int resolution) {
    Ref<GameObject> ref(go);
    auto path = std::make_shared<std::unique_ptr<TweenPath>>();
    return TweenTrack{
        [ref, path, points = std::move(points), resolution](bool) {
            std::vector<Vec3> all;
            all.reserve(points.size() + 1);
            all.push_back(ref ? ref->Position() : Vec3{});
            all.insert(all.end(), points.begin(), points.end());
            *path = std::make_unique<TweenPath>(all, resolution);
        },
        [ref, path](float p) {
            if (ref && *path) ref->SetPosition((*path)->At(p));
        },
    };
}

}  // namespace

TweenRunner::TweenRunner(FrameLoop& loop, FrameClock& clock) : loop_(loop), clock_(clock) {
    handlerId_ = loop_.Add(FramePhase::Tweens, [this] { Update(clock_.DeltaTime(), clock_.UnscaledDeltaTime()); });
}

TweenRunner::~TweenRunner() { loop_.Remove(handlerId_); }

TweenHandle TweenRunner::DoMove(GameObject* target, Vec3 end, float duration) {
    if (!target) return NullTarget();
    return AddFor(target, TransformTrack(target, &GameObject::Position, &GameObject::SetPosition, end), duration);
}

TweenHandle TweenRunner::DoLocalMove(GameObject* target, Vec3 end, float duration) {
    if (!target) return NullTarget();
    return AddFor(target, TransformTrack(target, &GameObject::LocalPosition, &GameObject::SetLocalPosition, end),
                  duration);
}

TweenHandle TweenRunner::DoLocalMoveX(GameObject* target, float endX, float duration) {
    if (!target) return NullTarget();
    return AddFor(target, LocalXTrack(target, endX), duration);
}

TweenHandle TweenRunner::DoScale(GameObject* target, Vec3 end, float duration) {
    if (!target) return NullTarget();
    return AddFor(target, TransformTrack(target, &GameObject::LocalScale, &GameObject::SetLocalScale, end),
                  duration);
}

TweenHandle TweenRunner::DoScale(GameObject* target, float end, float duration) {
    return DoScale(target, Vec3{end, end, end}, duration);
}

TweenHandle TweenRunner::DoRotate(GameObject* target, Vec3 endEuler, float duration) {
    if (!target) return NullTarget();
    return AddFor(target,
                  TransformTrack(target, &GameObject::LocalEulerAngles, &GameObject::SetLocalEulerAngles, endEuler),
                  duration);
}

TweenHandle TweenRunner::DoPath(GameObject* target, std::vector<Vec3> points, float duration, int resolution) {
    if (!target) return NullTarget();
    return AddFor(target, PathTrack(target, std::move(points), resolution), duration);
}

TweenHandle TweenRunner::DoFade(AlphaGroup* target, float end, float duration) {
    if (!target) return NullTarget();
    Ref<AlphaGroup> ref(target);
    TweenTrack track = LerpTrack<float>([ref] { return ref ? ref->alpha : 0.f; },
                                        [ref](float a) {
                                            if (ref) ref->alpha = a;
                                        },
                                        end);
    return Add(std::move(track), duration, target, target->LifeToken());
}

TweenHandle TweenRunner::DoFade(Image* target, float end, float duration) {
    if (!target) return NullTarget();
    return Add(ColorAlphaTrack(target, end), duration, target, target->LifeToken());
}

TweenHandle TweenRunner::DoFade(Text* target, float end, float duration) {
    if (!target) return NullTarget();
    return Add(ColorAlphaTrack(target, end), duration, target, target->LifeToken());
}

TweenHandle TweenRunner::DoFloat(std::function<float()> get, std::function<void(float)> set, float end,
                                 float duration) {
    if (!get || !set) {
        Log::Warning("tween without getter or setter");
        return {};
    }
    return Add(LerpTrack<float>(std::move(get), std::move(set), end), duration, nullptr, {});
}

TweenHandle TweenRunner::NullTarget() {
    Log::Warning("tween target is null");
    return {};
}

TweenHandle TweenRunner::AddFor(GameObject* target, TweenTrack track, float duration) {
    return Add(std::move(track), duration, target, target->LifeToken());
}

TweenHandle TweenRunner::Add(TweenTrack track, float duration, const void* target, std::weak_ptr<void> life) {
    auto tween = std::make_shared<Tween>(std::move(track), duration);
    if (target) tween->SetTarget(target, std::move(life));
    (updating_ ? pending_ : tweens_).push_back(tween);
    return TweenHandle(tween);
}

int TweenRunner::KillTweensOf(const void* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    // Copies: a completion may start new tweens while we walk.
    for (auto list : {tweens_, pending_})
        for (auto& t : list)
            if (t->IsActive() && t->Target() == target) {
                t->Kill(complete);
                ++killed;
            }
    return killed;
}

int TweenRunner::ActiveCount() const {
    auto active = [](const auto& t) { return t->IsActive(); };
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), active) +
                            std::count_if(pending_.begin(), pending_.end(), active));
}

void TweenRunner::Update(float deltaTime, float unscaledDeltaTime) {
    updating_ = true;
    // Index loop: tweens made meanwhile go to pending_, so this list does not grow.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> tween = tweens_[i];  // alive through its own callbacks
        tween->Advance(tween->UnscaledTime() ? unscaledDeltaTime : deltaTime);
    }
    // Completions run once every value of the frame is set, so a window that opens with
    // a scale and a fade sees both at their end.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> tween = tweens_[i];
        tween->RunCompletion();
    }
    updating_ = false;
    std::erase_if(tweens_, [](const auto& t) { return !t->IsActive(); });
    for (auto& t : pending_)
        if (t->IsActive()) tweens_.push_back(std::move(t));
    pending_.clear();
}

}  // namespace engine
