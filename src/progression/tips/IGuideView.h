#pragma once

#include <optional>
#include <vector>

#include "progression/tips/GuideType.h"

// What the tutorial reads of the factory scene and how it points. The world view implements
// it; tests plug a fake. Cards are those of the models the views are bound to.
class IGuideView {
public:
    struct Nest {
        int index = 0;   // spawn nest index in its factory
        int cardID = 0;  // animal card in the nest, 0 for none
    };
    struct Floor {
        int floorID = 0;
        int cardID = 0;  // animal card on the floor, 0 for none
    };

    virtual ~IGuideView() = default;
    // Factory shown by the current factory view; 0 when no view is shown.
    virtual int CurrentFactoryID() const = 0;
    // The nest the spawn area lets the player take an animal from, if any.
    virtual std::optional<Nest> GetCanUseNest() const = 0;
    // The floor views of the current factory view, in the order they were added.
    virtual std::vector<Floor> GetFloorViews() const = 0;
    // Opens the guide window with the hand moving from the nest to the floor.
    virtual void OpenGuideWindow(int nestIndex, int floorID, bool canClose) = 0;
    // Opens the guide window with the hand tapping what the step asks for: the collect
    // button, the floor's upgrade button or the factory's unlock button.
    virtual void OpenGuideTap(GuideType step, int floorID) = 0;
};
