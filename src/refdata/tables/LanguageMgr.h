#pragma once

#include <string>
#include <string_view>

#include "frame/core/Singleton.h"

// Which language the game reads its texts in: the player's choice, kept in the store, else
// the first of the device's languages that the table ships, else English.
class LanguageMgr : public Singleton<LanguageMgr> {
public:
    // Applies the stored choice while its column still ships, else the device's language.
    void Init();
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}

    // The column code on screen ("EN", "DE", …).
    const std::string& Code() const;
    // Stores and applies a shipped language (LangChange is posted); false for any other code.
    bool Choose(std::string_view code);
    // The shipped language after the one on screen, round to the first.
    std::string NextCode() const;
    // The language's own name ("Deutsch"), the code itself when it is none the game knows.
    static std::string OwnName(std::string_view code);

private:
    friend class Singleton<LanguageMgr>;
    LanguageMgr() = default;

    static void Apply(std::string_view code);
};
