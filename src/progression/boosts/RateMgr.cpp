/*
 * Opens RateWindow when a ShowRate message brings a floor and level that equal an entry of
 * floorLvDic: with the default entry, floor 1 opens it at level 15 but not at 16.
 */
#include "progression/boosts/RateMgr.h"

#include "frame/core/Send.h"
#include "frame/text/ToolMgr.h"
#include "frame/core/UiPort.h"

void RateMgr::InitMsg() { subscriptions_.Add(SendType::ShowRate, this, &RateMgr::OnShowRate); }

void RateMgr::ClearMsg() { subscriptions_.Clear(); }

void RateMgr::OnShowRate(const MsgArgs& objs) { ShowRateWindow(objs.Get<int>(0), objs.Get<int>(1)); }

void RateMgr::ShowRateWindow(int floorID, int lv) {
    auto it = floorLvDic.find(floorID);
    if (it != floorLvDic.end() && it->second == lv) UiPort::OpenWindow("RateWindow");
}

void RateMgr::ShowRate() { ToolMgr::ShowRate(); }
