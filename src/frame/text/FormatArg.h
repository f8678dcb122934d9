#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

// One argument of a composite format: a number, a truth value or a text.
class FormatArg {
public:
    FormatArg(int v) : value_(static_cast<long long>(v)) {}
    FormatArg(long v) : value_(static_cast<long long>(v)) {}
    FormatArg(long long v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(bool v) : value_(v) {}
    FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    FormatArg(std::string v) : value_(std::move(v)) {}

    // The argument's text; numbers take a custom numeric format when one is given.
    void AppendTo(std::string& out, std::string_view format) const;

private:
    std::variant<long long, double, float, bool, std::string> value_;
};
