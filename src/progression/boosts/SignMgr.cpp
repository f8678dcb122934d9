/*
 * Runs the daily sign-in from three stored values: the number of days claimed, the date of the
 * last claim and the date of the last offer. CountDayInterval turns the claim date into
 * dayInterval, which must be current before a SignInfo is built or refreshed, as its state depends
 * on it. TrySign stores a claim and pays it, while OfferToday marks the window as due and Update
 * opens it.
 */
#include "progression/boosts/SignMgr.h"

#include "economy/CurrencyMgr.h"
#include "frame/save/LocalSave.h"
#include "frame/core/IUiPort.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "frame/core/Send.h"
#include "frame/core/UiPort.h"
#include "platform/core/Log.h"
#include "progression/tips/GuideMgr.h"
#include "progression/boosts/SignDate.h"
#include "refdata/tables/ProgressionEnums.h"
#include "refdata/tables/RefSign.h"

void SignMgr::Init() {
    CountDayInterval();
    InitList();
}

void SignMgr::InitList() {
    signInfoList.clear();
    for (const auto& [day, row] : RefSign::cacheMap) signInfoList.push_back(std::make_unique<SignInfo>(*row));
}

SignInfo* SignMgr::GetSignInfo(int day) {
    for (auto& info : signInfoList) {
        if (info->refSign->Day == day) return info.get();
    }
    return nullptr;
}

void SignMgr::TrySign(int day) {
    SignInfo* info = GetSignInfo(day);
    if (!info) {
        engine::Log::Error("signInfo is null:" + std::to_string(day));
        return;
    }
    // A second call for the same day stops here, because the refresh below has made the entry
    // Signed.
    if (info->signState != SignState::CanSign) return;
    SetSignDay(SignDay() + 1);
    SetLastSignedTime(SignDate::Text(SignDate::Today()));
    CountDayInterval();
    // The new date makes dayInterval 0, so the following day stays SignLock and refreshing the
    // claimed entry is enough.
    info->Refresh();
    // Set, not earned: a sign-in reward counts for no mission.
    CurrencyMgr& currency = CurrencyMgr::Instance();
    currency.SetGold(currency.Gold() + info->refSign->RewardNum);
}

namespace {

// The sign-in's days are the SignInDay task's counter.
std::string SignDayKey() { return SaveKey::Fill(SaveKey::kCounter, {TaskType::SignInDay}); }

}  // namespace

int SignMgr::SignDay() const { return StoredValue::Count(SignDayKey()); }

void SignMgr::SetSignDay(int value) {
    // Stored before the messages go out, so a listener that asks SignDay gets the new value.
    LocalSave::SetInt(SignDayKey(), value);
    Send::SendMsg(SendType::TaskValueChange, TaskType::SignInDay);
    Send::SendMsg(SendType::SignDayChange, value);
}

std::string SignMgr::LastSignedTime() const {
    // The default gives an interval of 1, which lets a new player claim on the first day.
    return LocalSave::GetString(SaveKey::kLastSignedTime, SignDate::Text(SignDate::Today() - SignDate::Day));
}

void SignMgr::SetLastSignedTime(const std::string& value) {
    LocalSave::SetString(SaveKey::kLastSignedTime, value);
}

// A stored date that cannot be read back counts as yesterday, so the player can still claim.
void SignMgr::CountDayInterval() {
    std::int64_t today = SignDate::Today();
    std::string text = LastSignedTime();
    auto last = SignDate::Parse(text);
    if (!last) {
        engine::Log::Error("bad LastSignedTime: " + text);
        last = today - SignDate::Day;
    }
    // A stored date later than today gives a negative interval, which keeps the next day locked.
    dayInterval = SignDate::DaysBetween(*last, today);
}

bool SignMgr::CanSignToday() const {
    for (const auto& info : signInfoList)
        if (info->signState == SignState::CanSign) return true;
    return false;
}

void SignMgr::OfferToday() {
    offerDue_ = CanSignToday() &&
                LocalSave::GetString(SaveKey::kSignOfferedDate) != SignDate::Text(SignDate::Today());
}

void SignMgr::Update() {
    if (!offerDue_) return;
    IUiPort* ui = UiPort::Get();
    // Never over the offline reward, another window or a tutorial step.
    if (!ui || ui->HasOtherWindow() || GuideMgr::Instance().GuideID() < GuideMgr::GESTURES_DONE) return;
    // The offer is recorded before the window opens, so closing it without a claim does not bring
    // it back that day.
    offerDue_ = false;
    LocalSave::SetString(SaveKey::kSignOfferedDate, SignDate::Text(SignDate::Today()));
    ui->OpenWindow("SignWindow");
}
