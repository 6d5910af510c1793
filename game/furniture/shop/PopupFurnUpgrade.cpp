/*
 * Runs the window of one furniture set and the popup that offers the materials it lacks. makeSetDP
 * builds a card for each piece, loopCheckTouched polls the cards, and a tapped card comes back to
 * onBtnDPAction, which acts on the plan the card carries. For lacking materials the path leads
 * through PopupFurBuyMtrl and back into onPopupBuyMtrl, which sends the purchase or offers gems;
 * recvMsg_BuyMtrl later builds the cards again. The window holds its set by reference, so the
 * set's data must outlive it. The collection screen below is looked up at each use and may be
 * absent.
 */
#include "game/furniture/shop/PopupFurnUpgrade.h"

#include "game/data/furniture/FurnituresManager.h"
#include "game/furniture/shop/UISpecialFC.h"
#include "game/net/requests/ZamSendDataItem.h"
#include "game/net/requests/ZamSendDataMtrl.h"
#include "game/scene/UIMain.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/ui/PopupClever.h"

namespace {

constexpr GAME_POPUP_STATE kOwnState = GAME_POPUP_STATE::FurnitureSet;

constexpr Point kRewardNamePosition{138, 239};
constexpr TextStyle kRewardPointsText{10, {139, 78, 8}, {1, 0}};
constexpr Point kRewardPointsPosition{194, 82};
constexpr Point kRewardIconPosition{137.5, 170};
constexpr float kRewardIconScale = 1.2f;
constexpr const char* kRewardCaption = "報酬をゲット";
constexpr TextStyle kRewardCaptionText{11, {8, 89, 101}};
constexpr Point kRewardCaptionPosition{64, 11};
constexpr int kDisabledOpacity = 102;

// The cards stand in three columns of two, the first of each at the bottom.
constexpr Point kFirstCardPosition{219, 34};
constexpr Point kCardStep{120, 136};
constexpr int kCardRows = 2;

// The materials popup.
constexpr Point kHeadingPosition{136.5, 225.5};
constexpr Point kQuestionPosition{136.5, 208};
constexpr TextStyle kTotalText{12, color::kRosewood, kAnchorBottomLeft};
constexpr Point kTotalCaptionPosition{85, 76};
constexpr Point kTotalPosition{179, 76};
constexpr Point kAnswerTextPosition{28.5, 12.5};
constexpr Point kSlotIconPosition{33.5, 33.5};
constexpr Point kSlotNamePosition{34, -18};

UISpecialFC* collectionScreen() { return ZamUtility::findScreen<UISpecialFC>(GAME_POPUP_STATE::SpecialFurniture); }

}  // namespace

PopupFurnUpgrade::PopupFurnUpgrade(const FurnitureSetData& set, int focusFurnitureId) : m_set(set) {
    playEffect(Sound::Tap);
    loadCentered("CH_UI_Resources/Xml/upgrade_furniture.xml");
    // The layout is loaded before the parts are made, since makeSetDP ends by switching the two
    // reward controls that createControl sets up.
    makeRewardFurDP();
    makeSetDP(focusFurnitureId);
}

void PopupFurnUpgrade::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_left") m_left = addButton(*resource, [this] { turnPage(-1); });
    if (id == "btn_right") m_right = addButton(*resource, [this] { turnPage(1); });
    if (id == "btn_close") {
        m_close = addButton(*resource, &PopupFurnUpgrade::onBtnX);
        m_close->setMinTouchSize(kCloseTouchSize);
    }
    if (id == "btn_reward") {
        m_reward = addButton(*resource, kRewardCaption, kRewardCaptionText, &PopupFurnUpgrade::onBtnReward);
        m_reward->setLabelPosition(kRewardCaptionPosition);
    }
    // This is a plain sprite, not a button, so the reward cannot be claimed through it. Its
    // caption has the text and place of the live button's, so the two look alike when one replaces
    // the other.
    if (id == "btn_not_reward" && (m_noReward = addSprite(*resource))) {
        m_noReward->setOpacity(kDisabledOpacity);
        addLabel(m_noReward, kRewardCaption, kRewardCaptionText, kRewardCaptionPosition)->setOpacity(kDisabledOpacity);
    }
}

void PopupFurnUpgrade::makeRewardFurDP() {
    const FurnitureData* reward = FurnituresManager::getInstance()->getItemByID(m_set.RewardFurniture);
    // An unknown reward leaves its area empty; the cards are still built.
    if (!reward) return;
    addLabel(this, reward->Name, standing(10), kRewardNamePosition);
    addLabel(this, format("+%d", reward->POP), kRewardPointsText, kRewardPointsPosition);
    addFurnitureIcon(this, reward->ImgNum, kRewardIconPosition, kRewardIconScale);
}

