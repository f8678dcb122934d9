/*
 * Builds a CLI11 validator that reads the word as a double and returns an error text, where an
 * empty one means accepted; both bounds are allowed values.
 */
#include "app/cli/NumberIn.h"

#include <sstream>

CLI::Validator NumberIn(double low, double high) {
    std::ostringstream range;
    range << low << " to " << high;
    return CLI::Validator(
        [low, high, text = range.str()](std::string& value) -> std::string {
            double number = 0;
            if (!CLI::detail::lexical_cast(value, number)) return value + " is not a number";
            if (number < low || number > high) return value + " is not within " + text;
            return "";
        },
        "");
}
