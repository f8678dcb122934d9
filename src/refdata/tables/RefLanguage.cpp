/*
 * Loads the rows of the language table and turns keys into texts for the current language.
 * SetCurLang maps a platform name to a column code, and Text reads that column of a row, falling
 * back to EN. GetValue serves code that names a key, while Shown serves texts about to be drawn
 * and returns unknown ones unchanged. The current language is static, shared by all rows.
 */
#include "refdata/tables/RefLanguage.h"

#include "frame/core/Send.h"
#include "platform/core/Device.h"
#include "platform/core/Services.h"
#include "platform/core/ShownText.h"
#include "refdata/tables/GameLanguages.h"

using engine::Log;

namespace {

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is not scanned again. `from`
    // must not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

void RefLanguage::LoadByLine(const RowMap& value, int _line) {
    // Runs for every row, so with a device present a language set before the load is overridden;
    // LanguageMgr::Init has to follow the load.
    if (const engine::Device* device = engine::Services::Get().device) SetCurLang(device->Language());
    RefBase::LoadByLine(value, _line);
    Key = GetString("Key");
    for (const auto& [column, text] : value) {
        if (column != "Key") texts[column] = Replaced(text, "\\n", "\n");
    }
    // EN keeps the raw cell with "\n" spelled out, unlike texts["EN"], and stays empty when the
    // column is absent.
    if (auto en = value.find("EN"); en != value.end()) EN = en->second;
    CN = GetString("CN");
}

void RefLanguage::SetCurLang(std::string language) {
    curLang = std::move(language);
    const GameLanguages::Language* known = GameLanguages::ByPlatformName(curLang);
    // Worked out from the rows present now and not updated as more arrive. It is set before
    // LangChange is posted, so listeners read the new code.
    langCode = known && Ships(known->code) ? known->code : "EN";
    engine::ShownText::SetLanguageCode(langCode);
    Log::Info("Set Language :" + curLang);
    Send::SendMsg(SendType::LangChange);
}

bool RefLanguage::Ships(std::string_view code) {
    if (code == "EN") return true;  // the keys are English texts themselves
    for (const auto& [key, row] : cacheMap) {
        auto text = row->texts.find(code);
        if (text != row->texts.end() && !text->second.empty()) return true;
    }
    return false;
}

std::vector<std::string> RefLanguage::ShippedCodes() {
    std::vector<std::string> codes;
    for (const GameLanguages::Language& l : GameLanguages::All())
        if (Ships(l.code)) codes.emplace_back(l.code);
    return codes;
}

const std::string& RefLanguage::Text() const {
    // Static, so the returned reference stays valid when no text exists.
    static const std::string none;
    auto own = texts.find(langCode);
    if (own != texts.end() && !own->second.empty()) return own->second;
    auto en = texts.find("EN");
    return en != texts.end() ? en->second : none;
}

// A key written in code with line breaks is found under its table form, "\n" spelled out.
const RefLanguage* RefLanguage::Find(std::string_view key) {
    std::string k(key);
    if (k.find('\n') != std::string::npos) k = Replaced(std::move(k), "\n", "\\n");
    const std::unique_ptr<RefLanguage>* row = cacheMap.Find(k);
    return row ? row->get() : nullptr;
}

std::string RefLanguage::GetValue(std::string_view _key) {
    if (_key.empty()) return {};
    const RefLanguage* row = Find(_key);
    std::string text = row ? row->Text() : std::string();
    if (!text.empty()) return text;
    // A row without texts still yields its key, with the line breaks restored from the table form.
    if (row) return Replaced(row->Key, "\\n", "\n");
    Log::Info("error RefLanguage key:" + std::string(_key));
    return std::string(_key);
}

std::string RefLanguage::GetValueParam(std::string_view _key, const std::vector<FormatArg>& _obj) {
    return TextFormat::Composite(GetValue(_key), _obj);
}

const std::string& RefLanguage::Shown(const std::string& text) {
    if (text.empty() || cacheMap.empty()) return text;
    const std::unique_ptr<RefLanguage>* row = cacheMap.Find(text);
    // The direct lookup comes first because Find builds a string; only a missed text with a line
    // break pays for that.
    const RefLanguage* found = row ? row->get() : text.find('\n') != std::string::npos ? Find(text) : nullptr;
    // This returns the caller's own string, so the argument must outlive the result.
    if (!found || found->Text().empty()) return text;
    return found->Text();
}
