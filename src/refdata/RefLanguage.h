#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/TextFormat.h"
#include "refdata/RefRow.h"

// One text of the language table: the key doubles as the English text, CN is the Chinese one.
class RefLanguage : public RefRow<RefLanguage, std::string> {
public:
    std::string Key;
    std::string CN;

    std::string GetFirstKeyName() const override { return "Key"; }
    // Takes the device's language first, then reads the columns.
    void LoadByLine(const RowMap& value, int _line) override;

    // The platform's system-language name ("English", "Chinese", "ChineseSimplified", …).
    static const std::string& CurLang() { return curLang; }
    // Stores the language, logs it and posts LangChange.
    static void SetCurLang(std::string language);

    // The text of `_key` in the current language, with "\n" written in the table turned into
    // line breaks; the key itself when there is no text.
    static std::string GetValue(std::string_view _key);
    // GetValue filled in at "{0}", "{1}", … with `_obj`.
    static std::string GetValueParam(std::string_view _key, const std::vector<FormatArg>& _obj);

private:
    static bool IsChinese();
    static inline std::string curLang = "English";
};
