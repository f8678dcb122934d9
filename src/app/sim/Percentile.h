#pragma once

#include <vector>

// The value below which `share` of the sorted values lie (nearest rank); -1 for none.
struct Percentile {
    static double Of(const std::vector<double>& sorted, double share);
};
