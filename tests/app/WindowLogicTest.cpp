/*
 * Drives a complete headless game through console commands and checks what its windows show and
 * do. Every test gets its own booted host with an in-memory store and a fixed seed, so nothing is
 * carried over from a saved game. Run sends a command line and hands back the last line printed,
 * which the tests compare with the expected text. Where a command cannot show the state, the tests
 * read singletons such as WindowMgr, FactoryMgr and AdManager directly. Game time is moved with
 * "advance", in seconds, and tests that need earnings call StartIncome first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "app/cli/AppOptions.h"
#include "app/console/Console.h"
#include "app/console/ConsoleApp.h"
#include "app/host/GameHost.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "frame/core/Send.h"
#include "platform/core/LayerMask.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/ScrollRect.h"
#include "platform/uikit/Text.h"
#include "progression/tips/TipGift.h"
#include "progression/tips/TipMgr.h"
#include "ui/windows/CEOWindow.h"
#include "ui/hud/MainWindow.h"
#include "ui/windows/MsgTipWindow.h"
#include "ui/windows/NewFloorWindow.h"
#include "ui/windows/OfflineWindow.h"
#include "ui/windows/TipGiftWindow.h"
#include "ui/hud/TopDataWindow.h"
#include "ui/framework/UiControlPath.h"
#include "ui/framework/WindowMgr.h"
#include "view/ViewWindows.h"

namespace {

// The whole game, headless, with its shipped windows; driven like the console does.
class WindowLogicTest : public ::testing::Test {
protected:
    // The commands must be registered before the first Run, because "advance" is itself a console
    // command. The three seconds let the booted game settle before a test looks at it.
    WindowLogicTest() : host(Options()) {
        RegisterAllCommands(console, host);
        host.Boot();
        Run("advance 3");
    }
    static AppOptions Options() {
        AppOptions o;
        o.memoryStore = true;
        o.seed = 1;
        return o;
    }
    // Only the last printed line survives, so a command that prints several lines is judged by its
    // final one. A silent command gives an empty string.
    std::string Run(const std::string& line) {
        auto out = console.Execute(line);
        return out.empty() ? "" : out.back();
    }
    // Unlocks the first floor and merges the animal of nest 0 onto it, then lets a second pass.
    // Tests about rewards and buttons depend on the income this produces.
    void StartIncome() {
        Run("unlock 1");
        Run("merge nest:0 floor:1");
        Run("advance 1");
    }
    // Looks the name up in the manager's list of open windows. A window that is still playing its
    // closing animation counts as open, as the tip test shows.
    bool Open(const std::string& name) {
        const auto& open = WindowMgr::Instance().OpenList();
        return std::find(open.begin(), open.end(), name) != open.end();
    }
    int Hides() const { return hides_; }
    // Counting starts at this call, so posts made during boot are not included. Tests compare
    // differences or call it before the first action they measure.
    void CountHides() {
        Send::RegisterMsg(SendType::HideFlyReward, this, [this](const MsgArgs&) { ++hides_; });
    }

    // Declared before the console, so the console and the commands registered on it are destroyed
    // before the host they were registered with.
    GameHost host;
    Console console;
    int hides_ = 0;
};

// Before any income both the collect button and the whole top group are hidden. Once they have
// appeared, a later drop to zero income must not hide them again.
TEST_F(WindowLogicTest, TheButtonsAppearWithTheFirstIncomeAndStay) {
    EXPECT_EQ(Run("shown MainWindow/Root/Bottom/btnCollect"), "false");
    EXPECT_EQ(Run("shown MainWindow/Root/Top"), "false");
    StartIncome();
    EXPECT_EQ(Run("shown MainWindow/Root/Bottom/btnCollect"), "true");
    EXPECT_EQ(Run("shown MainWindow/Root/Top/btnSpin"), "true");
    // Income is forced to zero and a floor message is sent, giving the window an occasion to
    // re-evaluate its buttons. The shop button has to remain visible.
    FactoryMgr::Instance().FactorysPerSecondIncome = 0;
    Send::SendMsg(SendType::FloorUnlock);
    EXPECT_EQ(Run("shown MainWindow/Root/Bottom/btnShop"), "true");
}

// Without income, Show leaves the bonus hidden and posts HideFlyReward once. With income it
// appears, and it goes away by itself between 29 and 32.5 seconds later, posting the same message
// one more time.
TEST_F(WindowLogicTest, TheFlyingBonusChoosesLeavesAndIsHiddenWithoutIncome) {
    FlyRewardProxy& fly = *MainWindow::Instance()->flyRewardProxy;
    CountHides();
    fly.Show();
    EXPECT_FALSE(fly.IsShown());
    EXPECT_EQ(Hides(), 1);  // the bonus clock starts again
    StartIncome();
    FactoryMgr& factories = FactoryMgr::Instance();
    // With both timed boosts already running, the offer is expected to be coins. The amount is
    // then 300 seconds of the current total income.
    factories.AutoCollect = factories.BoostOpen = true;
    fly.Show();
    EXPECT_TRUE(fly.IsShown());
    EXPECT_EQ(fly.curRewardType, FlyRewardType::Coin);
    EXPECT_DOUBLE_EQ(fly.reward, factories.FactorysPerSecondIncome * 300);
    // Taken after the first hide was counted, so the last check sees only the hide caused by the
    // timeout.
    int before = Hides();
    Run("advance 29");
    EXPECT_TRUE(fly.IsShown());
    Run("advance 3.5");
    EXPECT_FALSE(fly.IsShown());
    EXPECT_EQ(Hides(), before + 1);
}

// The second tip comes one second after the first and must not restart the clock. At 1.9 s the
// window is still closing, and at 2.7 s it is gone. A restarted clock would begin closing only at
// 2.5 s, and since closing takes more than 0.4 s the window would still be open at 2.7 s.
TEST_F(WindowLogicTest, ASecondTipOnlyChangesTheTextAndTheTipStillClosesOnTime) {
    MsgTipWindow& tip = *MsgTipWindow::Instance();
    tip.ShowTip("Not much cash");
    Run("advance 1");
    tip.ShowTip("Not much diamonds");
    // The console reads what the player reads: the language table's text of the key.
    EXPECT_EQ(Run("text MsgTipWindow/Root/imgBG/txtTitle"), "Not enough diamonds");
    Run("advance 0.9");  // 1.5 s after it opened: the closing animation plays
    EXPECT_TRUE(Open("MsgTipWindow"));
    Run("advance 0.8");
    EXPECT_FALSE(Open("MsgTipWindow"));
    // A tip shown after the window has closed gets a full display time of its own, so 1.6 s later
    // it is still listed as open.
    tip.ShowTip("Please wait, AD not ready");
    Run("advance 1.6");
    EXPECT_TRUE(Open("MsgTipWindow"));
}

// The same 600 passed to OpenWindow opens nothing while there is no income, and opens the window
// once a floor earns. Closing must leave the gold unchanged, and the diamond button can no longer
// be tapped afterwards.
TEST_F(WindowLogicTest, NoOfflineRewardOpensNoWindowAndClosingPaysNothing) {
    OfflineWindow& offline = *OfflineWindow::Instance();
    offline.OpenWindow(600);
    EXPECT_FALSE(Open("OfflineWindow"));
    StartIncome();
    offline.OpenWindow(600);
    ASSERT_TRUE(Open("OfflineWindow"));
    EXPECT_EQ(Run("text OfflineWindow/Root/BG/btnDiamond/txtCount"), "50");
    double gold = CurrencyMgr::Instance().Gold();
    EXPECT_EQ(Run("offline close"), "ok");
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), gold);
    EXPECT_EQ(Run("offline diamond"), "cannot tap OfflineWindow/Root/BG/btnDiamond: its window is not open");
}

// Confirming the new floor window may count one interstitial. The table covers the three outcomes:
// floor 1 shows none, floor 2 unlocked by advert shows none, and floor 2 unlocked otherwise shows
// one.
TEST_F(WindowLogicTest, TheNewFloorInterstitialSkipsTheFirstFloorAndAdvertUnlocks) {
    StartIncome();
    Run("advance 5");
    AdManager& ads = AdManager::Instance();
    NewFloorWindow& window = *NewFloorWindow::Instance();
    FactoryInfo& factory = *FactoryMgr::Instance().GetCurrentFactory();
    struct Case {
        int floor;
        bool byAdvert;
        bool interstitial;
    } cases[] = {{1, false, false}, {2, true, false}, {2, false, true}};
    for (const Case& c : cases) {
        // The floor is searched by GetFloorID, not by the dictionary key. The factory owns the
        // object, so the raw pointer is only borrowed.
        FloorInfo* floor = nullptr;
        for (const auto& [id, f] : factory.FloorDic())
            if (f->GetFloorID() == c.floor) floor = f.get();
        ASSERT_TRUE(floor);
        floor->IsAdUnlock = c.byAdvert;
        // Set again for every case, so that a missing interstitial is due to the floor or its
        // advert unlock and not to the waiting time between adverts.
        ads.isReadyInterTime = true;
        int before = ads.InterstitialAdCount();
        WindowMgr::Instance().OpenWindow<NewFloorWindow>();
        window.SetData(floor);
        Run("tap NewFloorWindow/Root/btnOK");
        EXPECT_EQ(ads.InterstitialAdCount() - before, c.interstitial ? 1 : 0) << "floor " << c.floor;
        Run("advance 4");
    }
}

// A price of zero reads as a word instead of a number. The first common research offers an advert
// button for one level, while the first epic research has none.
TEST_F(WindowLogicTest, TheHirePriceAndTheFreeResearchButtonRead) {
    EXPECT_EQ(CEOWindow::HirePriceText(0), "Free");
    EXPECT_EQ(CEOWindow::HirePriceText(3), "60");
    StartIncome();
    Run("tap MainWindow/Root/Bottom/btnUpgrade");
    ASSERT_TRUE(Open("UpgradeWindow"));
    EXPECT_EQ(Run("shown UpgradeWindow/Root/BG/Common"), "true");
    EXPECT_EQ(Run("text UpgradeWindow/Root/BG/Common/panel/upgrades/upgrade(0)/BG/Btns/btnAds/Text"),
              "+1 level");
    Run("tap UpgradeWindow/Root/BG/btnEpic");
    EXPECT_EQ(Run("shown UpgradeWindow/Root/BG/Common"), "false");
    EXPECT_EQ(Run("shown UpgradeWindow/Root/BG/Epic/panel/upgrades/upgrade(0)/BG/Btns/btnAds"), "false");
    // Opening again starts on the common tab.
    Run("close UpgradeWindow");
    // Gives the closing window time to finish before the button behind it is tapped again.
    Run("advance 1");
    Run("tap MainWindow/Root/Bottom/btnUpgrade");
    EXPECT_EQ(Run("shown UpgradeWindow/Root/BG/Common"), "true");
}

// The advert has to be completed before the spin pays out. Nothing here picks the prize, so the
// test leans on the fixed seed for a cash result. The coins are counted 3.2 s later, while they
// are still in flight.
TEST_F(WindowLogicTest, ACashSpinFliesTwentyCoins) {
    StartIncome();
    Run("tap MainWindow/Root/Top/btnSpin");
    Run("tap SpinWindow/Root/BG/btnHire");
    Run("ads complete");
    Run("advance 3.2");
    EXPECT_EQ(TopDataWindow::Instance()->FlyingCoins(), 20);
}

// The plain collect button is withheld at first: it is hidden at 1.5 s and visible at 2.1 s.
// Tapping it must then raise the gold balance.
TEST_F(WindowLogicTest, TheGiftWindowShowsItsPlainCollectAfterTwoSeconds) {
    StartIncome();
    // The gift stays owned by the tip manager's list, and the window is only given a pointer to
    // it.
    TipInfo* gift = TipMgr::Instance().tipGift->infoList.front().get();
    TipGiftWindow::Instance()->OpenWindow(gift);
    ASSERT_TRUE(Open("TipGiftWindow"));
    EXPECT_EQ(Run("text TipGiftWindow/Root/BG/title"), "RANDOM GIFT");
    Run("advance 1.5");
    EXPECT_EQ(Run("shown TipGiftWindow/Root/BG/btnOK"), "false");
    Run("advance 0.6");
    EXPECT_EQ(Run("shown TipGiftWindow/Root/BG/btnOK"), "true");
    double gold = CurrencyMgr::Instance().Gold();
    EXPECT_EQ(Run("tap TipGiftWindow/Root/BG/btnOK"), "ok");
    EXPECT_GT(CurrencyMgr::Instance().Gold(), gold);
}

}  // namespace

namespace {

// Covers the whole prestige path: the texts for the current and next stage, then the advert
// button, then the floor's prestige level going from 0 to 1 and the window closing.
TEST_F(WindowLogicTest, TheResetWindowShowsTheNextStageAndPrestigesAfterItsAdvert) {
    // The level is written to the store, so it takes effect only after the restart loads it. The
    // floor is looked up after that restart, so that the pointer belongs to the running game.
    Run("store-set FLOOR_LEVEL_3_1 int 25");
    Run("restart");
    Run("advance 3");
    FloorInfo* floor = nullptr;
    for (const auto& [id, f] : FactoryMgr::Instance().GetCurrentFactory()->FloorDic())
        if (f->GetFloorID() == 3) floor = f.get();
    ASSERT_TRUE(floor);
    ViewWindows::ShowResetFloor(floor);
    ASSERT_TRUE(Open("ResetFloorWindow"));
    EXPECT_EQ(Run("text ResetFloorWindow/Root/BG/txtCurStage"), "Stage 0 - MAX");
    EXPECT_EQ(Run("text ResetFloorWindow/Root/BG/BG/txtNextStage"), "Stage 1");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test that ignores the changing amount after it.
    EXPECT_EQ(Run("text ResetFloorWindow/Root/BG/BG/txtProfit").rfind("Profit + ", 0), 0u);
    EXPECT_EQ(Run("tap ResetFloorWindow/Root/BG/Buttons/btnAD"), "ok");
    Run("ads complete");
    Run("advance 1");
    EXPECT_EQ(floor->PrestigeLv(), 1);
    EXPECT_FALSE(Open("ResetFloorWindow"));
}

// The enter button is drawn with its inactive overlay but can still be tapped. The tap must change
// neither the world nor the open window.
TEST_F(WindowLogicTest, ThePortalWindowRefusesToEnterUntilEveryFactoryIsComplete) {
    ViewWindows::OpenNewWorld();
    Run("advance 0.5");
    ASSERT_TRUE(Open("NewWorldWindow"));
    EXPECT_EQ(Run("text NewWorldWindow/Root/TopBG/Text").rfind("COMPLETE ", 0), 0u);
    EXPECT_EQ(Run("shown NewWorldWindow/Root/TopBG/btnEnter/unactive"), "true");
    int world = FactoryMgr::Instance().CurWorldID();
    Run("tap NewWorldWindow/Root/TopBG/btnEnter");
    EXPECT_EQ(FactoryMgr::Instance().CurWorldID(), world);
    EXPECT_TRUE(Open("NewWorldWindow"));
}

}  // namespace

// The drags add up: 300, then 300 + 1200 = 1500, then 1500 - 400 = 1100. The huge upward drag is
// clamped at the top, giving 0 and not a negative offset.
TEST_F(WindowLogicTest, ScrollDragsAListAsFarAsTheFingerWent) {
    StartIncome();
    Run("tap MainWindow/Root/Bottom/btnUpgrade");
    const std::string panel = "UpgradeWindow/Root/BG/Common/panel";
    const auto* scroll = UiControlPath::Resolve(panel)->GetComponent<engine::ScrollRect>();
    ASSERT_TRUE(scroll);
    struct Case {
        const char* dy;
        float offset;  // from the top, after the scroll
    } cases[] = {{"300", 300}, {"1200", 1500}, {"-400", 1100}, {"-100000", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Run("scroll " + panel + " " + c.dy), "ok");
        EXPECT_NEAR(scroll->Offset().y, c.offset, 1) << "after " << c.dy;
    }
    // Back at the top of the list, the first entry must be visible again.
    EXPECT_EQ(Run("shown " + panel + "/upgrades/upgrade(0)"), "true");
    Run("tap UpgradeWindow/Root/BG/btnClose");
    Run("advance 1");
    // Once the window has closed, the command refuses and names the panel, instead of moving a
    // hidden list.
    EXPECT_EQ(Run("scroll " + panel + " 300"), "cannot scroll " + panel + ": its window is not open");
}

// Shows cards 2, 3 and 2 again. Each card's model is created on first use, kept in the chicken
// list and switched inactive while another is shown, so three showings leave only two models.
TEST_F(WindowLogicTest, TheNewAnimalWindowMakesEachModelOnceAndShowsOnlyTheCurrentOne) {
    NewFloorWindow& window = *NewFloorWindow::Instance();
    auto showAndClose = [&](int card) {
        window.SetAnimalID(FactoryType::Chicken, card, 0);
        // Read before the window is closed, so the returned pointer is the model that this card
        // displayed.
        engine::GameObject* shown = window.anim;
        Run("tap NewFloorWindow/Root/btnOK");
        Run("advance 1");
        return shown;
    };
    engine::GameObject* second = showAndClose(2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Name(), "Chicken_2(Clone)");
    EXPECT_EQ(second->Parent(), window.animalModelParent);
    EXPECT_EQ(second->Layer(), engine::LayerMask::NameToLayer("UI"));
    engine::GameObject* third = showAndClose(3);
    EXPECT_NE(third, second);
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(showAndClose(2), second) << "the model made before comes back";
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_FALSE(third->ActiveSelf());
    EXPECT_EQ(window.chickenList.size(), 2u);
}

// The shop is closed once with the balance bar's own button and once by command, since both routes
// have to hide that button again.
TEST_F(WindowLogicTest, TheBalanceBarsCloseButtonGoesWithTheShopHoweverItCloses) {
    StartIncome();
    for (const char* closing : {"tap TopDataWindow/Root/up/btnClose", "close ShopWindow"}) {
        Run("tap MainWindow/Root/Bottom/btnShop");
        Run("advance 1");
        EXPECT_EQ(Run("shown TopDataWindow/Root/up/btnClose"), "true");
        Run(closing);
        Run("advance 1");
        EXPECT_FALSE(Open("ShopWindow")) << closing;
        EXPECT_EQ(Run("shown TopDataWindow/Root/up/btnClose"), "false") << closing;
    }
    // After the shop is gone, the main window must accept taps again.
    EXPECT_EQ(Run("tap MainWindow/Root/Top/btnSpin"), "ok");
}
