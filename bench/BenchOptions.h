#pragma once

#include "app/cli/AppOptions.h"

// The game every benchmark boots: the debug console's headless host on an in-memory save, seed 1,
// so runs compare like with like.
inline AppOptions BenchOptions() {
    AppOptions o;
    o.mode = "console";
    o.memoryStore = true;
    o.seed = 1;
    return o;
}
