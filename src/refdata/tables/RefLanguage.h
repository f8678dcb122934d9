#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame/text/TextFormat.h"
#include "refdata/parser/RefRow.h"

// One text of the language table. The key is the text the code names ("Not much cash"); each
// other column is its text in one language, headed by the language's code ("EN", "CN", …).
class RefLanguage : public RefRow<RefLanguage, std::string> {
public:
    std::string Key;
    std::string EN;
    std::string CN;
    // Every language column of the row by its code, "\n" already turned into line breaks.
    std::map<std::string, std::string, std::less<>> texts;

    std::string GetFirstKeyName() const override { return "Key"; }
    // Takes the device's language first, then reads the columns.
    void LoadByLine(const RowMap& value, int _line) override;

    // The platform's system-language name ("English", "Chinese", "ChineseSimplified", …).
    static const std::string& CurLang() { return curLang; }
    // Stores the language, logs it and posts LangChange.
    static void SetCurLang(std::string language);
    // The column the current language reads: its own when the table has texts in it, else "EN".
    static const std::string& LangCode() { return langCode; }
    // Whether the table has texts in the column `code`.
    static bool Ships(std::string_view code);
    // The codes of the languages with texts in the table, English first.
    static std::vector<std::string> ShippedCodes();

    // The text of `_key` in the current language (English when that column is empty), with
    // "\n" written in the table turned into line breaks; the key itself when there is no text.
    static std::string GetValue(std::string_view _key);
    // GetValue filled in at "{0}", "{1}", … with `_obj`.
    static std::string GetValueParam(std::string_view _key, const std::vector<FormatArg>& _obj);
    // What a screen text reads as: its text when it is a key, else the text itself. Logs
    // nothing and allocates nothing, as it runs for every text drawn.
    static const std::string& Shown(const std::string& text);

private:
    // The row's text in the current language, else in English; empty when neither has one.
    const std::string& Text() const;
    static const RefLanguage* Find(std::string_view key);

    static inline std::string curLang = "English";
    static inline std::string langCode = "EN";
};
