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
