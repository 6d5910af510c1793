/*
 * Opens the title's terms window, messages, network popups and notice pictures, and checks what
 * stands in the node tree, what state the title is in and how bright the screen is. Helpers search
 * the tree by type or by label text and tap through the sandbox, after which frames must run
 * before the outcome is read. Calls to the Java side are counted from the log.
 */
#include "engine/Renderer.h"
#include "game/app/title/MenuSceneClause.h"
#include "game/app/title/MenuSceneNoticeImg.h"
#include "game/app/title/TitleLook.h"
#include "game/core/NodeKind.h"
#include "game/ui/PopupUniversal.h"
#include "tests/app/AppTest.h"

#include <functional>

using testing::HasSubstr;
using testing::Not;

namespace {

class TitleExtras : public AppTest {
protected:
    // Counts the node itself as well as everything below it; the cast also accepts types derived
    // from T.
    template <class T>
    static int countOf(const Node& node) {
        int count = dynamic_cast<const T*>(&node) ? 1 : 0;
        for (const Ref<Node>& child : node.getChildren()) count += countOf<T>(*child);
        return count;
    }

    // Searches depth first, a parent before its children, and returns the first match or null. The
    // pointer is borrowed from the tree and is good only while the node stays there.
    template <class T>
    static T* find(
        Node& node, const std::function<bool(T&)>& test = [](T&) { return true; }) {
        if (auto* found = dynamic_cast<T*>(&node); found && test(*found)) return found;
        for (const Ref<Node>& child : node.getChildren())
            if (T* found = find<T>(*child, test)) return found;
        return nullptr;
    }

    static Point centreOf(Node& node) { return node.convertToWorldSpace(node.getContentSize().center()); }

    static MenuSceneClause* terms() { return find<MenuSceneClause>(*title()); }

    // Taps the label with that text, wherever it stands.
    static void tapText(const std::string& text) {
        Label* label = find<Label>(*title(), [&](Label& label) { return label.getString() == text; });
        // A fatal assertion leaves only this helper, not the test that called it, so the test goes
        // on without the tap.
        ASSERT_NE(label, nullptr) << text;
        sandbox::tap(centreOf(*label));
    }