void PopupFurnUpgrade::makeSetDP(int focusFurnitureId) {
    // The exchange empties m_cards before the old cards leave the window, and its temporary holds
    // them until the loop is over.
    for (auto& card : std::exchange(m_cards, {})) card->removeFromParent();
    for (int index = 0; index < std::ssize(m_set.Furniture); ++index) {
        auto* card = make<PopupFurnUpgradeDP>(m_set.Furniture[index]);
        // Index 3 gives column 3 / 2 = 1 and row 3 % 2 = 1, so the card stands at (219 + 120, 34 +
        // 136) = (339, 170).
        card->initDPBox(kFirstCardPosition + Point(index / kCardRows * kCardStep.x, index % kCardRows * kCardStep.y));
        card->setCommand(this, &PopupFurnUpgrade::onBtnDPAction);
        // The card hides its outline while it is built, so this has to come after its
        // construction.
        card->setOutlineVisible(m_set.Furniture[index] == focusFurnitureId);
        addChild(card);
        m_cards.emplace_back(card);
    }
    // What the player owns may have changed since the last build, so the reward is judged again
    // along with the cards.
    resetBtnReward();
}

void PopupFurnUpgrade::resetBtnReward() {
    const bool ready = furniture_upgrade::isRewardReady(m_set);
    setShown(m_reward, ready);
    setShown(m_noReward, !ready);
}

void PopupFurnUpgrade::loopCheckTouched(float elapsed) {
    // A tap on one of the window's own buttons ends the round, so that no card acts in the same
    // pass on a window that is closing or sliding away.
    if (pollButtonsIn(kOwnState, {m_close, m_left, m_right, m_reward})) return;
    // The loop runs over a copy, whose references keep the cards alive even if a tap changes
    // m_cards or closes the window half-way.
    for (const auto& card : std::vector(m_cards)) {
        // The state is read again for each card. Once a tap on one card has opened a popup, the
        // cards after it drop their taps instead of acting on them.
        ZamUtility::getGamePopupState() == kOwnState ? card->loopCheckTouched(elapsed) : card->setControlEnable(true);
    }
}

void PopupFurnUpgrade::onBtnDPAction(PopupFurnUpgradeDP* card) {
    // The plan is copied out of the card, so action and piece stay usable after the window has
    // closed.
    const auto [action, piece] = card->getPlan();
    switch (action) {
        case FurCardAction::Buy:
            closeWithCollection();
            shopMainMenu()->ProcessBtnShopDeco(eDCSP_STATE::Shop, piece->category, piece->ObjectNum, false);
            break;
        case FurCardAction::OpenSourceSet:
            // If the set is not found, replaceWith gets null and the window just closes.
            replaceWith(FurnitureSetManager::getInstance()->getItemByID(piece->SetNum), Entrance::None);
            break;
        case FurCardAction::BuyMaterials:
            openScreen<PopupFurBuyMtrl>(GAME_POPUP_STATE::FurnitureBuyMaterial, zorder::kOverPopup, Entrance::PopIn,
                                        furniture_upgrade::missingMaterials(*piece));
            break;
        case FurCardAction::Upgrade:
            // The request names the player's own copy by its key, not the kind of furniture;
            // without an owned copy nothing is sent.
            if (const auto* owned = furniture_upgrade::bestPiece(piece->ObjectNum))
                ZamSendDataItem::callFurUpgrade(owned->key);
            break;
        // A complete card has no action button, so there is nothing to do here.
        case FurCardAction::Complete: break;
    }
}

// The window stays open after the request. It closes through callComplete, once the notice of the
// completed set is confirmed.
void PopupFurnUpgrade::onBtnReward() { ZamSendDataItem::callSpecialFur(m_set.SetNum); }

void PopupFurnUpgrade::turnPage(int direction) {
    // Polling stops before the slide, so no further tap can act while the window moves out.
    stopPolling();
    ZamUtility::MoveOutUiAnimation(this, direction > 0 ? SlideOut::ToRight : SlideOut::ToLeft, [this, direction] {
        // The neighbour opens only after the slide. The right button sends this window out to the
        // right and brings the next one in from the left, as one movement.
        replaceWith(furniture_upgrade::neighbourSet(m_set, direction),
                    direction > 0 ? Entrance::FromLeft : Entrance::FromRight);
    });
}

void PopupFurnUpgrade::replaceWith(const FurnitureSetData* set, Entrance entrance) {
    // Closes first in any case, so a null set or a closed collection screen leaves no window of a
    // set open.
    onBtnX();
    if (set && collectionScreen()) collectionScreen()->openSet(*set, entrance);
}

void PopupFurnUpgrade::onPopupBuyMtrl(bool enoughGems, const std::vector<const MtrlData*>& materials) {
    if (enoughGems) {
        sendMsg_BuyMtrl(materials);
    } else {
        PopupClever::askToChargeGems({this, &PopupFurnUpgrade::onBtnGoldPopup_Yes});
    }
}

