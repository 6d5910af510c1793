#include "desktop/android/Dialog.h"
#include "engine/Renderer.h"
#include "game/ui/PopupUniversal.h"
#include "game/ui/StackedWindows.h"
#include "tests/ui/Stage.h"

namespace {

class PhoneDialogs : public Stage {
protected:
    // The phone's view on top, and the box of what it draws (its shade as large as the screen left out).
    static Rect shownDialog() {
        const auto& views = director().overlay().getChildren();
        EXPECT_EQ(views.size(), 1u);
        return views.empty() ? Rect{} : stacked_windows::drawnBoxOf(*views.back());
    }
};

}  // namespace

// The phone's question stands whole on the screen, clear of its edges, with its corners rounded as the game's panels
// are: the screen's pixel at each corner of its box shows the game behind, not the page's edge. The store's page over
// the game's waiting notice holds all of that notice under it, so that none of it shows cut at the page's edges.
TEST_F(PhoneDialogs, AQuestionStandsWholeOnTheScreenAndThePurchasePageHoldsTheWaitingNoticeUnderIt) {
    constexpr float kLeastMargin = 8;
    constexpr float kInward = 1;  // a point inside each corner of the box
    struct Case {
        const char* what;
        android::Placement placement;
        bool overTheWaitingNotice;
    };
    const Case cases[] = {
        {"a question in the middle", android::Placement::Middle, false},
        {"the store's page over the waiting notice", android::Placement::OverAWindow, true},
    };
    for (const Case& c : cases) {
        PopupUniversal* notice = nullptr;
        if (c.overTheWaitingNotice) {
            notice =
                make<PopupUniversal>(ePOPUP_TYPE::Waiting, std::vector<std::string>{"正在等待交易回應。", "請稍候！"});
            game->addChild(notice);
        }
        android::showDialog("測試商店", "一顆寶石（10 寶石）  NT$30\n這是測試購買，不會收費。",
                            {{"購買"}, {"取消"}, {"模擬失敗"}}, c.placement);
        sandbox::runFrames(1);
        const Rect page = shownDialog();
        EXPECT_GE(page.x, kLeastMargin) << c.what;
        EXPECT_GE(page.y, kLeastMargin) << c.what;
        EXPECT_LE(page.right(), kWindowSize.width - kLeastMargin) << c.what;
        EXPECT_LE(page.top(), kWindowSize.height - kLeastMargin) << c.what;
        if (notice) {
            const Rect under = stacked_windows::drawnBoxOf(*notice);
            EXPECT_FALSE(under.empty()) << c.what;
            EXPECT_TRUE(page.contains(under.origin()) && page.contains({under.right(), under.top()}))
                << c.what << ": the notice reaches past the page";
        }

        const Image drawn = renderer().paintImage(kWindowSize, kBlack, [] { director().visit(); });
        const auto pixel = [&](Point at) {
            return drawn.pixel(static_cast<int>(at.x * kContentScale),
                               static_cast<int>((kWindowSize.height - at.y) * kContentScale));
        };
        for (const Point corner :
             {Point{page.x + kInward, page.top() - kInward}, Point{page.right() - kInward, page.top() - kInward}}) {
            EXPECT_NE(pixel(corner), android::kEdgeColour) << c.what << ": a square corner";
            EXPECT_NE(pixel(corner), android::kAccent) << c.what << ": a square corner";
        }
        director().overlay().removeAllChildren();
        if (notice) notice->removeFromParent();
        game->setGamePopupState(GAME_POPUP_STATE::Play);
        sandbox::runFrames(1);
    }
}

// The phone's head band ends over its sheet in a row of half-rounds, not in a flat line: walking down from the band's
// top, left of its title, the pink runs deeper under each round than between two of them.
TEST_F(PhoneDialogs, TheHeadBandEndsInARowOfHalfRounds) {
    constexpr float kClearOfTheCorner = 20, kLeftOfTheTitle = 80;  // points from the page's left edge
    constexpr int kLeastRounds = 4;
    android::showDialog("測試商店", "一顆寶石（10 寶石）  NT$30", {{"購買"}, {"取消"}},
                        android::Placement::OverAWindow);
    sandbox::runFrames(1);
    const Rect page = shownDialog();
    const Image drawn = renderer().paintImage(kWindowSize, kBlack, [] { director().visit(); });
    const int top = static_cast<int>((kWindowSize.height - page.top() + 2 * android::kEdgeWidth) * kContentScale);
    const auto depthAt = [&](int x) {
        int y = top;
        while (y < drawn.height && drawn.pixel(x, y) == android::kAccent) ++y;
        return y - top;
    };
    const int from = static_cast<int>((page.x + kClearOfTheCorner) * kContentScale);
    const int to = static_cast<int>((page.x + kLeftOfTheTitle) * kContentScale);
    int shallowest = std::numeric_limits<int>::max(), deepest = 0;
    for (int x = from; x < to; ++x) {
        shallowest = std::min(shallowest, depthAt(x));
        deepest = std::max(deepest, depthAt(x));
    }
    ASSERT_GT(shallowest, 0) << "no head band";
    ASSERT_GT(deepest, shallowest + 2) << "a flat band";
    const int middle = (shallowest + deepest) / 2;
    int rounds = 0;
    for (int x = from + 1; x < to; ++x) rounds += depthAt(x) > middle && depthAt(x - 1) <= middle;
    EXPECT_GE(rounds, kLeastRounds);
}
