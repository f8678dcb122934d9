/*
 * Ties type names to the component classes of the interface, so that an object built from a
 * template can receive its window script by name. WindowMgr later instantiates such a template and
 * looks for a BaseWindow on it, which works only if the class was registered beforehand.
 * Registration therefore belongs before the first window is requested.
 */
#include "ui/UiComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/AdvertWindow.h"
#include "ui/BattleWindow.h"
#include "ui/FlyRewardWindow.h"
#include "ui/GameOverWindow.h"
#include "ui/GoldItemWindow.h"
#include "ui/GuideWindow.h"
#include "ui/MainWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/NewFloorWindow.h"
#include "ui/NewWorldWindow.h"
#include "ui/OfflineWindow.h"
#include "ui/OrvMsgTipWindow.h"
#include "ui/PauseWindow.h"
#include "ui/RateWindow.h"
#include "ui/ResetFloorWindow.h"
#include "ui/SettingWindow.h"
#include "ui/TipGiftWindow.h"
#include "ui/TipGuideWindow.h"
#include "ui/TipNewsWindow.h"
#include "ui/TopDataWindow.h"
#include "ui/UpgradeWindow.h"
#include "ui/CEOWindow.h"
#include "ui/CEOUpgradeWindow.h"
#include "ui/MissionWindow.h"
#include "ui/AchievementWindow.h"
#include "ui/ShopWindow.h"
#include "ui/SignWindow.h"
#include "ui/SpinWindow.h"
#include "ui/StatsWindow.h"
#include "ui/LoadingWindow.h"
#include "ui/UIRootTwoD.h"

// A new window class needs its include above and a line here. Without the line, a template naming
// the class has no type to create, and WindowMgr::InstantiateWin gives up on an object without a
// BaseWindow.
void UiComponents::Register(engine::ComponentRegistry& registry) {
    // The root takes its name from kType, while the windows below use string literals. Renaming a
    // window class does not change its literal, so the literal must be kept in step with the name
    // used in the templates.
    registry.Register<UIRootTwoD>(UIRootTwoD::kType);
    registry.Register<LoadingWindow>("LoadingWindow");
    registry.Register<MainWindow>("MainWindow");
    registry.Register<TopDataWindow>("TopDataWindow");
    registry.Register<GuideWindow>("GuideWindow");
    registry.Register<BattleWindow>("BattleWindow");
    registry.Register<PauseWindow>("PauseWindow");
    registry.Register<GameOverWindow>("GameOverWindow");
    registry.Register<SettingWindow>("SettingWindow");
    registry.Register<OfflineWindow>("OfflineWindow");
    registry.Register<NewFloorWindow>("NewFloorWindow");
    registry.Register<NewWorldWindow>("NewWorldWindow");
    registry.Register<ResetFloorWindow>("ResetFloorWindow");
    registry.Register<FlyRewardWindow>("FlyRewardWindow");
    registry.Register<GoldItemWindow>("GoldItemWindow");
    registry.Register<RateWindow>("RateWindow");
    registry.Register<MsgTipWindow>("MsgTipWindow");
    registry.Register<OrvMsgTipWindow>("OrvMsgTipWindow");
    registry.Register<TipGiftWindow>("TipGiftWindow");
    registry.Register<TipGuideWindow>("TipGuideWindow");
    registry.Register<TipNewsWindow>("TipNewsWindow");
    registry.Register<AdvertWindow>("AdvertWindow");
    registry.Register<SpinWindow>("SpinWindow");
    registry.Register<StatsWindow>("StatsWindow");
    registry.Register<SignWindow>("SignWindow");
    registry.Register<ShopWindow>("ShopWindow");
    registry.Register<AchievementWindow>("AchievementWindow");
    registry.Register<MissionWindow>("MissionWindow");
    registry.Register<CEOUpgradeWindow>("CEOUpgradeWindow");
    registry.Register<CEOWindow>("CEOWindow");
    registry.Register<UpgradeWindow>("UpgradeWindow");
}
