/*
 * Shows who has cared for the furniture and lets the player care for a friend's pieces. The list
 * replies rebuild profiles and balloons from nothing, while the call and reward replies report to
 * the balloon the player touched. They all share the state in CCareMng, which has to be emptied by
 * forgetCarers before showCarers fills it again.
 */
#include "game/net/replies/ZamCallBackCare.h"

#include "game/character/effect/EffectManager.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/staff/AlbaManager.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/FurnitureFunc.h"
#include "game/map/FurnitureDbRow.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/replies/ReplyActions.h"
#include "game/net/replies/ZamCallBackItem.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/screens/social/CCareMng.h"
#include "game/screens/social/UIFriendShop.h"

namespace {

constexpr int kCaresPerDay = CCareMng::kCaresPerDay;
constexpr int kCareFailed = -1;
constexpr int kCareRewarded = 1;

CCareMng& care() { return *CCareMng::sharedCareMng(); }
int placeOnShow() { return static_cast<int>(playerRecord().m_place); }

void forgetCarers() {
    care().init();
    care().ClearProfileList();
    care().ClearCareHomeList();
}

void reportToTouchedBalloon(int result, int value) {
    if (CCareBalloon* balloon = care().touchedBalloon()) balloon->setResult(result, value);
}

// Filters a local copy of the list, so the furniture manager keeps all its pieces. Left out are
// pieces of another place, pieces without a sprite and baby boxes.
std::vector<FurnitureFunc*> careablePieces() {
    std::vector<FurnitureFunc*> pieces = CFurnitureMng::sharedMng()->getFuncFurnitures();
    std::erase_if(pieces, [](const FurnitureFunc* piece) {
        return piece->getDataForDBlist().map() != placeOnShow() || !piece->getM_sprite() ||
               piece->getType() == objecttype::kBabyBox;
    });
    return pieces;
}

// True when the player is among the carers.
bool showCarers() {
    bool isPlayerAmong = false;
    // The |= has no short circuit, so the remaining pieces still get their profiles after the
    // player has been found at one of them.
    for (FurnitureFunc* piece : careablePieces()) isPlayerAmong |= care().addFriendHomeProfileWithKind(piece);
    return isPlayerAmong;
}

}  // namespace

void ZamCallBackCare::callBackFriendCareList(const Reply& reply) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene || !reply.succeeded()) return;
    // An echoed 0 counts as having cared already, which keeps the balloons away further down.
    bool hasCared = reply.echo()[0].toInt() == 0;
    const ReplyValue& pieces = reply.data()["fitem"];
    std::vector<FurnitureDbRow> rows = furnitureRows(pieces);
    const int caresReceived = reply.data()["fcnt"].asInt();

    forgetCarers();
    care().ClearBalloonList();
    if (pieces.isList()) {
        ZamCallBackItem::setInfoFurnitureFunc(pieces, false);
        for (FurnitureDbRow& row : rows) {
            // Only rows of the place on show are renewed in the furniture manager; the full set
            // goes to the scene's furniture task below.
            if (row.map() == placeOnShow()) CFurnitureMng::sharedMng()->renewDbRow(row);
        }
        CFurnitureMng::sharedMng()->setBoxNotInstall();
    }
    ZamGameData& record = playerRecord();
    record.m_careListValue = caresReceived;
    scene->resetM_FurnitureTask(rows);

    // The default NPC's shop shows no carers, so there the echo alone decides.
    if (record.m_visitMemberNo != cFriendManager::kDefaultNpcMemberNo) hasCared |= showCarers();
    care().setIsMeCare(hasCared);
    // Balloons appear only if the player has not cared here, has cares left today and the friend
    // has not received the full number. Both counts are held to kCaresPerDay.
    if (!hasCared && record.m_careCount < kCaresPerDay && caresReceived < kCaresPerDay) {
        for (FurnitureFunc* piece : careablePieces()) care().addBalloonWithKind(piece);
    }
    AlbaManager::getInstance()->initAlbaState();
}

// A failure only tells the touched balloon. After a success the profiles are built anew so that
// the player's own appears among them. ClearBalloonList is not called here, because the touched
// balloon still has to show the result.
void ZamCallBackCare::callBackFriendCareCall(const Reply& reply) {
    enum Field { Friend = 0, Result = 2, Value };
    if (!reply.succeeded()) return reportToTouchedBalloon(kCareFailed, 0);
    const int friendId = reply.data()[Friend].toInt();
    const int result = reply.data()[Result].toInt();
    const int value = reply.data()[Value].toInt();

    forgetCarers();
    ZamSendDataUser::callSaveActivityNew(0, 0, 1, true, false);
    if (tFriendInfo* host = cFriendManager::GetInstance()->GetFaFriendInfoByUserID(friendId)) host->bCare = false;
    reportToTouchedBalloon(result, value);
    showCarers();
    auto* visitHud = ZamUtility::findScreen<UIFriendShop>(GAME_POPUP_STATE::Visiting);
    if (visitHud && playerRecord().m_careCount < kCaresPerDay) visitHud->setCareCount();
    // Set without regard to what showCarers returned, since the successful call itself proves the
    // care.
    care().setIsMeCare(true);
    QuestBook::getInstance()->Change_Quest_Value(QUEST_KIND::CareFriendFurniture, kAnyQuestTarget);
}

void ZamCallBackCare::callBackFriendCareReward(const Reply& reply) {
    enum Field { Gold, Other };
    if (!reply.succeeded()) return reportToTouchedBalloon(kCareFailed, 0);
    GameScene* scene = ZamUtility::getGameScenePtr();
    // The reward is shown only in the player's own shop; on a visit the answer is dropped.
    if (!scene || scene->isVisiting()) return;
    const int gold = reply.data()[Gold].toInt();
    const int other = reply.data()[Other].toInt();
    EffectManager::sharedMng()->addEffectActionGold(scene, gold, CareIconPosition, {}, true);
    // One of the two amounts is shown, gold first: 50 and 0 show 50, 0 and 3 show 3.
    reportToTouchedBalloon(kCareRewarded, gold != 0 ? gold : other);
}

void ZamCallBackCare::callBackMyCareList(const Reply& reply) {
    if (!reply.succeeded()) return;
    ZamCallBackItem::setInfoFurnitureFunc(reply.data()["fitem"], false);
    forgetCarers();
    care().ClearBalloonList();
    // Unlike careablePieces, this takes the pieces of all places.
    for (FurnitureFunc* piece : CFurnitureMng::sharedMng()->getFuncFurnitures()) care().addMyHomeProfileWithKind(piece);
}

void ZamCallBackCare::callBackMyCareReward(const Reply&) {}
