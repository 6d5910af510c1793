/*
 * Feeds the cat search reply to its handler many times over and counts the requests that report a
 * lost cat. The handler decides by chance, so the test checks a range of counts instead of an
 * exact one. The player record, the staff list and the server's log are shared by the cases, so
 * each case sets its own level and cats and counts only the requests sent after it began.
 */
#include <gmock/gmock.h>

#include "game/data/player/ZamGameData.h"
#include "game/data/staff/NpcInven.h"
#include "game/net/Reply.h"
#include "game/net/replies/ZamCallBackCatSearch.h"
#include "tests/support/BakedTables.h"
#include "tests/support/ScriptedServer.h"
#include "tests/ui/Stage.h"

namespace {

class CatSearch : public Stage {
protected:
    CatSearch() {
        sandbox::loadTables();
        ZamGameData::sharedData()->setM_userID("1001");
        ZamGameData::sharedData()->setSesskey("SESSION");
    }

    ScriptedServer m_server;
};

// With no search under way or counted today, a cat of a player from level 5 who has at least three cats in place goes
// missing one time in five, and only one of those cats; anyone else keeps them all.
TEST_F(CatSearch, ACatGoesMissingOnlyFromAPlayerWithEnoughCatsInPlace) {
    constexpr int kTries = 200;
    const struct {
        int level;
        std::vector<int> placed;
        int searches;
        // At one in five, 200 tries lose 40 cats on average, and 25 to 55 leaves room for chance.
        // Where no cat may go, both bounds are 0.
        int fewest, most;
    } cases[]{
        {5, {21, 31, 41}, 0, 25, 55},
        {5, {21, 31, 41}, 1, 0, 0},
        {4, {21, 31, 41}, 0, 0, 0},
        {9, {21, 31}, 0, 0, 0},
    };
    NpcInven& cats = *NpcInven::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.placed.size() << " cats");
        ZamGameData::sharedData()->setM_level(c.level);
        // Without this the cats of the case before would still count as placed.
        cats.listClear();
        for (const int cat : c.placed) {
            ASSERT_NE(cats.addInvenCat(cat, 1, Place::Salon), nullptr);
            cats.setBatchQm(cat, STATE_NPC_BATCH::Placed);
        }
        // The log keeps the posts of earlier cases, so counting starts from here.
        const std::size_t before = m_server.posts().size();
        const Reply none = {*ReplyValue::decode(msgpackOf(R"({"retCode":0,"data":[)" + std::to_string(c.searches) +
                                                          R"(,[]],"rdata2":[0]})")),
                            1};
        for (int i = 0; i < kTries; ++i) ZamCallBackCatSearch::callBackCatSearchInfo(none);
        const std::vector<ScriptedServer::Post> posts = m_server.posts();
        const auto lost = std::ranges::count_if(posts.begin() + before, posts.end(), [&c](const auto& post) {
            const bool isOneOfThem = std::ranges::any_of(c.placed, [&post](int cat) {
                // The comma after the number keeps cat 21 from matching a longer number such as
                // 210.
                return post.body.find("\"data\":[1001," + std::to_string(cat) + ",") != std::string::npos;
            });
            return post.body.find("\"mode\":\"csreg\"") != std::string::npos && isOneOfThem;
        });
        EXPECT_EQ(std::ssize(posts) - static_cast<std::ptrdiff_t>(before), lost) << "every request is a lost cat";
        EXPECT_GE(lost, c.fewest);
        EXPECT_LE(lost, c.most);
    }
}

}  // namespace
