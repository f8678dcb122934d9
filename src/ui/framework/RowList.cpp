/*
 * Grows a pool of rows copied from one template and switches them on or off to match a count.
 * SetTemplate must come before Resize, since without a template no rows are made.
 */
#include "ui/framework/RowList.h"

#include "platform/core/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/uikit/LayoutGrid.h"

void RowList::SetTemplate(engine::GameObject* templateRow) {
    template_ = templateRow;
    if (templateRow) templateRow->SetActive(false);
}

void RowList::Resize(int count) {
    engine::GameObject* t = template_.get();
    engine::Scene* scene = engine::Services::Get().scene;
    while (t && scene && Made() < count) {
        engine::GameObject* row = scene->Instantiate(*t, t->Parent());
        // Made() is read before the row is stored, so the first copy gets index 0.
        row->SetName(t->Name() + "(" + std::to_string(Made()) + ")");
        rows_.emplace_back(row);
    }
    // After five rows were made, Resize(3) leaves 0 to 2 active and hides 3 and 4.
    for (int i = 0; i < Made(); ++i)
        if (engine::GameObject* row = rows_[static_cast<std::size_t>(i)].get()) row->SetActive(i < count);
    if (t && t->Parent())
        if (auto* grid = t->Parent()->GetComponent<engine::LayoutGrid>()) grid->Layout();
}

engine::GameObject* RowList::Row(int index) const {
    return index >= 0 && index < Made() ? rows_[static_cast<std::size_t>(index)].get() : nullptr;
}
