#pragma once

#include <limits>
#include <string_view>

// The number helpers of Util that show nothing: the safe parse of stored amounts and the
// saturating cast. The model uses them from here; Util passes them on to the interface.
class NumberUtil {
public:
    // Parses a stored amount ("en-US": "." decimal point, "," grouping). Text that is not
    // a finite number reads as 0 with an error line and gives false.
    static bool TryDoubleParse(std::string_view str, double& value);
    // `value` truncated toward zero into I: NaN gives 0, a value past I's range its nearest bound.
    template <typename I>
    static I SaturatingCast(double value) {
        if (!(value == value)) return 0;
        if (value <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
        if (value >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
        return static_cast<I>(value);
    }
};
