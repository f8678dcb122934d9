#pragma once

#include "frame/core/EnumNames.h"

// The advert kinds, in the order of the network's units.
enum class RequestType : int { Inter = 0, Reward = 1, Banner = 2 };

BS_ENUM_NAMES(RequestType, Inter, Reward, Banner);
