/*
 * Fills a list with statistics for one scope, held in `world`: 0 for the whole game, otherwise a
 * world's key. The arrows go through Step, which finds the current scope in Choices, moves along
 * it and calls ShowWorld. ShowWorld rebuilds the heading and the rows from the figures StatsMgr
 * gives at that moment.
 */
#include "ui/windows/StatsWindow.h"

#include <algorithm>
#include <string>

#include "economy/FactoryMgr.h"
#include "frame/text/ToolMgr.h"
#include "frame/present/Util.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Text.h"
#include "progression/stats/StatsMgr.h"
#include "refdata/tables/RefLanguage.h"
#include "refdata/tables/RefWorld.h"
#include "ui/windows/StatText.h"

void StatsWindow::InitCtrl() {
    const engine::GameObject* bg = gameObject()->Find("Root/BG");
    btnClose = Util::GetChildControl<engine::Button>(bg, "btnClose");
    btnPrev = Util::GetChildControl<engine::Button>(bg, "World/btnPrev");
    btnNext = Util::GetChildControl<engine::Button>(bg, "World/btnNext");
    txtWorld = Util::GetChildControl<engine::Text>(bg, "World/txtWorld");
    rows.SetTemplate(bg ? bg->Find("List/item") : nullptr);
}

void StatsWindow::OnPreOpen() { ShowWorld(0); }

void StatsWindow::InitMsg() {
    if (btnClose) btnClose->AddListener([this] { CloseWindow(); }, this);
    if (btnPrev) btnPrev->AddListener([this] { Step(-1); }, this);
    if (btnNext) btnNext->AddListener([this] { Step(1); }, this);
}

void StatsWindow::ClearMsg() {
    for (engine::Button* b : {btnClose, btnPrev, btnNext})
        if (b) b->RemoveListeners(this);
}

// 0 always comes first, so the list is never empty and Step can divide by its size. Worlds follow
// in the order cacheMap yields them, up to the current one.
std::vector<int> StatsWindow::Choices() {
    std::vector<int> list{0};
    int current = FactoryMgr::Instance().CurWorldID();
    for (const auto& [key, row] : RefWorld::cacheMap)
        if (key <= current) list.push_back(key);
    return list;
}

void StatsWindow::Step(int steps) {
    std::vector<int> list = Choices();
    auto at = std::find(list.begin(), list.end(), world);
    // A scope that is not in the list counts as position 0.
    int index = at == list.end() ? 0 : static_cast<int>(at - list.begin());
    int count = static_cast<int>(list.size());
    // The remainder of a negative number is negative in C++, so count is added before the second
    // one. From position 0 of 4, a step of -1 gives (-1 + 4) % 4 = 3, the last choice.
    ShowWorld(list[((index + steps) % count + count) % count]);
}

void StatsWindow::ShowWorld(int id) {
    world = id;
    const RefWorld* ref = id ? RefWorld::GetRef(id) : nullptr;
    if (txtWorld)
        txtWorld->text = !id   ? "All worlds"
                         : ref ? ref->WorldName
                               : RefLanguage::GetValueParam("World {0}", {id});
    const StatsMgr& stats = StatsMgr::Instance();
    // The income of the moment is the current world's.
    bool now = id == 0 || id == FactoryMgr::Instance().CurWorldID();
    // One more row for the current income; the count has to match the SetRow calls below.
    rows.Resize(StatsMgr::kKinds + (now ? 1 : 0));
    int index = 0;
    if (now) SetRow(index++, "Income now", ToolMgr::Instance().ACNum(stats.CurrentIncome(), false, 3) + "/s");
    // Relies on StatKind's values running from 0 to kKinds - 1 without gaps.
    for (int k = 0; k < StatsMgr::kKinds; ++k) {
        auto kind = static_cast<StatKind>(k);
        SetRow(index++, StatText::Name(kind), StatText::Value(kind, stats.Get(kind, id)));
    }
}

void StatsWindow::SetRow(int index, const std::string& name, const std::string& value) {
    engine::GameObject* row = rows.Row(index);
    if (auto* t = Util::GetChildControl<engine::Text>(row, "txtName")) t->text = name;
    if (auto* t = Util::GetChildControl<engine::Text>(row, "txtValue")) t->text = value;
}
