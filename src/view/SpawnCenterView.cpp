/*
 * Keeps a fixed row of nest views over the yard's children and pairs them by index with the
 * current factory's nests. The constructor makes the views once; SetData binds them again, and the
 * lookups and Refresh walk the same list.
 */
#include "view/SpawnCenterView.h"

#include "economy/FactoryInfo.h"
#include "economy/SpawnNestInfo.h"
#include "platform/scene/GameObject.h"
#include "view/FactoryView.h"
#include "view/SpawnNestView.h"

SpawnCenterView::SpawnCenterView(FactoryView* owner, engine::GameObject* object)
    : factoryView(owner), ItemGo(object), Trans(object) {
    if (!object) return;
    for (engine::GameObject* child : object->Children())
        viewList.push_back(std::make_unique<SpawnNestView>(this, child));
}

// Defined here, where SpawnNestView is a complete type, as the unique_ptrs in viewList need it to
// delete their views.
SpawnCenterView::~SpawnCenterView() = default;

void SpawnCenterView::SetData() {
    const ::FactoryInfo* factory = factoryView ? factoryView->FactoryInfo : nullptr;
    std::size_t count = factory ? factory->SpawnNestList().size() : 0;
    // With 6 views and 4 nests, views 4 and 5 are cleared; with no factory the count is 0 and all
    // are.
    for (std::size_t i = 0; i < viewList.size(); ++i) {
        if (i < count) viewList[i]->SetData(factory->SpawnNestList()[i].get());
        else viewList[i]->ClearData();
    }
}

SpawnNestView* SpawnCenterView::GetSpawnNestView(const engine::GameObject* tr) const {
    if (!tr) return nullptr;
    // A view without a bound nest is passed over even if its object matches.
    for (const auto& view : viewList)
        if (view->Trans == tr && view->info) return view.get();
    return nullptr;
}

SpawnNestView* SpawnCenterView::GetCanUse() const {
    for (const auto& view : viewList)
        if (view->animalTr) return view.get();
    return nullptr;
}

void SpawnCenterView::Refresh() {
    for (const auto& view : viewList) view->Refresh(false);
}
