#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// What a tween drives: Capture reads the start value once, when the tween starts after its
// delay (with `relative` the end becomes start + end); Apply sets the value for a progress
// where 0 is the start and 1 the end (eases may overshoot). Any type with those two members
// can be a track. It is kept inside the track rather than on the heap, so that the tweens
// started every frame allocate nothing; an empty track drives nothing (a plain delay).
class TweenTrack {
public:
    static constexpr std::size_t kCapacity = 96;

    TweenTrack() = default;
    template <typename Impl, typename = std::enable_if_t<!std::is_same_v<std::decay_t<Impl>, TweenTrack>>>
    TweenTrack(Impl impl) {  // NOLINT: any track converts
        static_assert(sizeof(Impl) <= kCapacity && alignof(Impl) <= alignof(std::max_align_t),
                      "a track must fit the tween's inline storage");
        ::new (static_cast<void*>(storage_)) Impl(std::move(impl));
        ops_ = &OpsFor<Impl>;
    }
    TweenTrack(TweenTrack&& other) noexcept { Take(other); }
    TweenTrack& operator=(TweenTrack&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }
    TweenTrack(const TweenTrack&) = delete;
    TweenTrack& operator=(const TweenTrack&) = delete;
    ~TweenTrack() { Reset(); }

    void Capture(bool relative) {
        if (ops_) ops_->capture(storage_, relative);
    }
    void Apply(float progress) {
        if (ops_) ops_->apply(storage_, progress);
    }
    void Reset() {
        if (!ops_) return;
        const Ops* ops = ops_;
        ops_ = nullptr;
        ops->destroy(storage_);
    }

private:
    struct Ops {
        void (*capture)(void*, bool);
        void (*apply)(void*, float);
        void (*relocate)(void* from, void* to);
        void (*destroy)(void*);
    };
    template <typename Impl>
    static constexpr Ops OpsFor{
        [](void* p, bool relative) { static_cast<Impl*>(p)->Capture(relative); },
        [](void* p, float progress) { static_cast<Impl*>(p)->Apply(progress); },
        [](void* from, void* to) {
            Impl* source = static_cast<Impl*>(from);
            ::new (to) Impl(std::move(*source));
            source->~Impl();
        },
        [](void* p) { static_cast<Impl*>(p)->~Impl(); },
    };

    void Take(TweenTrack& other) {
        if (!other.ops_) return;
        other.ops_->relocate(other.storage_, storage_);
        ops_ = other.ops_;
        other.ops_ = nullptr;
    }

    alignas(std::max_align_t) unsigned char storage_[kCapacity];
    const Ops* ops_ = nullptr;
};

// A track that interpolates start + (end - start) * progress of any value with + - and * float.
template <typename T, typename Get, typename Set>
struct LerpOf {
    Get get;
    Set set;
    T start;
    T end;

    void Capture(bool relative) {
        start = get();
        if (relative) end = start + end;
    }
    void Apply(float p) { set(start + (end - start) * p); }
};

template <typename T, typename Get, typename Set>
TweenTrack LerpTrack(Get get, Set set, T end) {
    return LerpOf<T, Get, Set>{std::move(get), std::move(set), T{}, end};
}

}  // namespace engine
