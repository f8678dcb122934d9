#pragma once

#include <memory>

#include "frame/core/BusSubscriptions.h"
#include "frame/core/Singleton.h"

class MsgArgs;
class TipGift;
class TipGuide;

// Owns the gift and guide tip groups and runs their clocks every frame of play.
class TipMgr : public Singleton<TipMgr> {
public:
    ~TipMgr();

    void Init();
    void InitMsg();
    void ClearMsg();
    void Clear();
    // The groups' clocks, by this frame's game time.
    void Update();
    void Update(float deltaTime);
    // No gift or guide tip is on screen.
    bool CanShowNews() const;
    // The most tips on screen at once (news comes out only when no other tip is out).
    int MaxOnScreen() const;

    void FloorUpgrade(const MsgArgs& objs);
    void UpgradeRefresh(const MsgArgs& objs);

    std::unique_ptr<TipGift> tipGift;
    std::unique_ptr<TipGuide> tipGuide;

private:
    friend class Singleton<TipMgr>;
    TipMgr();

    BusSubscriptions subscriptions_;
};
