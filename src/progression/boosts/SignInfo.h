#pragma once

#include "frame/core/EnumNames.h"

class RefSign;

enum class SignState : int {
    CanSign = 0,
    Signed = 1,
    SignLock = 2,
};
BS_ENUM_NAMES(SignState, CanSign, Signed, SignLock);

// One day of the sign-in ladder.
class SignInfo {
public:
    explicit SignInfo(const RefSign& row);

    // Signed up to the days claimed; the next day only on a later calendar day.
    void Refresh();

    const RefSign* refSign;
    SignState signState = SignState::SignLock;
};
