#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenTrack.h"
#include "platform/core/Vec3.h"

namespace engine {

class AlphaGroup;
class FrameClock;
class FrameLoop;
class GameObject;
class Image;
class Text;
struct PathScratch;

// Owns and ticks every tween, once per frame in the Tweens phase, on scaled or unscaled
// frame time. Completions run after every tween of the frame has moved, in the order the
// tweens were made. A tween made during the tick (say from a completion) first moves on
// the next frame. A tween whose target is destroyed stops quietly, without its completion.
class TweenRunner {
public:
    TweenRunner(FrameLoop& loop, FrameClock& clock);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    TweenHandle DoMove(GameObject* target, Vec3 end, float duration);
    TweenHandle DoLocalMove(GameObject* target, Vec3 end, float duration);
    TweenHandle DoLocalMoveX(GameObject* target, float endX, float duration);
    TweenHandle DoScale(GameObject* target, Vec3 end, float duration);
    TweenHandle DoScale(GameObject* target, float end, float duration);
    // Local euler angles, degrees, each axis on its own (so 1080 turns three times).
    TweenHandle DoRotate(GameObject* target, Vec3 endEuler, float duration);
    // World position from where the object is, through `points`, along a Catmull-Rom curve
    // sampled `resolution` times per segment, at constant speed.
    TweenHandle DoPath(GameObject* target, const std::vector<Vec3>& points, float duration,
                       int resolution = 10);
    // Alpha of a group (its `alpha`) or of a graphic (the alpha of its `color`).
    TweenHandle DoFade(AlphaGroup* target, float end, float duration);
    TweenHandle DoFade(Image* target, float end, float duration);
    TweenHandle DoFade(Text* target, float end, float duration);
    // Any float; not tied to an object unless the handle is given a link.
    TweenHandle DoFloat(std::function<float()> get, std::function<void(float)> set, float end,
                        float duration);
    // The general form behind the creators; `life` may be empty for an untied tween.
    TweenHandle Add(TweenTrack track, float duration, const void* target, std::weak_ptr<void> life);

    // Kills every live tween made for `target` (the object or component passed to the
    // creator, or a link); returns how many.
    int KillTweensOf(const void* target, bool complete = false);
    int ActiveCount() const;

    void Update(float deltaTime, float unscaledDeltaTime);

private:
    static TweenHandle NullTarget();
    TweenHandle AddFor(GameObject* target, TweenTrack track, float duration);
    static int KillIn(const std::vector<std::shared_ptr<Tween>>& list, std::size_t count, const void* target,
                      bool complete);
    void Sweep();
    std::shared_ptr<PathScratch> FreePath();

    FrameLoop& loop_;
    FrameClock& clock_;
    int handlerId_ = 0;
    bool updating_ = false;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> pending_;  // made during an update
    // Tweens that are over, kept for reuse, so starting one allocates nothing once warm.
    std::vector<std::shared_ptr<Tween>> free_;
    std::vector<std::shared_ptr<Tween>> dead_;  // scratch of Sweep
    std::vector<std::shared_ptr<PathScratch>> paths_;
};

}  // namespace engine