    static int javaCalls(const std::string& method) {
        // The line feed is part of the search, so a method whose name merely begins with this one
        // is not counted.
        const std::string log = logText(), line = "Java: " + method + "\n";
        int count = 0;
        for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
        return count;
    }
};

// A window over the title covers the game's name and the ribbon under it each whole or leaves it whole, wherever it
// opens across them: a notice that reached a few points over the ribbon cut off its foot and tails.
TEST(TitleLook, AWindowOverTheTitleCoversTheNameAndItsRibbonWholeOrLeavesThem) {
    // A point's touch either way is neither.
    const auto wholeOrClear = [](Rect window, Rect part) {
        const Rect over = window.intersection(part);
        // For a part 20 points high and covered across its width, an overlap of 1 or 19 points in
        // height passes and one of 10 fails.
        return over.width <= 1 || over.height <= 1 || (over.width >= part.width - 1 && over.height >= part.height - 1);
    };
    constexpr float kWidth = 240, kHeight = 150;
    // The tops run from 150 to 330 in steps of 4, so the window's edges cross the name and the
    // ribbon at many heights.
    for (float top = 150; top <= 330; top += 4) {
        auto* window = make<Node>();
        auto* body = make<ColorLayer>(kWhite, Size{kWidth, kHeight});
        body->setPosition({(kWindowSize.width - kWidth) / 2, top - kHeight});
        window->addChild(body);
        title::moveClearOfTheName(*window);
        // Measured in world coordinates, so a shift of the window counts although the body keeps
        // its place inside it.
        const Rect moved = body->worldBox();
        EXPECT_TRUE(wholeOrClear(moved, title::kGameName)) << "opened with its top at " << top;
        EXPECT_TRUE(wholeOrClear(moved, title::kGameRibbon)) << "opened with its top at " << top;
    }
}

TEST_F(TitleExtras, TheTermsWaitForBothBoxes) {
    title()->ShowUI(eMENU_UI_TERMS);
    sandbox::runFrames(2);
    MenuSceneClause* window = terms();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(javaCalls("showAgreeMent"), 1);
    sandbox::shot("title-terms");

    // Both boxes stand at x 38, one above the other; "right" is the one that isTicked(true)
    // reports, not a side of the screen.
    const Point right = window->convertToWorldSpace({38, 66}), left = window->convertToWorldSpace({38, 32});
    sandbox::tap(right);
    sandbox::runFrames(1);
    EXPECT_TRUE(window->isTicked(true));
    EXPECT_FALSE(window->isTicked(false));
    sandbox::shot("title-terms-ticked");
    // A second tap takes the tick away again, so the command below runs with neither box ticked
    // and has to leave the window open.
    sandbox::tap(right);
    sandbox::runFrames(1);
    EXPECT_FALSE(window->isTicked(true));
    // The text cell's command only asks whether both are ticked.
    window->moveItem(nullptr);
    EXPECT_NE(terms(), nullptr);

    sandbox::tap(right);
    sandbox::tap(left);
    sandbox::runFrames(2);
    // Looked up afresh, because the pointer kept in window may no longer be valid once the window
    // has closed.
    EXPECT_EQ(terms(), nullptr);
    EXPECT_TRUE(settings().getBool("UI_Agree"));
    EXPECT_EQ(javaCalls("HideAgreeMent"), 1);
    EXPECT_EQ(title()->uiState(), eMENU_KAKAO_LOGIN_READY);
}

TEST_F(TitleExtras, TermsAgreedToBeforeGoAtOnce) {
    // The setting that the test above finds stored after both ticks; with it in place the window
    // is never opened, so neither Java call is made.
    settings().setBool("UI_Agree", true);
    title()->ShowUI(eMENU_UI_TERMS);
    sandbox::runFrames(2);
    EXPECT_EQ(terms(), nullptr);
    EXPECT_EQ(title()->uiState(), eMENU_KAKAO_LOGIN_READY);
    EXPECT_EQ(javaCalls("showAgreeMent"), 0);
    EXPECT_EQ(javaCalls("HideAgreeMent"), 0);
}

TEST_F(TitleExtras, TheExtraMessagesLeadBackToTheTapTextOrToTheMarker) {
    const std::tuple<eMENU_UI, const char*, eMENU_UI> cases[] = {
        {eMENU_POPUP_PATCH_SERVER_DISCONNECT, "與更新伺服器的連線已中斷。\n是否要再試一次？", eMENU_KAKAO_LOGIN_READY},
        {eMENU_POPUP_MEMBER_OUT, "您已在其他遊戲中終止帳號。\n將進行初始化。", eMENU_KAKAO_LOGIN_READY},
        {eMENU_POPUP_GET_GAMESVR_FAILED, "遊戲伺服器讀取失敗。\n請稍後重試。", eMENU_UI_IDLE},
    };
    for (const auto& [state, message, after] : cases) {
        title()->ShowUI(state);
        sandbox::runFrames(1);
        // The label must match the whole message, line break included.
        EXPECT_NE(find<Label>(*title(), [&](Label& label) { return label.getString() == message; }), nullptr);
        if (state == eMENU_POPUP_MEMBER_OUT) sandbox::shot("title-member-out");
        tapText("確認");
        sandbox::runFrames(1);
        EXPECT_EQ(title()->uiState(), after) << message;
    }
}

TEST_F(TitleExtras, TheNetworkPopupsShowOnceAtATime) {
    title()->showPopupFaildDownlist();
    title()->showPopupFaildDownlist();
    title()->showPopupRedownAniData();
    sandbox::runFrames(1);
    // The first popup stays and the two later requests add nothing, even though the third comes
    // from a different method.
    EXPECT_EQ(countOf<PopupUniversal>(*title()), 1);
    EXPECT_NE(find<Label>(*title(), [](Label& label) { return label.getString() == "ネットワーク環境が不安定です。"; }),
              nullptr);
    // The popup is still open here, and the title's state moves on regardless.
    title()->ShowUI(eMENU_KAKAO_GET_USER);
    EXPECT_EQ(title()->uiState(), eMENU_KAKAO_GET_USER);
}

TEST_F(TitleExtras, NoticePicturesStandInFourPlacesARow) {
    // The place repeats after four, 72 points apart: index 3 gives 53 + 3 * 72 = 269, and index 5
    // is second in its row, 53 + 72 = 125. The height stays 100 in both rows.
    for (const auto& [index, x] : {std::pair(0, 53.f), {3, 269.f}, {5, 125.f}}) {
        auto* notice = make<MenuSceneNoticeImg>();
        notice->initImage(index);
        EXPECT_EQ(notice->iconPosition(), (Point{x, 100})) << index;
        EXPECT_EQ(notice->Image_Icon(), nullptr);
    }
}

}  // namespace

// Whatever the title shows in front, its own message, a shared popup or a popup that brings a shade of its own, what
// lies behind is dimmed once, by the same shade as in the game.
TEST_F(TitleExtras, WhatLiesBehindATitlePopupIsDimmedOnce) {
    // Paints the whole scene over black into an image and reads the red of a pixel near a corner,
    // where a change in brightness tells of the shade.
    const auto corner = [] {
        const Image screen = renderer().paintImage(kWindowSize, kBlack, [] { director().visit(); });
        return static_cast<int>(screen.pixel(4, 4).r);
    };
    sandbox::runFrames(1);
    const int bright = corner();
    // Multiplies before dividing, since the integer division would otherwise give 0. With kOpaque
    // at 255 and a shade of 102, a brightness of 200 becomes 120, while a second shade would bring
    // it to 72.
    const int dimmed = bright * (kOpaque - kShadeBehindWindow.a) / kOpaque;
    for (const eMENU_UI popup : {eMENU_POPUP_NETWORK_ERROR, eMENU_POPUP_PATCH_FAILED, eMENU_POPUP_NEW_CLIENT_VERSION}) {
        title()->ShowUI(popup);
        sandbox::runFrames(1);
        EXPECT_NEAR(corner(), dimmed, 1) << popup;
        // This takes away the title's own message; popups that are layers of their own, on the
        // title or on its UI layer, are removed by the loop below.
        title()->RemoveSpritePopup();
        for (Node* layer : {static_cast<Node*>(title()), static_cast<Node*>(title()->getUILayer())}) {
            // Walks a copy of the list, because removing a child changes the original; the
            // references in the copy also keep each child alive meanwhile.
            for (const Ref<Node>& child : std::vector(layer->getChildren())) {
                if (isKind<ZamBaseLayer>(*child)) child->removeFromParent();
            }
        }
        sandbox::runFrames(1);
        // Full brightness shows that the shade left with its popup, and gives the next popup the
        // same starting point.
        EXPECT_EQ(corner(), bright) << popup << ": closed";
    }
}
