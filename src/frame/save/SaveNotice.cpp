/*
 * Moves the store's notices and the one from a finished save replacement into a waiting list, then
 * shows them all once the game is on screen.
 */
#include "frame/save/SaveNotice.h"

#include <cstdio>

#include "frame/core/MessageTip.h"
#include "frame/save/SaveReplacement.h"
#include "platform/core/Services.h"
#include "platform/store/ISettingsStore.h"

void SaveNotice::Poll(bool onScreen) {
    engine::ISettingsStore* store = engine::Services::Get().store;
    if (store) {
        for (std::string& text : store->TakeNotices()) {
            std::fprintf(stderr, "barnstack: %s\n", text.c_str());
            waiting_.push_back(std::move(text));
        }
    }
    if (std::string replaced = SaveReplacement::TakeNotice(); !replaced.empty())
        waiting_.push_back(std::move(replaced));
    // Off screen the texts stay in `waiting_` for a later Poll, and the store is not told they
    // were seen.
    if (!onScreen || waiting_.empty()) return;
    for (const std::string& text : waiting_) MessageTip::Show(text);
    waiting_.clear();
    // A restore is told again at every start until it has been on screen.
    if (store) store->NoticesSeen();
}
