/*
 * Rounds the rank up and reads that element without interpolating; the input must already be
 * ascending.
 */
#include "app/sim/Percentile.h"

#include <algorithm>
#include <cmath>

double Percentile::Of(const std::vector<double>& sorted, double share) {
    if (sorted.empty()) return -1;
    auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    // Share 0 gives rank 0, which the clamp lifts to the first value.
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}
