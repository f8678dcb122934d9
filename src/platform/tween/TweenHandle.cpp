/*
 * Forwards a caller's calls to a tween that the runner owns and may recycle. Each call goes
 * through Lock, which holds the tween by a shared pointer until the call returns. Setters also
 * pass through With, which skips an inactive tween and returns the handle for chaining.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/scene/GameObject.h"

namespace engine {

std::shared_ptr<Tween> TweenHandle::Lock() const {
    auto t = tween_.lock();
    // A live pointer is not enough, since the runner reuses finished Tween objects; a different
    // generation means this one now serves another handle.
    return t && t->Generation() == generation_ ? t : nullptr;
}

bool TweenHandle::IsActive() const {
    auto t = Lock();
    return t && t->IsActive();
}

bool TweenHandle::IsPlaying() const {
    auto t = Lock();
    return t && t->IsPlaying();
}

void TweenHandle::Kill(bool complete) {
    // Keeps the tween alive while its completion runs, even if the runner lets go of it.
    if (auto t = Lock()) t->Kill(complete);
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    return With([&](Tween& t) { t.SetDelay(seconds); });
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    return With([&](Tween& t) { t.SetEase(ease); });
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    return With([&](Tween& t) { t.SetLoops(loops, type); });
}

TweenHandle& TweenHandle::SetUnscaledTime(bool unscaled) {
    return With([&](Tween& t) { t.SetUnscaledTime(unscaled); });
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    return With([&](Tween& t) { t.SetRelative(relative); });
}

TweenHandle& TweenHandle::SetLink(const GameObject* object) {
    // Null keeps any earlier link, and is caught before LifeToken() would dereference it.
    if (!object) return *this;
    return With([&](Tween& t) { t.SetTarget(object, object->LifeToken()); });
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    // Moved only if With runs the lambda; otherwise the callback is dropped with the parameter.
    return With([&](Tween& t) { t.OnComplete(std::move(callback)); });
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
    return With([&](Tween& t) { t.OnStepComplete(std::move(callback)); });
}

}  // namespace engine
