#pragma once

#include <functional>
#include <string>

#include "frame/save/LocalSave.h"

// An import or a restore replaces every value of the save while the managers hold the old
// ones. So the window only asks; the host runs the change at the end of the frame, when
// nothing else touches the store, and then starts the game again from it.
class SaveReplacement {
public:
    using Action = std::function<LocalSave::SaveResult()>;
    using Refused = std::function<void(const std::string& message)>;

    // A second request before the frame ends replaces the first.
    static void Request(Action action, Refused refused);
    static bool Pending() { return static_cast<bool>(action_); }
    // The host's part: runs the waiting change; true when the save was replaced and the game
    // must start again. A refusal goes back to the requester and changes nothing.
    static bool RunPending();
    // What to tell the player once the new game is on screen; empty when nothing.
    static std::string TakeNotice();

private:
    static inline Action action_;
    static inline Refused refused_;
    static inline std::string notice_;
};
