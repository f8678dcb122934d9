/*
 * Checks when guide hints may be posted and how clicks retire them. Each test fills the guide
 * table before Init, which builds the hints, and then lets the random clock try once every 120 s.
 * A hint can come out when its own countdown is over, its condition holds and it is not on screen
 * already. Click counts go to the save store, so they outlast Relaunch.
 */
#include "TipWorld.h"
#include "economy/CurrencyMgr.h"
#include "frame/save/LocalSave.h"
#include "progression/tips/TipGuide.h"
#include "progression/tips/TipGuideInfo.h"
#include "progression/tips/TipNews.h"
#include "progression/research/UpgradeMgr.h"

namespace {

class TipGuideTest : public TipWorld {
protected:
    // TipWorld's constructor has already added three gift rows; without this, gifts would mix with
    // the hints in shown.
    TipGuideTest() { RefTipGift::cacheMap.Clear(); }
    TipGuide& Guide() { return *TipMgr::Instance().tipGuide; }
    TipGuideInfo& Tip(int index) {
        for (const auto& tip : Guide().infoList)
            if (tip->Index() == index) return static_cast<TipGuideInfo&>(*tip);
        throw std::out_of_range("guide row");
    }
};

TEST_F(TipGuideTest, ComesOutOnTheRandomClockOnceItsCountdownHasRun) {
    AddGuide(1, TipGuideType::Mission, 150);
    AddGuide(2, TipGuideType::Shop, 0);
    AddGuide(3, TipGuideType::Farm, 1);
    TipMgr::Instance().Init();
    EXPECT_EQ(Guide().infoList.size(), 2u);  // no farm hints
    Run(240);
    // At 120 s the mission hint still counted down; the shop hint has no countdown at all.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], &Tip(1));
    EXPECT_EQ(Tip(1).GetIconStr(true, 1), "tip!03");
    EXPECT_EQ(Tip(1).GetIconStr(false, 1), "guide_1");
    // Twenty more tries post nothing: hint 1 is still on screen and hint 2 does not become usable.
    Run(2400);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(TipGuideTest, ResearchHintWaitsForAnAffordableUpgrade) {
    AddGuide(1, TipGuideType::Research, 1);
    TableRows::Upgrade(903, 0, UpgradeType::Epic, 30, 0, ProfitType::GoldProduct, 0, 5);
    UpgradeMgr::Instance().Init();
    TipMgr::Instance().Init();
    // Five tries pass with the 1 s countdown long over, so the missing diamonds alone hold the
    // hint back. Exactly the price, 30, is enough.
    Run(600);
    EXPECT_TRUE(shown.empty());
    CurrencyMgr::Instance().AddDiamond(30);
    Run(120);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(TipGuideTest, NeverTheSameHintTwiceInARow) {
    for (int i = 1; i <= 3; ++i) AddGuide(i, TipGuideType::Mission, 1);
    TipMgr::Instance().Init();
    for (int round = 0; round < 30; ++round) {
        Run(120);
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(round + 1));
        if (round > 0) {
            EXPECT_NE(shown[round], shown[round - 1]);
        }
        // Handing the hint back keeps a place free, so every round can post one.
        shown.back()->Recycle();
    }
    EXPECT_EQ(Guide().curShowCount, 0);
}

TEST_F(TipGuideTest, ClickingTheLastWantedHintBringsBackThoseClickedOnce) {
    AddGuide(1, TipGuideType::Mission, 500);
    AddGuide(2, TipGuideType::Shop, 500);
    TipMgr::Instance().Init();
    Tip(1).Click();
    Tip(1).Click();  // clicked twice: gone for good
    // Now no hint is left without a click. Hint 2, clicked once, returns; hint 1, clicked twice,
    // stays out.
    Tip(2).Click();
    EXPECT_FALSE(Tip(1).IsShow());
    EXPECT_TRUE(Tip(2).IsShow());
    EXPECT_TRUE(Tip(2).canUse);  // usable at once, no countdown
    Run(120);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], &Tip(2));

    Tip(2).Click();
    EXPECT_FALSE(Guide().IsCanShow());
    EXPECT_EQ(LocalSave::GetInt("TIP_GUIDE_KEY_2"), 2);
    // The default passed is true, so reading false proves that the flag was stored.
    EXPECT_FALSE(LocalSave::GetBool("SHOW_TIP_GUIDE_KEY_2", true));

    Relaunch();
    EXPECT_EQ(Tip(1).ShowCount(), 2);
    EXPECT_FALSE(Guide().IsCanShow());
    Run(2000);
    EXPECT_TRUE(shown.empty());
}

TEST_F(TipGuideTest, TwoHintsOnScreenStopTheClock) {
    for (int i = 1; i <= 3; ++i) AddGuide(i, TipGuideType::Mission, 1);
    TipMgr::Instance().Init();
    Run(240);
    ASSERT_EQ(shown.size(), 2u);
    Run(1200);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(Guide().curRandomTime, 0);
}

TEST_F(TipGuideTest, NewsOnlyWhenNoOtherTipIsOut) {
    AddNews(1);
    AddNews(2);
    AddGuide(1, TipGuideType::Mission, 1);
    TipMgr::Instance().Init();
    TipNews news;
    news.Init();
    Run(120);
    ASSERT_EQ(shown.size(), 1u);
    // Only the news clock moves here, so no guide hint can be posted in between. 200 s bring
    // nothing while the hint is out, yet 180 s are enough once it has been handed back.
    for (int i = 0; i < 400; ++i) news.m_Update(0.5f);
    EXPECT_EQ(shown.size(), 1u);
    shown[0]->Recycle();
    for (int i = 0; i < 360; ++i) news.m_Update(0.5f);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->tipType, TipType::News);
    EXPECT_EQ(shown[1]->GetIconStr(true, 1), "iconNews");
    // One at a time, and a news item stays used once it has been out.
    shown[1]->Recycle();
    EXPECT_FALSE(shown[1]->canUse);
    news.Clear();
}

}  // namespace
