/*
 * Holds one requested change of the save until RunPending carries it out, and a successful
 * change's message until TakeNotice hands it over once.
 */
#include "frame/save/SaveReplacement.h"

#include <utility>

#include "platform/core/Log.h"

void SaveReplacement::Request(Action action, Refused refused) {
    action_ = std::move(action);
    refused_ = std::move(refused);
}

bool SaveReplacement::RunPending() {
    if (!action_) return false;
    // Both slots are emptied before the call, so a Request made inside `action` is kept for the
    // next run.
    Action action = std::exchange(action_, nullptr);
    Refused refused = std::exchange(refused_, nullptr);
    LocalSave::SaveResult result = action();
    if (!result.ok) {
        engine::Log::Warning(result.message);
        if (refused) refused(result.message);
        return false;
    }
    engine::Log::Info(result.message);
    notice_ = result.message;
    return true;
}

std::string SaveReplacement::TakeNotice() { return std::exchange(notice_, {}); }
