#pragma once

#include <optional>

#include "frame/Singleton.h"
#include "progression/GuideType.h"
#include "progression/IGuideView.h"

class MsgArgs;

// The tutorial in the first factory: move an animal onto an empty floor, then merge two
// equal animals. Keeps the stored step and shows the pointing hand when a step applies.
class GuideMgr : public Singleton<GuideMgr> {
public:
    static constexpr const char* GUIDE_ID = "GUIDE_ID";
    // The stored step once both gestures are done.
    static constexpr int FINISHED = 3;

    void Init();
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }

    int GuideID() const { return m_guideID; }
    // Stores the step and posts GuideChange (the guide window closes on it).
    void SetGuideID(int value);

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

    int m_guideID = 0;
};
