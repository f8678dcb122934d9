#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// What one rewarded placement may show: adverts a day and seconds between two; 0 is no limit.
struct AdBudgetRule {
    int dailyCap = 0;
    int cooldown = 0;
};

// The advert budget of the settings resource ("advertBudget"): a rule per rewarded placement
// and a cap on all rewarded adverts of a day. Without it adverts are unlimited.
class AdBudgetSettings {
public:
    // None when the value is not an object (logged); a bad number is logged and means no limit.
    static std::optional<AdBudgetSettings> Read(const nlohmann::json& value);

    // The placement's rule, or null when the budget names no rule for it.
    const AdBudgetRule* Rule(std::string_view placement) const;

    int dailyCap = 0;
    std::map<std::string, AdBudgetRule, std::less<>> placements;
};
