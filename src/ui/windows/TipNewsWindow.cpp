/*
 * Shows a news tip's title and text; SetData accepts only news tips and stores one for Refresh,
 * which leaves the texts alone without it.
 */
#include "ui/windows/TipNewsWindow.h"

#include "platform/core/Log.h"
#include "progression/tips/TipNewsInfo.h"
#include "refdata/tables/RefTipNews.h"

void TipNewsWindow::InitCtrl() {
    TipInfoWindow<TipNewsWindow>::InitCtrl();
    txtDesc = Util::GetChildControl<engine::Text>(gameObject(), "Root/BG/txtDesc");
    txtNewsTitle = Util::GetChildControl<engine::Text>(gameObject(), "Root/BG/txtTitle");
}

void TipNewsWindow::SetData(TipInfo* tip) {
    if (!tip || tip->tipType != TipType::News) {
        engine::Log::Error("tipNewsInfo cant be null");
        return;
    }
    tipInfo = tip;
    // Valid because other tip types were turned away above.
    tipNewsInfo = static_cast<TipNewsInfo*>(tip);
}

void TipNewsWindow::Refresh() {
    if (!tipNewsInfo || !tipNewsInfo->refTipNews) return;
    if (txtNewsTitle) txtNewsTitle->text = tipNewsInfo->refTipNews->Title;
    if (txtDesc) txtDesc->text = tipNewsInfo->Desc();
}

void TipNewsWindow::OnPreClose() {
    // The tip is dropped on closing, so the next opening needs SetData first.
    tipNewsInfo = nullptr;
    TipInfoWindow<TipNewsWindow>::OnPreClose();
}
