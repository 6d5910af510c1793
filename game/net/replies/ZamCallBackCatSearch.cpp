/*
 * Follows the search for a missing cat from its start to the reward. An info reply either shows
 * the running search or, when there is none, may register a cat of the player's as missing. The
 * search is shown as an icon in the main menu, and the reward handler later reads its data back
 * from there, so without that icon's data no end reward opens.
 */
#include "game/net/replies/ZamCallBackCatSearch.h"

#include "game/data/staff/NpcInven.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/replies/ReplyActions.h"
#include "game/net/requests/ZamSendDataCatSearch.h"
#include "game/scene/GameScene.h"
#include "game/scene/UIMain.h"
#include "game/screens/family/cats/PopupCSEndReward.h"
#include "game/screens/family/cats/PopupCSReward.h"

namespace {

void showBubble(const CatSearchData& search) {
    using enum tStateIconCatSearch;
    // The same running search is Missing to the cat's owner and Searching to a helper; a finished
    // one is Found to both.
    const tStateIconCatSearch running = search.ownerId == playerRecord().m_userID ? Missing : Searching;
    if (mainMenu()) mainMenu()->addIconCatSearchToScene(search.isFinished() ? Found : running, search);
}

void perhapsLoseACat() {
    constexpr int kFirstLevel = 5;
    constexpr int kFewestCats = 3;
    constexpr int kOneIn = 5;
    const NpcInven::List cats = NpcInven::getInstance()->getList(STATE_NPC_BATCH::Placed);
    const int count = static_cast<int>(cats.size());
    // Needs level 5 and three placed cats, and then happens about once in five times. The draw
    // comes last, so it is made only when the other conditions hold.
    if (playerRecord().getM_level() < kFirstLevel || count < kFewestCats || Random::below(kOneIn) != 0) return;
    ZamSendDataCatSearch::callDataCatSearchRegister(cats[Random::below(count)]->key);
}

}  // namespace

CatSearchData ZamCallBackCatSearch::processCatSearch(const ReplyValue& row) {
    enum Field { Owner, Nickname, Photo, MemberNo, SecondsLeft, Found, CatKey, CatId, CatLevel, CatName, Goal };
    // The initialiser follows the order of the struct, not of the row: the cat's id, level and
    // name, columns 7 to 9, come before the seconds left in column 4.
    const CatSearchData search{{row[Owner].toInt(), row[Nickname].toText(), row[Photo].toText(), row[MemberNo].toText(),
                                row[CatId].toInt(), row[CatLevel].toInt(), row[CatName].toText()},
                               row[SecondsLeft].toLong(),
                               row[Found].toInt(),
                               row[CatKey].toInt(),
                               row[Goal].toInt()};
    cFriendManager::GetInstance()->addPhotoList(search.ownerMemberNo, search.ownerPhotoUrl);
    return search;
}

void ZamCallBackCatSearch::callBackCatSearchInfo(const Reply& reply) {
    enum Field { SearchCount, Search };
    enum Mark { ShowBubble, OpenPopup };
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene || !reply.succeeded()) return;
    if (reply.data()[Search].empty()) {
        // A count other than 0 keeps another cat from getting lost.
        if (reply.data()[SearchCount].toInt() == 0) perhapsLoseACat();
        return;
    }
    const int mark = reply.echo()[0].toInt();
    const CatSearchData search = processCatSearch(reply.data()[Search]);
    // A finished search does not open the start popup even when asked to; it falls through to the
    // bubble. Marks other than these two do nothing.
    if (mark == OpenPopup && !search.isFinished()) {
        // The pointer leads to a local variable and is valid only during this call.
        scene->onStartCatSearch(&search);
    } else if (mark == ShowBubble || mark == OpenPopup) {
        showBubble(search);
    }
}

void ZamCallBackCatSearch::callBackCatSearchRegister(const Reply& reply) {
    // Here the data is the search row itself, not a field within it as in the info reply.
    if (reply.succeeded()) showBubble(processCatSearch(reply.data()));
}

void ZamCallBackCatSearch::callBackCatSearchReward(const Reply& reply) {
    enum Field { ForOwner, ForFinder };
    if (!reply.succeeded() || !mainMenu() || !mainMenu()->getCatSearchData()) return;
    const int forOwner = reply.data()[ForOwner].toInt();
    const int forFinder = reply.data()[ForFinder].toInt();
    // An owner's reward wins over a finder's: 0 and 20 give the finder's Exp 20, while 100 and 20
    // give Gold 100. With 0 and 0 the popup shows Gold 0.
    const bool isFinder = forOwner < 1 && forFinder > 0;
    // Copied before the icon is removed, because the popup needs the data afterwards.
    const CatSearchRewardData search = *mainMenu()->getCatSearchData();

    mainMenu()->removeIconCatSearchToScene();
    openPopup<PopupCSEndReward>(GAME_POPUP_STATE::SystemMessage, Entrance::None, search,
                                isFinder ? TYPE_CS_END_REWARD::Exp : TYPE_CS_END_REWARD::Gold,
                                isFinder ? forFinder : std::max(forOwner, 0));
}

void ZamCallBackCatSearch::callBackCatSearchRequest(const Reply& reply) {
    struct Reward {
        TYPE_CS_R_REWARD kind;
        int position;
    };
    // Experience comes first though it sits second in the data. Gold 10 with experience 5 opens a
    // popup for the 5 only, and with both at 0 none opens.
    constexpr Reward kByPreference[] = {{TYPE_CS_R_REWARD::Exp, 1}, {TYPE_CS_R_REWARD::Gold, 0}};
    if (!reply.succeeded()) return;
    for (const auto& [kind, position] : kByPreference) {
        if (const int amount = reply.data()[position].toInt(); amount > 0) {
            openPopup<PopupCSReward>(GAME_POPUP_STATE::CatSearchReward, Entrance::None, kind, amount);
            return;
        }
    }
}
