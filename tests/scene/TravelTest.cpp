// Between the tap that sets off for another place and the change of map, the place on show is the one the game
// reckons with: the last steps of its loading ask for what is its owner's, and only the change of map turns to the
// next.
#include <gmock/gmock.h>

#include "game/data/level/LevelUpManager.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/requests/ZamSendDataClerk.h"
#include "game/screens/social/Visit.h"
#include "tests/support/HomeScene.h"
#include "tests/support/ScriptedServer.h"

namespace {

using namespace sandbox;
using testing::HasSubstr;

constexpr char kOwnMember[] = "SOCIAL";
constexpr char kFriendMember[] = "777";
constexpr int kFriendId = 2002;
// The map changes half a second after the tap.
constexpr float kBeforeTheChange = 0.3f;
constexpr float kAfterTheChange = 0.5f;
constexpr int kStartFrames = 10;

struct Way {
    const char* name;
    bool fromVisit;
    void (*setOff)();
    const char* clerksOnShow;  // whose clerks the place on show asks for
    const char* nextMap;       // what the change of map asks for
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

const Way kWays[] = {
    {"home from the friend's", true, returnFromVisit, R"("data":[2002],"mode":"mynpc")",
     R"("data":[1001,1,"0"],"mode":"initmap")"},
    {"to the friend's from home", false, [] { visitFriend(kFriendMember, kFriendId); },
     R"("data":[1001],"mode":"mynpc")", R"("data":[1001,1,"2002"],"mode":"initmap")"},
};

class Travel : public testing::TestWithParam<Way> {
protected:
    Travel() {
        ZamGameData* record = ZamGameData::sharedData();
        record->setM_userID("1001");
        record->m_originalUserID = "1001";
        record->setSesskey("SESSION");
        QmSocialUserData::sharedQmSocialUserData()->setSocialID(kOwnMember);
        cFriendManager::GetInstance()->AddFriend("Mimi", kFriendMember)->nUserID = kFriendId;
        showHomeScene(*game);
        runFrames(kStartFrames);  // the start of the game, which sets the player's own place on show
        const bool visiting = GetParam().fromVisit;
        record->m_visitMemberNo = visiting ? kFriendMember : kOwnMember;
        record->m_visitFriendId = visiting ? kFriendId : 0;
        game->setVisiting(visiting);
    }

    static std::string shownMember() { return ZamGameData::sharedData()->m_visitMemberNo; }

    // The bodies of the requests of that mode sent since the last look.
    std::vector<std::string> sent(const std::string& mode) {
        std::vector<std::string> bodies;
        for (const ScriptedServer::Post& post : server.posts()) {
            if (post.body.find(R"("mode":")" + mode + '"') != std::string::npos) bodies.push_back(post.body);
        }
        return bodies;
    }

    ScriptedServer server;
    Ref<GameScene> game = makeRef<GameScene>();
};

TEST_P(Travel, ThePlaceOnShowIsReckonedWithUntilTheMapChanges) {
    const Way& way = GetParam();
    sent("initmap");
    way.setOff();
    runSeconds(kBeforeTheChange);
    EXPECT_EQ(game->isVisiting(), way.fromVisit);
    EXPECT_EQ(shownMember(), way.fromVisit ? kFriendMember : kOwnMember);
    ZamSendDataClerk::callClerkList();  // as the loading of the map on show still asks for its people
    EXPECT_THAT(sent("mynpc"), testing::ElementsAre(HasSubstr(way.clerksOnShow)));

    runSeconds(kAfterTheChange);
    EXPECT_EQ(game->isVisiting(), !way.fromVisit);
    EXPECT_EQ(shownMember(), way.fromVisit ? kOwnMember : kFriendMember);
    EXPECT_THAT(sent("initmap"), testing::ElementsAre(HasSubstr(way.nextMap)));
}

// A window that the game opened by itself in that half second would stay over the next map, which takes the popup
// state, and could never be closed: the promotion, which asks the server when the scene is free, waits.
TEST_P(Travel, NothingOpensByItselfOverThePlaceBeingLeft) {
    GetParam().setOff();
    runSeconds(kBeforeTheChange);
    LevelUpManager* levels = LevelUpManager::getInstance();
    levels->setM_bWorkLevelUp(true);
    levels->LevelUp_update(0);
    EXPECT_THAT(sent("puserlevelup"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, Travel, testing::ValuesIn(kWays));

}  // namespace
