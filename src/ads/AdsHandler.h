#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "ads/AdNotificationQueue.h"
#include "ads/RequestType.h"
#include "ads/WaitRequest.h"
#include "frame/core/Routine.h"
#include "frame/core/Singleton.h"

namespace engine {
class IAdNetwork;
}

// Keeps one rewarded and one interstitial advert loaded from the advert network, reloads them
// through each kind's request gate, and reports every loader step as a design event.
class AdsHandler : public Singleton<AdsHandler> {
public:
    // What the facade hears from the loader.
    struct Listener {
        std::function<void()> onInterClose;
        std::function<void()> onRVClose;
        std::function<void()> onRVRewardUser;
        std::function<void()> onRVFailedToShow;
    };

    // The network the platform wiring chose; none means no adverts.
    static void UseNetwork(engine::IAdNetwork* network) { network_ = network; }

    ~AdsHandler();

    // Starts the network; the loads begin once it reports it has started. Without a network
    // or without settings the loader stays off and no advert is ever ready.
    void Init(Listener listener);
    // Per frame: the request gates, then the network's notifications of this frame.
    void Update(float deltaTime);

    bool IsLoaded(RequestType type) const { return loaded_[Index(type)]; }
    void Show(RequestType type, const std::string& placement = {});
    const WaitRequest& Gate(RequestType type) const { return gates_[Index(type)]; }

private:
    friend class Singleton<AdsHandler>;
    AdsHandler() = default;

    static int Index(RequestType type) { return static_cast<int>(type); }
    static std::string_view EventStem(RequestType type);
    static const std::string& UnitId(RequestType type);

    void StartLoad(RequestType type);
    Routine Co_Load(RequestType type);
    void Handle(const engine::AdNotification& n);
    void OnLoaded(RequestType type);
    void OnLoadFailed(RequestType type, const std::string& message);
    void OnOpened(RequestType type);
    void OnClosed(RequestType type);
    void OnFailedToShow(RequestType type, const std::string& message);
    void OnRewardEarned();
    static void Notify(const std::function<void()>& hook) {
        if (hook) hook();
    }

    static inline engine::IAdNetwork* network_ = nullptr;

    Listener listener_;
    std::shared_ptr<AdNotificationQueue> queue_ = std::make_shared<AdNotificationQueue>();
    std::array<WaitRequest, 3> gates_{WaitRequest(RequestType::Inter), WaitRequest(RequestType::Reward),
                                      WaitRequest(RequestType::Banner)};
    std::array<bool, 3> loaded_{};
    std::array<RoutineHandle, 3> loading_{};
    bool initialized_ = false;
    // Reused every frame and every advert, so that neither allocates once warm.
    std::vector<engine::AdNotification> taken_;
    std::string shownName_;
};
