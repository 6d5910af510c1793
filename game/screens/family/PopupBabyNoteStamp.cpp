/*
 * Draws the sticker card and handles the claim of the reward for a full one. The card first shows
 * the count from the player's record; whether a reward can be taken, and which, is set from
 * outside through setCanReciveReward and setRewardFurObjNum. Pressing the claim button only sends
 * a request, and showPopupAfterCallback announces the result, empties the card and closes the
 * claim.
 */
#include "game/screens/family/PopupBabyNoteStamp.h"

#include "game/character/effect/EffectManager.h"
#include "game/net/replies/ReplyActions.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/screens/family/FamilyWidgets.h"
#include "game/ui/PopupClever.h"

namespace {
constexpr int kColumns = 8;
constexpr Point kFirstPlace{20.5, 170};
constexpr Point kPlaceStep{38, -37.5};
}  // namespace

PopupBabyNoteStamp::PopupBabyNoteStamp() : BabyNotePage(GAME_POPUP_STATE::BabySticker) {
    loadCentered("UI_Resources/Xml/baby2_stamp.xml");
    const int stamps = playerRecord().getm_BabyStampCount();
    setStampIcons(stamps);
    // Only the server's answer says what a full card brings.
    if (stamps < 0 || stamps >= kFullCard) ZamSendDataUser::callBabyStamp(StampAction::Look);
}

void PopupBabyNoteStamp::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "stamp_bk" || id == "stamp_gold") addSprite(*resource);
    if (id == "stamp_rewardoff") m_claimOff = addSprite(*resource);
    // Hidden at first, since it is setCanReciveReward that opens the claim.
    if (id == "stamp_reward") m_claim = hidden(addButton(*resource, &PopupBabyNoteStamp::onBtnReward));
    if (id == "stamp_close") m_close = addButton(*resource, &PopupBabyNoteStamp::BackToGamePlay);
    if (id == "btn_profile") m_profile = addPlainButton(*resource, &PopupBabyNoteStamp::turnToProfile);
    if (id == "btn_album") m_album = addPlainButton(*resource, &PopupBabyNoteStamp::turnToAlbum);
}

void PopupBabyNoteStamp::loopCheckTouched(float) {
    // While the network is locked no button is polled, so the claim cannot be pressed again.
    if (!ZamUtility::isNetworkLocked())
        pollButtonsIn(GAME_POPUP_STATE::BabySticker, {m_close, m_claim, m_profile, m_album});
}

void PopupBabyNoteStamp::setStampIcons(int stamps) {
    discard(m_stickers);
    // The stickers all hang from one node, so the next call can drop the whole card with a single
    // discard.
    addChild(m_stickers = make<Node>());
    for (int place = 0; place < kFullCard; ++place) {
        const int row = place / kColumns;
        // Places fill row by row, downwards: place 9 is column 1 of row 1, at 20.5 + 38 = 58.5 and
        // 170 - 37.5 = 132.5.
        addImage(m_stickers, format("UI_Resources/Image_Baby/%s", place < stamps ? "stamp_on" : "stamp_off"),
                 kFirstPlace + Point(place % kColumns * kPlaceStep.x, row * kPlaceStep.y), kAnchorBottomLeft);
    }
}

void PopupBabyNoteStamp::setCanReciveReward(bool canReceive, Reward kind, int value) {
    m_canReceive = canReceive;
    m_rewardKind = kind;
    m_rewardValue = value;
    setShown(m_claim, canReceive);
    setShown(m_claimOff, !canReceive);
}

void PopupBabyNoteStamp::onBtnReward() {
    if (m_canReceive) ZamSendDataUser::callBabyStamp(StampAction::TakeReward);
}

void PopupBabyNoteStamp::showPopupAfterCallback() {
    if (!m_canReceive) {
        PopupClever::showMessage("ステッカーをもっと集めましょう", zorder::kOverPopup);
        return;
    }
    if (m_rewardKind == Reward::Furniture) {
        auto* message = make<PopupClever>("　　已收到獎勵", POPUP_BTN_CNT::One);
        message->initImageCDN("/Icon_Resources/Icon_Furniture", furnitureIconFile(m_rewardFurniture));
        message->open(zorder::kOverPopup);
    } else {
        PopupClever::showMessage("已收到獎勵", zorder::kOverPopup, {this, &PopupBabyNoteStamp::dropReward});
    }
    setStampIcons(0);
    // Kind and value are passed back unchanged, because the message above holds dropReward, which
    // reads them when it is called; clearing them here could lose the effect.
    setCanReciveReward(false, m_rewardKind, m_rewardValue);
}

void PopupBabyNoteStamp::dropReward() {
    // A value of 0 or the initial -1 starts no effect, and neither do the kinds None and
    // Furniture, which match none of the tests below.
    if (m_rewardValue <= 0) return;
    EffectManager& effects = *EffectManager::sharedMng();
    Node* layer = ZamUtility::getGameLayer();
    if (m_rewardKind == Reward::Gold) effects.addEffectActionGold(layer, m_rewardValue, rewardOrigin(), {}, true);
    if (m_rewardKind == Reward::Gems) effects.addEffectActionCash(layer, m_rewardValue, rewardOrigin(), {});
    if (m_rewardKind == Reward::Hearts) effects.addEffectActionHeart(layer, m_rewardValue, rewardOrigin(), {});
}
