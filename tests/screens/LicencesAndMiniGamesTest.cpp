// The rules behind the licence cells, the part-time wage and the recycling board, and the answers to a friend's offer
// of part-time help.
#include <gtest/gtest.h>

#include "game/data/furniture/FurnitureData.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/staff/TrainingInven.h"
#include "game/screens/family/RecycleBoard.h"
#include "game/screens/staff/PopupAlbaRequest.h"
#include "game/screens/staff/UILicenseDP.h"
#include "tests/support/ScriptedServer.h"
#include "tests/ui/Stage.h"

namespace {

using Cell = RecycleBoard::Cell;

// Visits the row and the column of each index below kSide; every isComplete result adds 0 or 1, so
// zero means that no line in either direction is complete.
int completeLines(const RecycleBoard& board) {
    int lines = 0;
    for (int index = 0; index < RecycleBoard::kSide; ++index) {
        lines += board.isComplete({true, index}) + board.isComplete({false, index});
    }
    return lines;
}

// The licence asks for player level 7 and can be raised to level 3. Once it is owned, the player's
// level no longer matters: Higher at player level 1 with level 2 is still Raisable. Highest counts
// as Finished at level 1 of 3, and an unowned Higher gives None even at player level 7.
TEST(LicenceCell, ItsStateFollowsGradeAndLevels) {
    using enum LICESNE_DP_STATE;
    using enum eLICENSE_GRADE;
    constexpr int kNotOwned = 0;
    const std::tuple<eLICENSE_GRADE, int, int, LICESNE_DP_STATE> cases[] = {
        {Base, 6, kNotOwned, Locked}, {Base, 7, kNotOwned, Learnable}, {Base, 7, 2, Raisable},
        {Base, 7, 3, Finished},       {Higher, 7, kNotOwned, None},    {Higher, 1, 2, Raisable},
        {Higher, 1, 3, Finished},     {Highest, 1, 1, Finished}};
    for (const auto& [grade, playerLevel, ownedLevel, state] : cases) {
        LicenseData licence;
        licence.Level = 7;
        licence.IcMaxLicenseNum = 3;
        licence.IcType = grade;
        const InvenLicenseInfo owned{.level = ownedLevel};
        // An unowned licence is passed as a null pointer, not as a record with level 0.
        EXPECT_EQ(UILicenseDP::stateOf(licence, ownedLevel == kNotOwned ? nullptr : &owned, playerLevel), state)
            << static_cast<int>(grade) << ' ' << playerLevel << ' ' << ownedLevel;
    }
}

// Rate and bonus are percentages, and the bonus multiplies the rate instead of being added to it:
// 100 at 40 with a bonus of 50 gives 40 x 1.5 = 60, not 90. Fractions are dropped, so 5 at 30
// gives 1.5 and pays 1.
TEST(PartTimeHelp, EarnsItsRateOfTheWorkWithTheFurnituresBonus) {
    const std::tuple<int, int, int, int> cases[] = {
        {100, 150, 0, 150}, {100, 40, 50, 60}, {20, 40, 50, 12}, {5, 30, 0, 1}};
    for (const auto& [reward, rate, bonus, wage] : cases) EXPECT_EQ(PopupAlbaRequest::wage(reward, rate, bonus), wage);
}

TEST(PartTimeHelp, EarnsThePremiumRateAtAPieceOfKindTwoWhateverItCost) {
    const std::tuple<FurnitureKind, eBUY_TYPE, bool> cases[] = {{FurnitureKind::Decoration, eBUY_TYPE::Gold, true},
                                                                {FurnitureKind::Decoration, eBUY_TYPE::Cash, true},
                                                                {FurnitureKind::Chair, eBUY_TYPE::Cash, false},
                                                                {FurnitureKind::Chair, eBUY_TYPE::Gold, false}};
    for (const auto& [kind, price, premium] : cases) {
        FurnitureData piece;
        piece.Kind = kind;
        piece.Price_type = price;
        EXPECT_EQ(PopupAlbaRequest::paysPremium(&piece), premium) << static_cast<int>(kind);
    }
    // No piece of furniture at all is valid input and earns the ordinary rate.
    EXPECT_FALSE(PopupAlbaRequest::paysPremium(nullptr));
}

// Cells are written column first. The empty cell starts at {0, 0}, so {2, 3} shares neither its
// row nor its column, and {0, 0} is the empty cell itself; both are refused.
TEST(RecycleBoard, BlocksSlideOnlyAlongTheEmptyCellsRowOrColumn) {
    RecycleBoard board(3);
    const RecycleBoard before = board;
    EXPECT_FALSE(board.slideTowards({2, 3}));
    EXPECT_FALSE(board.slideTowards({0, 0}));

    // Each call moves one block, however far off the target is. Aiming at {3, 0} three times
    // brings the blocks of columns 1, 2 and 3 one step left and leaves the empty cell at {3, 0},
    // where the fourth call is refused.
    for (int column = 0; column < 3; ++column) {
        const auto slide = board.slideTowards({3, 0});
        ASSERT_TRUE(slide);
        EXPECT_TRUE(!slide->line.isRow && slide->line.index == column);
        EXPECT_EQ(board.at({column, 0}), before.at({column + 1, 0}));
    }
    EXPECT_FALSE(board.slideTowards({3, 0}));
    // The target lies five cells away, yet the empty cell moves one step, from {3, 0} to {3, 1}.
    EXPECT_TRUE(board.slideTowards({3, 5})->line.isRow);
    EXPECT_EQ(board.emptyCell(), (Cell{3, 1}));
    EXPECT_EQ(board.at({3, 1}), RecycleBoard::kEmpty);
}

// With one kind neither could ever end.
TEST(RecycleBoard, NeitherADealNorARefillCompletesALine) {
    // The remainders by 2, 3 and 5 repeat after 30 rounds, so 200 rounds meet each combination of
    // board and refilled line at least six times.
    for (int round = 0; round < 200; ++round) {
        RecycleBoard board(1 + round % 2);
        ASSERT_EQ(completeLines(board), 0);
        board.refill({round % 3 == 0, 1 + round % 5});
        ASSERT_EQ(completeLines(board), 0);
    }
}

}  // namespace

