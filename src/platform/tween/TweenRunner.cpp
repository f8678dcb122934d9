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

// A path tween's points and curve, kept between tweens so that their buffers are reused.
struct PathScratch {
    std::vector<Vec3> points;  // the start, then the points to pass through
    int resolution = 1;
    TweenPath path;
};

namespace {

// A lerp of one transform value of an object; the object is read through a Ref so a
// destroyed one is never touched.
template <typename T>
struct TransformLerp {
    Ref<GameObject> ref;
    T (GameObject::*get)() const;
    void (GameObject::*set)(T);
    T start;
    T end;

    void Capture(bool relative) {
        GameObject* g = ref.get();
        start = g ? (g->*get)() : T{};
        if (relative) end = start + end;
    }
    void Apply(float p) {
        if (GameObject* g = ref.get()) (g->*set)(start + (end - start) * p);
    }
};

template <typename T>
TweenTrack TransformTrack(GameObject* go, T (GameObject::*get)() const, void (GameObject::*set)(T), T end) {
    return TransformLerp<T>{Ref<GameObject>(go), get, set, T{}, end};
}

TweenTrack LocalXTrack(GameObject* go, float endX) {
    Ref<GameObject> ref(go);
    return LerpTrack<float>([ref] { return ref ? ref->LocalPosition().x : 0.f; },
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

// The curve is made when the tween starts, from where the object is then.
struct PathFollow {
    Ref<GameObject> ref;
    std::shared_ptr<PathScratch> scratch;

    void Capture(bool) {
        scratch->points.front() = ref ? ref->Position() : Vec3{};
        scratch->path.Rebuild(scratch->points, scratch->resolution);
    }
    void Apply(float p) {
        if (ref) ref->SetPosition(scratch->path.At(p));
    }
};

}  // namespace

TweenRunner::TweenRunner(FrameLoop& loop, FrameClock& clock) : loop_(loop), clock_(clock) {
    handlerId_ =
        loop_.Add(FramePhase::Tweens, [this] { Update(clock_.DeltaTime(), clock_.UnscaledDeltaTime()); });
}

TweenRunner::~TweenRunner() { loop_.Remove(handlerId_); }

TweenHandle TweenRunner::DoMove(GameObject* target, Vec3 end, float duration) {
    if (!target) return NullTarget();
    return AddFor(target, TransformTrack(target, &GameObject::Position, &GameObject::SetPosition, end),
                  duration);
}

TweenHandle TweenRunner::DoLocalMove(GameObject* target, Vec3 end, float duration) {
    if (!target) return NullTarget();
    return AddFor(target,
                  TransformTrack(target, &GameObject::LocalPosition, &GameObject::SetLocalPosition, end),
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
    return AddFor(
        target,
        TransformTrack(target, &GameObject::LocalEulerAngles, &GameObject::SetLocalEulerAngles, endEuler),
        duration);
}

TweenHandle TweenRunner::DoPath(GameObject* target, const std::vector<Vec3>& points, float duration,
                                int resolution) {
    if (!target) return NullTarget();
    std::shared_ptr<PathScratch> scratch = FreePath();
    scratch->points.assign(1, Vec3{});
    scratch->points.insert(scratch->points.end(), points.begin(), points.end());
    scratch->resolution = resolution;
    return AddFor(target, PathFollow{Ref<GameObject>(target), std::move(scratch)}, duration);
}

// A scratch no path tween holds any more.
std::shared_ptr<PathScratch> TweenRunner::FreePath() {
    for (const auto& p : paths_)
        if (p.use_count() == 1) return p;
    return paths_.emplace_back(std::make_shared<PathScratch>());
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
    std::shared_ptr<Tween> tween;
    if (free_.empty()) {
        tween = std::make_shared<Tween>(std::move(track), duration);
    } else {
        tween = std::move(free_.back());
        free_.pop_back();
        tween->Renew(std::move(track), duration);
    }
    if (target) tween->SetTarget(target, std::move(life));
    TweenHandle handle(tween);
    (updating_ ? pending_ : tweens_).push_back(std::move(tween));
    return handle;
}

int TweenRunner::KillTweensOf(const void* target, bool complete) {
    if (!target) return 0;
    // A completion may start new tweens while we walk: only those there at the start count.
    int killed = KillIn(tweens_, tweens_.size(), target, complete);
    return killed + KillIn(pending_, pending_.size(), target, complete);
}

int TweenRunner::KillIn(const std::vector<std::shared_ptr<Tween>>& list, std::size_t count,
                        const void* target, bool complete) {
    int killed = 0;
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        std::shared_ptr<Tween> t = list[i];  // alive through its completion
        if (!t->IsActive() || t->Target() != target) continue;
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
    Sweep();
}

// Tweens that are over go to the free list, to be reused by the next ones made; the new
// tweens of this update join the list.
void TweenRunner::Sweep() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (!tweens_[i]->IsActive()) dead_.push_back(std::move(tweens_[i]));
        else if (kept++ != i) tweens_[kept - 1] = std::move(tweens_[i]);
    }
    tweens_.resize(kept);
    for (auto& t : pending_) (t->IsActive() ? tweens_ : dead_).push_back(std::move(t));
    pending_.clear();
    // Released only now: letting go of a callback may run any destructor, which sees whole lists.
    for (auto& t : dead_) {
        t->Release();
        free_.push_back(std::move(t));
    }
    dead_.clear();
}

}  // namespace engine
