/*
 * Loads language rows and turns keys into display text. The current language is one static string
 * shared by all rows, and it decides which column GetValue returns.
 */
#include "refdata/RefLanguage.h"

#include "frame/Send.h"
#include "platform/core/Device.h"
#include "platform/core/Services.h"

using engine::Log;

void RefLanguage::LoadByLine(const RowMap& value, int _line) {
    // Runs for each row loaded; without a device the language stays as it was.
    if (const engine::Device* device = engine::Services::Get().device) SetCurLang(device->Language());
    RefBase::LoadByLine(value, _line);
    Key = GetString("Key");
    CN = GetString("CN");
}

void RefLanguage::SetCurLang(std::string language) {
    curLang = std::move(language);
    Log::Info("Set Language :" + curLang);
    // Sent after the store, so receivers that ask for a text get the new language.
    Send::SendMsg(SendType::LangChange);
}

bool RefLanguage::IsChinese() { return curLang == "Chinese" || curLang == "ChineseSimplified"; }

std::string RefLanguage::GetValue(std::string_view _key) {
    if (_key.empty()) return {};
    std::string key(_key);
    const std::unique_ptr<RefLanguage>* row = cacheMap.Find(key);
    std::string text;
    if (row) text = IsChinese() ? (*row)->CN : (*row)->Key;
    // The table holds a backslash and an n; both characters become one line break.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    if (!text.empty()) return text;
    // A row with an empty text also falls back to the key, but is not logged.
    if (!row) Log::Info("error RefLanguage key:" + key);
    return key;
}

std::string RefLanguage::GetValueParam(std::string_view _key, const std::vector<FormatArg>& _obj) {
    return TextFormat::Composite(GetValue(_key), _obj);
}
