/*
 * Runs the load, show and reload cycle against the advert network. Notifications may arrive on any
 * thread; they wait in a shared queue until Update takes them on the frame loop and Handle passes
 * each to its step. The Started notice begins the first loads, and a failed load, a close or a
 * failed show begins the next. Gates, loaded flags and load routines are arrays indexed by
 * RequestType.
 */
#include "ads/AdsHandler.h"

#include "ads/SDKBundle.h"
#include "frame/core/CoDelegator.h"
#include "frame/core/WaitFrame.h"
#include "platform/ads/IAdNetwork.h"
#include "platform/core/Log.h"

namespace {

// Units and request types convert by value, so the two enums must keep the same numbering.
engine::AdUnit UnitOf(RequestType type) { return static_cast<engine::AdUnit>(type); }

RequestType TypeOf(engine::AdUnit unit) { return static_cast<RequestType>(unit); }

void Event(std::initializer_list<std::string_view> parts) { SDKBundle::TrackEvent(parts); }

}  // namespace

AdsHandler::~AdsHandler() {
    // A load routine still waiting refers to this object's gates, so it must be stopped before
    // they go.
    if (!CoDelegator::Exists()) return;
    for (RoutineHandle handle : loading_) CoDelegator::Instance().StopCoroutineEx(handle);
}

void AdsHandler::Init(Listener listener) {
    listener_ = std::move(listener);
    if (!network_) {
        engine::Log::Warning("Adverts are off: no advert network");
        return;
    }
    if (!SDKBundle::SDKSettings()) {
        engine::Log::Warning("Adverts are off: no advert settings");
        return;
    }
    // The network may hold its callback longer than this object lives. The weak pointer lets a
    // late notification find the queue gone and be dropped.
    std::weak_ptr<AdNotificationQueue> queue = queue_;
    network_->Start(SDKBundle::GetAdAppID(), [queue](engine::AdNotification n) {
        if (auto q = queue.lock()) q->Push(std::move(n));
    });
    initialized_ = true;
    engine::Log::Info("Adverts: starting " + network_->Name());
}

void AdsHandler::Update(float deltaTime) {
    if (!initialized_) return;
    // Gates advance before the notifications are handled. Whatever is pushed while handling waits
    // for the next frame, since TakeAll has already swapped the lists.
    for (WaitRequest& gate : gates_) gate.Update(deltaTime);
    queue_->TakeAll(taken_);
    for (const engine::AdNotification& n : taken_) Handle(n);
}

void AdsHandler::Show(RequestType type, const std::string& placement) {
    if (!initialized_) return;
    if (!IsLoaded(type)) {
        StartLoad(type);
        return;
    }
    // A loaded advert is spent by one showing. The flag falls before the network call, and the
    // reload waits for Closed or FailedToShow.
    loaded_[Index(type)] = false;
    if (network_) network_->Show(UnitOf(type), placement);
}

std::string_view AdsHandler::EventStem(RequestType type) {
    return type == RequestType::Reward ? "ad_Total_Reward_" : "ad_Total_Interstitial_";
}

const std::string& AdsHandler::UnitId(RequestType type) {
    switch (type) {
        case RequestType::Inter: return SDKBundle::GetInterUnitID();
        case RequestType::Reward: return SDKBundle::GetRewardUnitID();
        case RequestType::Banner: return SDKBundle::GetBannerUnitID();
    }
    static const std::string kNone;  // a type out of range names no unit
    return kNone;
}

void AdsHandler::StartLoad(RequestType type) {
    // At most one load routine runs per type; a request made while one is waiting is absorbed by
    // it. The reference stores the new handle back in the array.
    RoutineHandle& running = loading_[Index(type)];
    if (CoDelegator::Instance().IsRunning(running)) return;
    running = CoDelegator::Instance().Coroutine(Co_Load(type), "AdsHandler.Load");
}

Routine AdsHandler::Co_Load(RequestType type) {
    // Polls the gate once a frame and sends the request as soon as it opens; an already open gate
    // costs no frame. The delay is added only after the request, so it spaces out the next one.
    WaitRequest& gate = gates_[Index(type)];
    while (!gate.IsReadyRequest()) co_await WaitFrame{};
    if (network_) network_->Load(UnitOf(type), UnitId(type));
    Event({EventStem(type), "Request"});
    gate.AddDelayTime();
}

void AdsHandler::Handle(const engine::AdNotification& n) {
    RequestType type = TypeOf(n.unit);
    // Started concerns the whole network, so it is handled before the unit is looked at, even if
    // that names a banner.
    if (n.notice == engine::AdNotice::Started) {
        StartLoad(RequestType::Inter);
        StartLoad(RequestType::Reward);
        return;
    }
    if (type == RequestType::Banner) return;  // nothing in the game shows a banner
    switch (n.notice) {
        case engine::AdNotice::Loaded: OnLoaded(type); break;
        case engine::AdNotice::LoadFailed: OnLoadFailed(type, n.message); break;
        case engine::AdNotice::Opened: OnOpened(type); break;
        case engine::AdNotice::Closed: OnClosed(type); break;
        case engine::AdNotice::FailedToShow: OnFailedToShow(type, n.message); break;
        case engine::AdNotice::RewardEarned: OnRewardEarned(); break;
        case engine::AdNotice::Started: break;
    }
}

void AdsHandler::OnLoaded(RequestType type) {
    loaded_[Index(type)] = true;
    Event({EventStem(type), "Loaded"});
    gates_[Index(type)].RemoveFailTime();
}

void AdsHandler::OnLoadFailed(RequestType type, const std::string& message) {
    Event({EventStem(type), "LoadFailed:", message});
    // The retry is asked for at once, but Co_Load still holds it until the gate is ready.
    StartLoad(type);
    gates_[Index(type)].AddFailTime();
}

void AdsHandler::OnOpened(RequestType type) {
    shownName_.assign(EventStem(type)).append("Showed");
    Event({shownName_});
    SDKBundle::TrackAdShowEvent(type, network_ ? network_->Name() : std::string(), shownName_);
}

void AdsHandler::OnClosed(RequestType type) {
    // Closing pays nothing: the reward hangs on RewardEarned alone.
    Notify(type == RequestType::Reward ? listener_.onRVClose : listener_.onInterClose);
    StartLoad(type);
}

void AdsHandler::OnFailedToShow(RequestType type, const std::string& message) {
    // Interstitials have no failure hook; for them only the event and the reload follow.
    if (type == RequestType::Reward) Notify(listener_.onRVFailedToShow);
    Event({EventStem(type), "FailedShow:", message});
    StartLoad(type);
}

void AdsHandler::OnRewardEarned() {
    Notify(listener_.onRVRewardUser);
    Event({"ad_Total_Reward_Done"});
}
