/*
 * Decides which language the game reads and passes the decision to RefLanguage, which holds the
 * current one; nothing is cached here. Init and Choose test codes with RefLanguage::Ships, which
 * scans the loaded rows, so the language table has to be loaded first. Both then go through Apply.
 */
#include "refdata/tables/LanguageMgr.h"

#include <algorithm>
#include <vector>

#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "refdata/tables/GameLanguages.h"
#include "refdata/tables/RefLanguage.h"

namespace {

// The device's first language with texts in the table; English when there is none.
std::string DeviceCode() {
    // The device's own order decides: with {"French", "German"} and a filled DE column, French is
    // not listed and "DE" is returned.
    if (const engine::Device* device = engine::Services::Get().device) {
        for (const std::string& name : device->Languages()) {
            const GameLanguages::Language* l = GameLanguages::ByPlatformName(name);
            if (l && RefLanguage::Ships(l->code)) return std::string(l->code);
        }
    }
    return std::string(GameLanguages::English().code);
}

}  // namespace

void LanguageMgr::Init() {
    std::string stored = LocalSave::GetString(SaveKey::kLanguage);
    if (!stored.empty() && !RefLanguage::Ships(stored)) {
        // A column taken out of the table (or a damaged value): the device decides again.
        engine::Log::Warning("the stored language \"" + stored + "\" is not shipped; using the device's");
        // Only the local copy is cleared; the saved choice stays and counts again if its column
        // returns.
        stored.clear();
    }
    Apply(stored.empty() ? DeviceCode() : stored);
}

const std::string& LanguageMgr::Code() const { return RefLanguage::LangCode(); }

bool LanguageMgr::Choose(std::string_view code) {
    if (!RefLanguage::Ships(code)) return false;
    LocalSave::SetString(SaveKey::kLanguage, code);
    Apply(code);
    return true;
}

std::string LanguageMgr::NextCode() const {
    std::vector<std::string> codes = RefLanguage::ShippedCodes();
    auto at = std::find(codes.begin(), codes.end(), Code());
    // With codes EN, DE, JA, DE leads to JA and JA wraps to EN. front() is valid because EN always
    // ships.
    if (at == codes.end() || ++at == codes.end()) return codes.front();
    return *at;
}

std::string LanguageMgr::OwnName(std::string_view code) {
    const GameLanguages::Language* l = GameLanguages::ByCode(code);
    return std::string(l ? l->ownName : code);
}

// SetCurLang expects a platform name, so "CN" goes in as "ChineseSimplified" and is mapped back to
// "CN" there.
void LanguageMgr::Apply(std::string_view code) {
    const GameLanguages::Language* l = GameLanguages::ByCode(code);
    RefLanguage::SetCurLang(std::string(l ? l->platformName : GameLanguages::English().platformName));
}
