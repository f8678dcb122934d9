/*
 * Derives one day's state from the manager's day count and dayInterval: with 2 days claimed, day 3
 * can be claimed once the interval is 1. The state is a snapshot that holds until the next
 * Refresh.
 */
#include "progression/boosts/SignInfo.h"

#include "progression/boosts/SignMgr.h"
#include "refdata/tables/RefSign.h"

SignInfo::SignInfo(const RefSign& row) : refSign(&row) { Refresh(); }

void SignInfo::Refresh() {
    const SignMgr& mgr = SignMgr::Instance();
    int signDay = mgr.SignDay();
    int day = refSign->Day;
    if (day <= signDay) {
        signState = SignState::Signed;
    } else if (day == signDay + 1) {
        signState = mgr.dayInterval >= 1 ? SignState::CanSign : SignState::SignLock;
    } else {
        signState = SignState::SignLock;
    }
}
