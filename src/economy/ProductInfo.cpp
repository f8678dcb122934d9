/*
 * Carries one conveyor item from SetData, which ties it to a floor, through repeated Update calls
 * to arrival, where the floor is paid, listeners are told and ClearData detaches the item.
 */
#include "economy/ProductInfo.h"

#include "economy/FloorInfo.h"
#include "frame/core/Send.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Services.h"
#include "refdata/tables/RefFloor.h"

void ProductInfo::SetData(::FloorInfo* floor) {
    FloorInfo = floor;
    Progress = 0;
    curTime = 0;
    productMoveTime = floor->ProductMoveTime();
    State = ItemState::InUse;
    if (floor->RefFloor) ProductType = floor->RefFloor->ProductType;
}

void ProductInfo::Update(float speedMul) {
    if (State == ItemState::None || !FloorInfo) return;
    const engine::FrameClock* clock = engine::Services::Get().clock;
    curTime += (clock ? clock->DeltaTime() : 0.0f) * speedMul;
    Progress = curTime / productMoveTime;
    if (Progress < 1) return;
    curTime = 0;
    ::FloorInfo* floor = FloorInfo;
    floor->AddCoin();
    int floorID = floor->RefFloor ? floor->RefFloor->FloorID : 0;
    // Sent before ClearData, so handlers still find the item tied to its floor and in use.
    Send::SendMsg(SendType::ProductMoveComplete, floorID, SID, this);
    ClearData();
}

void ProductInfo::ClearData() {
    if (FloorInfo) FloorInfo->RemoveProductInfo(this);
    FloorInfo = nullptr;
    State = ItemState::None;
}
