#pragma once

#include <optional>
#include <vector>

#include "platform/core/Vec3.h"
#include "progression/tips/IGuideView.h"

class FactoryView;

// The tutorial's eyes on the factory scene: the current factory view, its spawn yard and its
// floor views. Pointing converts the nest and the floor to screen points through the world
// camera and hands them to the guide window (through ViewWindows).
class SceneGuideView : public IGuideView {
public:
    int CurrentFactoryID() const override;
    std::optional<Nest> GetCanUseNest() const override;
    std::vector<Floor> GetFloorViews() const override;
    void OpenGuideWindow(int nestIndex, int floorID, bool canClose) override;
    void OpenGuideTap(GuideType step, int floorID) override;

    // Pixels from the screen's centre of the nest's and the floor's drop points, when both
    // are shown in the current factory view.
    std::optional<engine::Vec3> NestPoint(int nestIndex) const;
    std::optional<engine::Vec3> FloorPoint(int floorID) const;

private:
    static FactoryView* Current();
};
