/*
 * Reads the advert budget from JSON, giving up as little as possible on bad input. A value that is
 * no object yields no budget, a bad placement list leaves just the overall cap, and a bad rule
 * drops that placement alone. Numbers go through Limit, where 0 stands for no limit.
 */
#include "ads/AdBudgetSettings.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace {

using nlohmann::json;

// A whole number of adverts or seconds, at least 0; anything else is logged and means no limit.
int Limit(const json& j, const char* key, const std::string& where) {
    // A missing key gives 0 without a log entry. Fractions are cut, 2.7 to 2, and values beyond
    // int are clamped first because casting them would be undefined.
    auto it = j.find(key);
    if (it == j.end()) return 0;
    if (it->is_number()) {
        double v = it->get<double>();
        if (std::isfinite(v) && v >= 0)
            return v >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                        : static_cast<int>(v);
    }
    engine::Log::Error("SDKBundle/Settings: advertBudget " + where + key +
                       " is not a number from 0; no limit");
    return 0;
}

}  // namespace

std::optional<AdBudgetSettings> AdBudgetSettings::Read(const json& value) {
    if (!value.is_object()) {
        engine::Log::Error("SDKBundle/Settings: advertBudget is not an object; adverts are unlimited");
        return std::nullopt;
    }
    AdBudgetSettings budget;
    budget.dailyCap = Limit(value, "dailyCap", "");
    auto rules = value.find("placements");
    if (rules == value.end()) return budget;
    if (!rules->is_object()) {
        engine::Log::Error("SDKBundle/Settings: advertBudget placements is not an object; none read");
        return budget;
    }
    for (const auto& [name, rule] : rules->items()) {
        if (!rule.is_object()) {
            engine::Log::Error("SDKBundle/Settings: advertBudget placement " + name +
                               " is not an object; skipped");
            continue;
        }
        budget.placements[name] = {Limit(rule, "dailyCap", name + " "), Limit(rule, "cooldown", name + " ")};
    }
    return budget;
}

const AdBudgetRule* AdBudgetSettings::Rule(std::string_view placement) const {
    // The map's transparent comparison finds a string_view without building a string. The returned
    // pointer refers into the map, so it must not outlive these settings.
    auto it = placements.find(placement);
    return it == placements.end() ? nullptr : &it->second;
}
