#pragma once

#include <string>

class CEOInfo;

// The skill lines of a CEO at its level ("+5 ..." per skill, one per line).
class CEOSkillText {
public:
    static std::string Lines(const CEOInfo& info);
};
