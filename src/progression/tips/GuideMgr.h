#pragma once

#include <optional>
#include <string>

#include "frame/core/BusSubscriptions.h"
#include "frame/core/Singleton.h"
#include "progression/tips/GuideType.h"
#include "progression/tips/IGuideView.h"

class FactoryInfo;
class FloorInfo;
class MsgArgs;

// The tutorial in the first factory: move an animal onto an empty floor, merge two equal
// animals, then collect, upgrade, unlock the second floor and put an animal on it. Keeps the
// stored step, shows the pointing hand with a one-line caption when a step applies, and ends
// a step when the player has done what it asks.
class GuideMgr : public Singleton<GuideMgr> {
public:
    // The stored step once both gestures are done.
    static constexpr int GESTURES_DONE = 3;
    // The stored step once every step is done or the tutorial was skipped.
    static constexpr int FINISHED = 7;

    void Init();
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }

    int GuideID() const { return m_guideID; }
    // Stores the step and posts GuideChange (the guide window closes on it).
    void SetGuideID(int value);
    // The player no longer wants to be shown: the tutorial ends here.
    void Skip();
    // The caption of the current step (a key of the language table); empty when none shows.
    std::string Caption() const;

    void ShowNewFloorView(const MsgArgs& objs);
    void CheckMgs(const MsgArgs& objs);
    void AnimalMerge(const MsgArgs& objs);
    void CheckCurGuide();
    // A usable nest of the first factory's view holds an animal; remembers that nest.
    bool CheckNewAnimal();
    // Points from the nest to the first empty floor or, with checkMerge, to the first floor
    // holding the same card. isGuide changes nothing.
    void CheckCanMove(bool checkMerge, bool isGuide);

    std::optional<IGuideView::Nest> SpawnNestView;

private:
    friend class Singleton<GuideMgr>;
    GuideMgr() = default;

    void OnGoldChange(const MsgArgs& objs);
    // Steps after the gestures whose deed the farm already shows are passed at once, so a
    // farm further on never points back at them.
    void PassDoneSteps();
    bool StepDone(GuideType step) const;
    void PointAtStep();
    static FactoryInfo* GuideFactory();
    static FloorInfo* GuideFloor(int index);

    int m_guideID = 0;
    BusSubscriptions subscriptions_;
};
