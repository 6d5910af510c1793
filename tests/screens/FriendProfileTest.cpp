// How a profile card lays out its guest-book tab.
#include <gtest/gtest.h>

#include "game/screens/social/QmPopupProfile.h"
#include "tests/support/BakedTables.h"
#include "tests/ui/Stage.h"

namespace {

class FriendProfile : public Stage {};

// The guest-book tab holds its letter, its caption and the arrow under the caption, each clear of the others and of
// the tab's rim, in every mode that shows the tab.
TEST_F(FriendProfile, TheGuestBookTabsArrowStandsUnderItsCaptionInsideTheTab) {
    constexpr float kRim = 1.5f;
    sandbox::loadTables();
    for (const PROFILE_TYPE mode : {PROFILE_TYPE::Own, PROFILE_TYPE::GameFriend, PROFILE_TYPE::Stranger}) {
        tUserProfile profile;
        profile.nickname = "布丁";
        profile.level = 7;
        auto* card = make<QmPopupProfile>(mode, profile);
        game->addChild(card);
        sandbox::runFrames(2);
        const std::vector<Label*> labels = allVisible<Label>(card);
        const auto caption = std::ranges::find(labels, std::string("訪問記録"), &Label::getString);
        ASSERT_NE(caption, labels.end()) << static_cast<int>(mode);
        const Rect text = (*caption)->nodeToWorld().apply((*caption)->textRect());

        // The tab is the least picture under the caption, the arrow the least one in the tab's foot below it.
        const Sprite* tab = nullptr;
        const Sprite* arrow = nullptr;
        const auto area = [](const Sprite* picture) { return picture->worldBox().width * picture->worldBox().height; };
        for (const Sprite* picture : allVisible<Sprite>(card)) {
            if (picture->worldBox().contains(text.center()) && (!tab || area(picture) < area(tab))) tab = picture;
        }
        ASSERT_NE(tab, nullptr) << static_cast<int>(mode);
        for (const Sprite* picture : allVisible<Sprite>(card)) {
            const Point middle = picture->worldBox().center();
            if (picture != tab && tab->worldBox().contains(middle) && middle.y < text.center().y &&
                (!arrow || area(picture) < area(arrow)))
                arrow = picture;
        }
        ASSERT_NE(arrow, nullptr) << static_cast<int>(mode);
        const Rect rim = tab->nodeToWorld().apply(tab->drawnBox());
        const Rect drawn = arrow->nodeToWorld().apply(arrow->drawnBox());
        EXPECT_LE(drawn.top(), text.y) << static_cast<int>(mode) << ": the arrow reaches into the caption";
        EXPECT_GE(drawn.y, rim.y + kRim) << static_cast<int>(mode) << ": the arrow hangs on the tab's rim";
        EXPECT_GE(text.x, rim.x) << static_cast<int>(mode);
        EXPECT_LE(text.right(), rim.right()) << static_cast<int>(mode);
        card->removeFromParent();
    }
}

}  // namespace
