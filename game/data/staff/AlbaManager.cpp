/*
 * Keeps the icons over clerks for part-time help and moves them through their states: an offer, a
 * request awaiting its answer, and accepted help. showAlbaView builds them from the training
 * requests and the work in progress, taps go through onTouchAlbaIcon to a dialog or popup, and the
 * server's replies then swap or remove icons. m_icons holds a reference to each icon, so removal
 * has to go through removeIconsIf to keep the list and the scene in step.
 */
#include "game/data/staff/AlbaManager.h"

#include "game/character/GCharacter.h"
#include "game/character/GCharacterManager.h"
#include "game/character/effect/EffectManager.h"
#include "game/character/icon/CIconAlba.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/player/ZamRuleData.h"
#include "game/data/staff/TrainingInven.h"
#include "game/data/staff/WorkInven.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/screens/social/UIFriendShop.h"
#include "game/screens/staff/PopupAlbaRequest.h"

namespace {

using State = eICON_ALBA_STATE;

// With 66 or more seconds of work left the ordinary popup opens; at 65 the tap gets the too-late
// dialog.
constexpr int kSecondsLeftForHelpDialog = 66;
constexpr Point kHeartStart{200, 100};

bool isVisiting() {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    return scene && scene->isVisiting();
}

GCharacter* clerkOnMap(int npcId) {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    return scene ? scene->getCharacterByNpcId(npcId) : nullptr;
}

std::string ownSocialId() { return QmSocialUserData::sharedQmSocialUserData()->getSocialID(); }

void openDialog(PopupAlbaRequest* dialog) {
    Node* gameLayer = ZamUtility::getGameLayer();
    // The popup state is set after this check, so a missing layer cannot leave the game in Confirm
    // with no dialog on show.
    if (!gameLayer) return;
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::Confirm);
    gameLayer->addChild(dialog, zorder::kPrompt);
    ZamUtility::setPopupAnimation(dialog);
}

void rollForHearts() {
    const ZamRuleData& rules = *ZamRuleData::sharedData();
    if (rollPercent() >= rules.getHeartRate()) return;
    ZamSendDataUser::callSaveActivityNew(0, 0, rules.getHeartValue(), false, false);
    EffectManager::sharedMng()->addEffectActionHeart(ZamUtility::getGameLayer(), rules.getHeartValue(), kHeartStart,
                                                     {});
}

}  // namespace

void AlbaManager::addAlbaIcon(GCharacter* character, State state, const std::string& socialId, bool isUpdate) {
    // The list holds its own reference besides the layer's, and the icon is listed even when there
    // is no layer to show it.
    CIconAlba* icon = m_icons.emplace_back(make<CIconAlba>());
    icon->setIconSpriteWithType(state, character, socialId, isUpdate);
    if (Node* gameLayer = ZamUtility::getGameLayer()) gameLayer->addChild(icon);
}

template <class Test>
void AlbaManager::removeIconsIf(Test test) {
    // The test runs before any cleanup and so sees an intact icon, which then leaves the scene
    // before the list drops its reference.
    std::erase_if(m_icons, [&](CIconAlba* icon) {
        if (!test(icon)) return false;
        icon->ClearSprite();
        icon->removeFromParent();
        return true;
    });
}

void AlbaManager::removeAlbaIcon(CIconAlba* doomed) {
    // A null argument matches nothing, which callBackReward relies on when no icon has the
    // furniture id.
    removeIconsIf([doomed](CIconAlba* icon) { return icon == doomed; });
}

void AlbaManager::removeAlbaIcon(GCharacter* character) {
    // Without the null check, a clerk missing from the map would match icons that have no
    // character.
    removeIconsIf([character](CIconAlba* icon) { return character && icon->getCharacter() == character; });
}

void AlbaManager::removeAlbaIconWithState(State state) {
    removeIconsIf([state](CIconAlba* icon) { return icon->getState() == state; });
}

void AlbaManager::removeAllAlbaIcon() {
    removeIconsIf([](CIconAlba*) { return true; });
}

CIconAlba* AlbaManager::getAlbaIconAtIndex(int index) const {
    return index >= 0 && index < getCountAlbaIcon() ? m_icons[index].get() : nullptr;
}

CIconAlba* AlbaManager::getAlbaIconWithFurnitureId(int objectId) const {
    for (CIconAlba* icon : m_icons)
        if (icon->getFurnitureId() == objectId) return icon;
    return nullptr;
}

void AlbaManager::showAlbaView() {
    // Icons are added without a look at those already there, so clear the list before a repeat
    // call or clerks get a second icon.
    if (const GameScene* scene = ZamUtility::getGameScenePtr())
        for (GCharacter* character : scene->getM_charManager()->getM_charInstance()) showAlbaCharacter(character);
}

