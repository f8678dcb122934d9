#pragma once

#include <string>
#include <string_view>

// Number texts as the game's tables and screens expect them: the .NET custom numeric
// formats under the invariant culture ("." as decimal point, no grouping), and the
// shortest round-trip general format.
//
// Custom formats: '0' is a digit that is always shown, '#' one shown only when it matters,
// '.' the decimal point, '%' multiplies by 100 and shows itself; any other character is
// copied as it stands. Like .NET, the value is first taken to 15 significant digits and
// then rounded at the last shown decimal with halves away from zero ("#0" of 2.5 is "3",
// "#0.0" of 1.15 is "1.2"). A result that shows only zeros carries no minus sign.
class NumberFormat {
public:
    static std::string Format(double value, std::string_view format);
    static void Append(std::string& out, double value, std::string_view format);

    // .NET "G" with the shortest digits that read back as the same value: fixed notation
    // unless the decimal exponent is below -4 or past the type's precision (7 for float,
    // 15 for double), then "1.5E+20".
    static std::string General(float value);
    static std::string General(double value);
};
