// How a row of the friend ranking lays out its place, portrait, level and name, and what the friend-count rewards
// offer.
#include <gmock/gmock.h>

#include "game/data/player/ZamGameData.h"
#include "game/net/Reply.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/replies/ZamCallBackSocial.h"
#include "game/screens/social/UIFriendAddReward.h"
#include "game/screens/social/cUIFriendRanking.h"
#include "tests/support/ScriptedServer.h"
#include "tests/ui/Stage.h"

namespace {

class FriendRanking : public Stage {};

// The friend's portrait stands in the level's line, before it, and touches no text nor the medal of the row.
TEST_F(FriendRanking, ARowsPortraitStandsBesideItsLevel) {
    constexpr struct {
        const char *place, *level, *gender, *nickname;
    } kRows[] = {
        {"1", "7", "0", "布丁"}, {"2", "99", "1", "抹茶"}, {"3", "3", "1", "阿虎"}, {"12", "15", "0", "可可店長"}};
    for (const auto& [place, level, gender, nickname] : kRows) {
        auto* row = make<cUIFriendRankingDP>(PlistRow{
            {"ranking", place}, {"social_id", "0"}, {"nickname", nickname}, {"level", level}, {"gender", gender}});
        game->addChild(row);
        const std::string levelText = std::string("Lv.") + level;
        const std::vector<Label*> labels = allVisible<Label>(row);
        const auto levelLabel = std::ranges::find(labels, levelText, &Label::getString);
        ASSERT_NE(levelLabel, labels.end()) << place;
        const Rect levelBox = (*levelLabel)->nodeToWorld().apply((*levelLabel)->textRect());

        const char* portraitName = std::string(gender) == "0" ? "sex_female_17" : "sex_male_17";
        std::vector<Sprite*> pictures = allVisible<Sprite>(row);
        const auto portrait = std::ranges::find_if(pictures, [&](const Sprite* picture) {
            return picture->getTexture()->name().find(portraitName) != std::string::npos;
        });
        ASSERT_NE(portrait, pictures.end()) << place;
        const Rect box = (*portrait)->nodeToWorld().apply((*portrait)->drawnBox());

        EXPECT_LT(box.right(), levelBox.x) << place;
        EXPECT_GT(box.center().y, levelBox.y) << place;
        EXPECT_LT(box.center().y, levelBox.top()) << place;
        for (const Label* label : labels) {
            EXPECT_FALSE(box.intersects(label->nodeToWorld().apply(label->textRect())))
                << place << ": " << label->getString();
        }
        for (const Sprite* picture : pictures) {
            const Rect other = picture->nodeToWorld().apply(picture->drawnBox());
            const bool holds =
                other.x <= box.x && other.y <= box.y && other.right() >= box.right() && other.top() >= box.top();
            if (picture == *portrait || holds) continue;  // the row's own card holds it
            EXPECT_FALSE(box.intersects(other)) << place << ": " << picture->getTexture()->name();
        }
        row->removeFromParent();
    }
}

// The server's ranking opens the window with a row for each player it ranks and the player's own place from its
// last entry; a refused ranking opens nothing.
TEST_F(FriendRanking, TheServersRankingOpensWithItsRowsAndTheOwnPlace) {
    const auto rank = [](int code) {
        ZamCallBackSocial::callBackTotalRanking(
            {*ReplyValue::decode(msgpackOf(R"({"retCode":)" + std::to_string(code) +
                                           R"(,"data":{"total":[[1,500,"701","布丁",7,0],)"
                                           R"([2,300,"702","抹茶",5,1,"http://p"]],"myrank":[5,100]}})")),
             1});
    };
    rank(1);
    EXPECT_EQ(ZamUtility::findScreen<cUIFriendRanking>(GAME_POPUP_STATE::FriendRanking), nullptr);
    rank(0);
    auto* window = ZamUtility::findScreen<cUIFriendRanking>(GAME_POPUP_STATE::FriendRanking);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(state(), GAME_POPUP_STATE::FriendRanking);
    EXPECT_EQ(allVisible<cUIFriendRankingDP>(window).size(), 2u);
    std::vector<std::string> texts;
    for (const Label* label : allVisible<Label>(window)) texts.push_back(label->getString());
    EXPECT_THAT(texts, testing::IsSupersetOf({"5位", "布丁", "抹茶"}));
}

}  // namespace

namespace {

class FriendRewards : public Stage {
protected:
    FriendRewards() { ZamGameData::sharedData()->setSesskey("SESSION"); }

    /// The tier buttons of the open tooltip, the first tier first.
    static std::vector<cUIButton*> tierButtons() {
        std::vector<cUIButton*> buttons = allVisible<cUIButton>();
        std::erase_if(buttons, [](const cUIButton* button) { return button->getName() == "btn_close"; });
        std::ranges::sort(buttons, std::greater{}, [](const cUIButton* button) { return button->worldBox().y; });
        return buttons;
    }
    static bool shows(const std::string& text) {
        return std::ranges::any_of(allVisible<Label>(), [&](const Label* label) { return label->getString() == text; });
    }
    /// The tiers asked for so far.
    std::vector<std::string> claims() {
        std::vector<std::string> tiers;
        for (const ScriptedServer::Post& post : m_server.posts()) {
            const std::size_t mode = post.body.find(R"("mode":"setfriendreward")");
            const std::size_t data = post.body.find(R"("data":[)");
            if (mode != std::string::npos && data != std::string::npos)
                tiers.push_back(post.body.substr(data + 8, post.body.find(']', data) - data - 8));
        }
        return tiers;
    }

    ScriptedServer m_server;
};

// Each twenty game friends open a tier of the reward, which is claimed once; a tier not yet reached or already had
// asks for nothing, and the tooltip counts the friends and those that may still be added.
TEST_F(FriendRewards, ATierIsClaimedOnceFromItsTwentyFriendsOn) {
    cFriendManager& friends = *cFriendManager::GetInstance();
    ZamGameData::sharedData()->setM_userID("1001");
    constexpr struct {
        int count;
        const char *shown, *rest;
    } kCounts[] = {{19, "19人", "1人"}, {40, "40人", "0人"}};
    std::vector<std::string> expected;
    for (const auto& [count, shown, rest] : kCounts) {
        SCOPED_TRACE(testing::Message() << count << " friends");
        friends.m_nFaFriendCount = count;
        friends.clearFriendRewards();
        friends.markFriendRewardTaken(1);
        game->setGamePopupState(GAME_POPUP_STATE::Play);
        UIFriendAddReward::open(UIFriendAddReward::Host::FriendList);
        sandbox::runFrames(1);
        EXPECT_TRUE(shows(shown) && shows(rest));
        const std::vector<cUIButton*> tiers = tierButtons();
        ASSERT_EQ(tiers.size(), 3u);
        for (int round = 0; round < 2; ++round) {
            for (cUIButton* tier : tiers) {
                sandbox::tap(tier->worldBox().center());
                sandbox::runFrames(1);
                game->setNetworkLock(false);  // the answer is the reply's business
            }
        }
        // The first tier was had before; the second is reached at forty.
        if (count >= 40) expected.push_back(R"("1001",2)");
        EXPECT_EQ(claims(), expected);
        game->removeAllChildren();
        sandbox::runFrames(1);
    }
}

}  // namespace
