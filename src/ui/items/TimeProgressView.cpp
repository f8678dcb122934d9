/*
 * Writes a remaining time into a label: the boost time for the Boost type, the collect time for
 * any other. Show refreshes the text before it changes visibility, so the row does not appear with
 * an old time.
 */
#include "ui/items/TimeProgressView.h"

#include "economy/FactoryMgr.h"
#include "frame/text/ToolMgr.h"
#include "frame/present/Util.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/Text.h"

TimeProgressView::TimeProgressView(engine::GameObject* itemGO, FlyRewardType type)
    : ItemGO(itemGO), FLyType(type) {
    imgIcon = Util::GetChildControl<engine::Image>(itemGO, "Icon");
    txtTime = Util::GetChildControl<engine::Text>(itemGO, "Text");
}

void TimeProgressView::Show(bool show) {
    IsShow = show;
    Refresh();
    Util::SetExpandActive(ItemGO, show);
}

void TimeProgressView::Refresh() {
    FactoryMgr& factories = FactoryMgr::Instance();
    int seconds = FLyType == FlyRewardType::Boost ? factories.GetBoostTime() : factories.GetCollectTime();
    if (txtTime) txtTime->text = ToolMgr::GetTimeDesc(static_cast<float>(seconds), true);
}
