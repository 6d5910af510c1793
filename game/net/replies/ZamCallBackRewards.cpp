// Replies about advertisements, invitations and the rewards of the older protocol.
#include "game/net/ZamCallBack.h"

#include "game/net/ZamSendData.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/replies/ReplyActions.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/legacy/cody/CmainProccess.h"
#include "game/screens/social/KakaoLink.h"
#include "game/ui/PopupXmlOneButton.h"

namespace {

// Shared by the handlers below whose reply may carry a gem total. When the field has no text, the
// gems on show stay as they are.
void showGemsOf(const Reply& reply) {
    if (reply.returnedOk() && reply.data()["cash"].hasText()) showGems(reply.data()["cash"].toInt());
}

}  // namespace

void ZamCallBack::callbackADviewcnt(const Reply& reply) {
    enum Field { ForQuests, ForRewards };
    if (!reply.succeeded()) return;
    const int forQuests = reply.data()[ForQuests].asInt();
    playerRecord().setRewardADCount(reply.data()[ForRewards].asInt());
    playerRecord().setQuestADCount(forQuests);
}

// The reply carries new totals and not the reward itself, so the amount won is worked out as the
// difference from what the player holds.
void ZamCallBack::callbackADview(const Reply& reply) {
    constexpr const char* kRewardText = "恭喜獲得獎勵\n%s %d";
    if (!reply.succeeded() || reply.state().empty()) return;
    const std::int64_t serverGold = reply.state()[StateField::Gold].asLong();
    const int gems = reply.state()[StateField::Gems].asInt();
    // Negative totals are refused before anything is shown or changed.
    if (serverGold < 0 || gems < 0) return;

    const std::int64_t gold = withUntoldGold(serverGold);
    // The differences have to be taken before showGold and showGems put the new totals in place.
    // With 1000 gold held and 1200 coming in, the message names 200. Gems are named just when the
    // gold has not grown.
    if (gold > playerRecord().getM_gold()) {
        showMessage(format(kRewardText, "金幣", static_cast<int>(gold - playerRecord().getM_gold())));
    } else if (gems > playerRecord().getM_cash()) {
        showMessage(format(kRewardText, "寶石", gems - playerRecord().getM_cash()));
    }
    showGold(gold);
    showGems(gems);
}

void ZamCallBack::callbackGetInvitationcnt(const Reply& reply) {
    if (reply.succeeded()) playerRecord().setfriendinvitationcnt(reply.data().asInt());
}

void ZamCallBack::callbackGetInvitationreward(const Reply& reply) {
    // These return codes get a message of their own, while any other failure ends without a popup.
    constexpr int kWrongCodes[] = {1801111634, 1801111635, 1801101735, 1801101101};
    const bool isWrongCode = std::ranges::count(kWrongCodes, reply.retCode()) > 0;
    if (!ZamUtility::getGameLayer() || (!reply.succeeded() && !isWrongCode)) return;
    const std::string text = isWrongCode ? "輸入序號錯誤或是已經過期" : "獎勵已發送至信箱，\n請趕快去查看。";
    showScreen(make<PopupXmlOneButton>(text), GAME_POPUP_STATE::SystemMessage, zorder::kOverPopup);
}

void ZamCallBack::callBackSystemAlert(const Reply& reply) {
    // SecondLine and Link follow on as 4 and 5; positions 1 and 2 are not read.
    enum Field { Type = 0, FirstLine = 3, SecondLine, Link };
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene || !reply.returnedOk() || reply.data().empty()) return;
    // Picks one notice at random. The check for empty data above keeps the bound at 1 or more.
    const ReplyValue& notice = reply.data()[Random::below(static_cast<int>(reply.data().size()))];
    scene->setEventSystemAlert(notice[FirstLine].toText(), notice[SecondLine].toText(), notice[Link].toText(),
                               notice[Type].toInt());
}

void ZamCallBack::callBackViralUpdate(const Reply& reply) {
    if (!reply.returnedOk()) return;
    for (const auto& [userId, score] : pairsOf(reply.data())) {
        // Scores of users whom the friend manager does not know are skipped.
        if (tFriendInfo* info = cFriendManager::GetInstance()->GetFriendInfoByUserID(userId)) info->nViral = score;
    }
    redraw(&GameSceneUI::LabelTTF);
}

void ZamCallBack::callBackSlicsale(const Reply& reply) {
    if (!reply.returnedOk()) return;
    applyOlderTotals(reply.data());
    ZamSendData::saveAP(false);
    showSystemPopup(SystemPopup::InstantSaleDone);
}

void ZamCallBack::callBackKakaoInfoReward(const Reply& reply) {
    const ReplyValue& isTaken = reply.data()["cacaoreward"];
    // This text settles the matter by itself. Otherwise the field decides, and a reply with
    // neither leaves the flag as it was.
    if (reply["return"].toText() == "ALREADY_REWARD") {
        KakaoLink::getInstance()->setAcceptReward(true);
    } else if (isTaken.exists()) {
        KakaoLink::getInstance()->setAcceptReward(isTaken.toInt() != 0);
    }
}

void ZamCallBack::callBackKakaoAcceptReward(const Reply& reply) {
    if (!reply.returnedOk()) return;
    // The dialog names this amount, while showGemsOf reads the gems to show from a different
    // field.
    const int reward = reply.data()["cacaocash"].toInt();
    showGemsOf(reply);
    KakaoLink::getInstance()->setAcceptReward(true);
    KakaoLink::getInstance()->dialogReward(reward, false);
}

void ZamCallBack::callBackKakaoReward(const Reply& reply) { showGemsOf(reply); }

void ZamCallBack::callBackPromotion(const Reply& reply) { showGemsOf(reply); }

void ZamCallBack::callBackUpdateDpGame(const Reply& reply) {
    if (!reply.returnedOk()) return;
    const int level = reply.data()["dp_level"].toInt();
    ZamGameData& record = playerRecord();
    record.m_nDPGameExp = reply.data()["dp_exp"].toInt();
    // The level can only rise here: an equal or lower one changes nothing and shows no popup,
    // while the experience is taken as sent.
    if (level > record.m_nDPGameLevel) {
        record.m_nDPGameLevel = level;
        showSystemPopup(SystemPopup::CodyGameLevelUp);
    }
    // Called with or without a new level, once both values are in the record.
    CmainProccess::UpdateDPGameExp();
}