void PopupFurnUpgrade::sendMsg_BuyMtrl(const std::vector<const MtrlData*>& materials) {
    std::vector<MtrlUnit> lines;
    for (const MtrlData* material : materials) {
        logLine("장바구니 %d: %s", static_cast<int>(lines.size()), material->name);
        // Each entry is bought once. PopupFurBuyMtrl::totalPrice also counts each entry once, so
        // the two must change together.
        lines.push_back(ZamSendDataMtrl::makeMtrlUnit(material->id, 1, MSG_BUY_FMTRL::Gold));
    }
    if (!lines.empty()) ZamSendDataMtrl::callMtrlBuy(lines);
}

void PopupFurnUpgrade::Create_BG_Shadow() {
    constexpr Color kShade{0, 0, 0, 128};
    // While a shade is there, a further call adds no second one, which would darken the screen
    // twice.
    if (m_shade) return;
    m_shade = make<ColorLayer>(kShade);
    addChild(m_shade, zorder::kBackdrop);
}

void PopupFurnUpgrade::Delete_BG_Shadow() { discard(m_shade); }

void PopupFurnUpgrade::recvMsg_BuyMtrl() {
    // No piece is in focus here, so the rebuilt cards carry no outline from the first opening.
    makeSetDP(kNoId);
    if (UISpecialFC* collection = collectionScreen()) collection->resetCashGold();
}

// Despite the name, this leads to the gem tab. Both furniture screens close before the cash shop
// opens.
void PopupFurnUpgrade::onBtnGoldPopup_Yes() {
    closeWithCollection();
    openCashShop(tCashShop::Gems);
}

void PopupFurnUpgrade::callComplete() {
    onBtnX();
    if (UISpecialFC* collection = collectionScreen()) collection->goCompleteDP(m_set.SetNum);
}

// For leaving towards a shop: the collection goes too. onBtnX is for staying in the collection,
// and brings its money and list up to date instead.
void PopupFurnUpgrade::closeWithCollection() {
    BackToGamePlay();
    if (UISpecialFC* collection = collectionScreen()) collection->BackToGamePlay();
}

void PopupFurnUpgrade::onBtnX() {
    BackToGamePlay();
    if (UISpecialFC* collection = collectionScreen()) {
        collection->Delete_BG_Shadow();
        collection->resetCashGold();
        collection->setDPList();
    }
}

void PopupFurnUpgrade::BackToGamePlay() {
    UIBase::BackToGamePlay();
    closeTo(GAME_POPUP_STATE::SpecialFurniture);
    if (UISpecialFC* collection = collectionScreen()) collection->setControlEnable(true);
    playEffect(Sound::Close);
}

PopupFurBuyMtrl::PopupFurBuyMtrl(std::vector<const MtrlData*> missing) : m_missing(std::move(missing)) {
    playEffect(Sound::Tap);
    loadCentered("CH_UI_Resources/Xml/mtrl_popup_renewal.xml");
    addLabel(this, "材料不足。", standing(12, color::kRosewood), kHeadingPosition);
    addLabel(this, "是否要購買所需的材料？", standing(12, color::kRosewood), kQuestionPosition);
    addLabel(this, "寶石總數量", kTotalText, kTotalCaptionPosition);
    addLabel(this, IntToStr(totalPrice()), kTotalText, kTotalPosition);

    // They stand in every other of five slots, about the middle one.
    int slot = kUpgradeMaterialSlots + 1 - static_cast<int>(m_missing.size());
    // One lacking material starts at 3 + 1 - 1 = 3, the middle slot; two take 2 and 4; three take
    // 1, 3 and 5. The list must not be longer than the three materials of a piece, or the first
    // slot number would fall below 1.
    for (const MtrlData* material : m_missing) {
        Sprite* frame = uiutil::SpriteZamWithResource(getScript(), format("mtrl_%d", slot));
        addChild(frame);
        addImage(frame, materialIcon(*material), kSlotIconPosition);
        addLabel(frame, material->name, standing(10, color::kChestnut), kSlotNamePosition);
        slot += 2;
    }
}

void PopupFurBuyMtrl::createControl(UIResource* resource) {
    if (resource->id == "btn_yes") {
        m_yes = addButton(*resource, "購 買", {11, color::kYesCaption}, &PopupFurBuyMtrl::onSelectYes);
        m_yes->setLabelPosition(kAnswerTextPosition);
    }
    if (resource->id == "btn_no") {
        m_no = addButton(*resource, "取 消", {11, color::kNoCaption}, &PopupFurBuyMtrl::onSelectNo);
        m_no->setLabelPosition(kAnswerTextPosition);
    }
}

int PopupFurBuyMtrl::totalPrice() const {
    int total = 0;
    for (const MtrlData* material : m_missing) total += material->gemPrice;
    return total;
}

void PopupFurBuyMtrl::onSelectYes() {
    // The popup closes before it hands over the answer, so a prompt for more gems comes up over
    // the set window and not over this one.
    closeTo(kOwnState);
    if (auto* window = ZamUtility::findScreen<PopupFurnUpgrade>(kOwnState)) {
        // Whether the gems suffice is judged at the tap, not when the popup opened. If the set
        // window is gone, nothing is bought.
        window->onPopupBuyMtrl(canAffordGems(totalPrice()), m_missing);
    }
}