namespace {

// Gives each test a stage, a session key and a scripted server whose recorded posts show what a
// button sent.
class PartTimeOffer : public Stage {
protected:
    static constexpr int kClerk = 7;

    PartTimeOffer() { ZamGameData::sharedData()->setSesskey("SESSION"); }

    /// The bodies of the requests sent so far.
    std::vector<std::string> sent() {
        std::vector<std::string> bodies;
        for (const ScriptedServer::Post& post : m_server.posts()) bodies.push_back(post.body);
        return bodies;
    }

    ScriptedServer m_server;
};

// A friend's offer of help to one of the player's clerks is accepted or refused with the friend and the offer named,
// and the popup closes to play; an offer that has gone meanwhile leaves yes and refuse doing nothing, and the close
// button still closes.
TEST_F(PartTimeOffer, IsAcceptedOrRefusedOnlyWhileItStands) {
    constexpr struct {
        bool offered;
        const char* button;
        const char* mode;  // none sent
        GAME_POPUP_STATE after;
    } kCases[] = {
        {true, "btn_yes", "orderaccept", GAME_POPUP_STATE::Play},
        {true, "btn_refuse", "orderrefuse", GAME_POPUP_STATE::Play},
        {false, "btn_yes", nullptr, GAME_POPUP_STATE::Confirm},
        {false, "btn_refuse", nullptr, GAME_POPUP_STATE::Confirm},
        {false, "btn_close", nullptr, GAME_POPUP_STATE::Play},
    };
    TrainingInven& orders = *TrainingInven::getInstance();
    for (const auto& [offered, button, mode, after] : kCases) {
        SCOPED_TRACE(testing::Message() << button << (offered ? " on an offer" : " with the offer gone"));
        // The inventory is a singleton and keeps the offer of the case before, so it is emptied
        // first; otherwise the cases without an offer would find R42 again.
        orders.clearListReceiveRequestTraining();
        if (offered) {
            InvenReceiveRequestTrainingInfo offer;
            offer.requestId = "R42";
            offer.trainingNumber = kClerk;
            offer.senderId = 2002;
            offer.senderName = "小咪";
            orders.setReceiveRequest(offer);
        }
        // The server goes on collecting posts through the whole loop, so a case is judged by how
        // far the count grows.
        const std::size_t before = sent().size();
        game->setGamePopupState(GAME_POPUP_STATE::Confirm);
        game->addChild(make<PopupAlbaRequest>(kClerk, nullptr), zorder::kPrompt);
        sandbox::runFrames(1);
        tap(button);

        const std::vector<std::string> requests = sent();
        if (mode) {
            ASSERT_EQ(requests.size(), before + 1);
            EXPECT_NE(requests.back().find(format(R"("mode":"%s")", mode)), std::string::npos) << requests.back();
            // The friend's id must come directly before the offer's id, which finding the two
            // separately would not show.
            EXPECT_NE(requests.back().find(R"(2002,"R42")"), std::string::npos) << requests.back();
        } else {
            EXPECT_EQ(requests.size(), before);
        }
        EXPECT_EQ(state(), after);
        EXPECT_EQ(allVisible<PopupAlbaRequest>().empty(), after != GAME_POPUP_STATE::Confirm);
        game->setNetworkLock(false);  // the answers are the replies' business
        // A popup that stayed open would still be found by allVisible in the next case.
        game->removeAllChildren();
    }
}

}  // namespace
