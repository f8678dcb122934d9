/*
 * Appends an argument's text according to the type the variant holds; texts and truth values
 * ignore the format.
 */
#include "frame/text/FormatArg.h"

#include "frame/text/NumberFormat.h"

void FormatArg::AppendTo(std::string& out, std::string_view format) const {
    if (auto* s = std::get_if<std::string>(&value_)) {
        out += *s;
    } else if (auto* b = std::get_if<bool>(&value_)) {
        out += *b ? "True" : "False";
    } else if (auto* i = std::get_if<long long>(&value_)) {
        if (format.empty()) {
            out += std::to_string(*i);
        } else {
            // A formatted integer goes through double and 15 significant digits, while the plain
            // path above keeps every digit.
            NumberFormat::Append(out, static_cast<double>(*i), format);
        }
    } else if (auto* d = std::get_if<double>(&value_)) {
        if (format.empty()) {
            out += NumberFormat::General(*d);
        } else {
            NumberFormat::Append(out, *d, format);
        }
    } else if (auto* f = std::get_if<float>(&value_)) {
        if (format.empty()) {
            // Passed as a float so that 0.1f reads "0.1" and not the longer digits of its double.
            out += NumberFormat::General(*f);
        } else {
            NumberFormat::Append(out, *f, format);
        }
    }
}
