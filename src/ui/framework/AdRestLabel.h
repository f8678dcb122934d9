#pragma once

#include <string>

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

// An advert button while its placement rests: its label reads when the adverts come back
// ("back in 4:59") and its advert badge hides; once the rest is over the button offers the
// advert again with its own label. Ticks every frame between Start and Stop.
class AdRestLabel {
public:
    // `button` holds the label and the advert badge at these child paths; a missing one is left out.
    AdRestLabel(std::string placement, engine::GameObject* button, const char* labelPath = "Text",
                const char* badgePath = "imgAD");
    AdRestLabel(const AdRestLabel&) = delete;
    AdRestLabel& operator=(const AdRestLabel&) = delete;
    // The controls may already be gone: only the tick stops.
    ~AdRestLabel() { StopTick(); }

    void Start();
    // Gives the label back; the window may rewrite it afterwards.
    void Stop();
    bool Resting() const { return resting_; }

private:
    void StopTick();
    void Refresh();
    void SetResting(bool resting);

    std::string placement_;
    engine::Text* label_ = nullptr;
    engine::RectTransform* rect_ = nullptr;
    engine::GameObject* badge_ = nullptr;
    float ownPosition_ = 0;  // the label's offset beside the badge
    std::string ownText_;    // the label's text while the button offers its advert
    bool resting_ = false;
    int loopId_ = 0;
};