void AlbaManager::showAlbaCharacter(GCharacter* character) {
    if (!character || !character->getM_zamCharacter()) return;
    const int key = character->getCatKey();
    const TrainingInven& training = *TrainingInven::getInstance();
    const bool canBeHelped = isVisiting() && WorkInven::getInstance()->IsCanAlba(key);
    const auto* request = canBeHelped ? training.getNotCompleteReceiveRequest(key) : training.getReceiveRequest(key);

    if (!request) {
        // An offer needs a friend's clerk who can be helped, a training state that permits a
        // request, and at least one help left in the player's count.
        if (canBeHelped && training.mayRequest() && ZamGameData::sharedData()->getAlbaCount() > 0)
            addAlbaIcon(character, State::MayRequest, ownSocialId(), false);
    } else if (request->state == TrainingOrderState::Waiting) {
        addAlbaIcon(character, State::Photo, std::to_string(request->senderId), false);
    } else if (request->state == TrainingOrderState::Accepted && !isVisiting()) {
        // Accepted help is shown at home but not on a visit, where such a clerk gets no icon.
        addAlbaIcon(character, State::Accepted, std::to_string(request->senderId), false);
    }
}

void AlbaManager::setVisibleProfileBalloon(bool visible) {
    for (CIconAlba* icon : m_icons) {
        if (icon->getState() != State::Accepted) continue;
        icon->setVisible(visible);
        if (Sprite* bubble = icon->GetSprite()) bubble->setVisible(visible);
    }
}

void AlbaManager::onTouchAlbaIcon(CIconAlba* icon) {
    GCharacter* clerk = icon ? icon->getCharacter() : nullptr;
    if (!clerk) return;
    if (icon->getState() == State::Photo) {
        if (isVisiting()) return icon->getFriendProfile();
        openDialog(make<PopupAlbaRequest>(clerk->getCatKey(), clerk));
    } else if (icon->getState() == State::MayRequest && isVisiting()) {
        playEffect(Sound::PartTimeRequest);
        const WorkData* work = WorkInven::getInstance()->work_get(clerk->getCatKey());
        // Missing work data counts as time enough, so the ordinary popup opens and the null
        // pointer is not read.
        if (!work || work->timeLeft >= kSecondsLeftForHelpDialog) return icon->showPopup();
        openDialog(make<PopupAlbaRequest>(eALABA_POPUP_STATE::TooLate, clerk));
    }
}

void AlbaManager::showNoticePopup(GCharacter* character) {
    openDialog(make<PopupAlbaRequest>(eALABA_POPUP_STATE::Notice, character));
}

void AlbaManager::showExceptionPopup() { openDialog(make<PopupAlbaRequest>(eALABA_POPUP_STATE::Exception, nullptr)); }

void AlbaManager::onOrderComplete(int npcId) {
    // Offers vanish from all clerks first; then the chosen one gets a photo under the player's own
    // id, since here the player is the helper.
    removeAlbaIconWithState(State::MayRequest);
    if (GCharacter* clerk = clerkOnMap(npcId)) {
        showNoticePopup(clerk);
        addAlbaIcon(clerk, State::Photo, ownSocialId(), true);
    }
    ZamGameData& player = *ZamGameData::sharedData();
    // The count drops even when the clerk is not on the map, and before the visiting screen
    // refreshes.
    player.setAlbaCount(player.getAlbaCount() - 1);
    if (auto* screen = ZamUtility::findScreen<UIFriendShop>(GAME_POPUP_STATE::Visiting)) screen->updateAlbaState();
    rollForHearts();
}

void AlbaManager::onOrderAccept(int npcId) {
    GCharacter* clerk = clerkOnMap(npcId);
    if (!clerk) return;
    // Must come before the new icon is added, since removal by clerk would take that one too.
    removeAlbaIcon(clerk);
    addAlbaIcon(clerk, State::Accepted, ownSocialId(), true);
}

void AlbaManager::onOrderRefuse(int npcId) { removeAlbaIcon(clerkOnMap(npcId)); }

void AlbaManager::onAlbaComplete(int npcId) {
    removeAlbaIcon(clerkOnMap(npcId));
    // The request is dropped even when no clerk or icon was found.
    TrainingInven::getInstance()->rrRemove(npcId);
}

void AlbaManager::callBackAlba(int furnitureId) {
    const Ref<CIconAlba> icon = getAlbaIconWithFurnitureId(furnitureId);
    if (!icon) return;
    // Switched first: this icon is usually one of the state-1 icons, which would otherwise take it along.
    icon->chagneIconSpriteWithState(State::Photo);
    removeAlbaIconWithState(State::MayRequest);
}

void AlbaManager::callBackReward(int amount, int furnitureId) {
    if (amount > 0 && furnitureId > 0) removeAlbaIcon(getAlbaIconWithFurnitureId(furnitureId));
}
