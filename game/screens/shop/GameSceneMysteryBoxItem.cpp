/*
 * Lists what a mystery box holds and carries out its opening. A tap on the open button checks the
 * funds, sends the request and starts the animation, whose end calls onBtnOpen. The answer arrives
 * separately through setCallBackValues, or through onOpenErr on failure, and onBtnOpen waits for
 * it before it shows the prize. m_idle is false for that whole stretch and blocks another opening
 * as well as leaving; finishOpening ends it on both outcomes.
 */
#include "game/screens/shop/GameSceneMysteryBoxItem.h"

#include "game/data/furniture/FurnitureInven.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/items/MtrlManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/staff/NpcManager.h"
#include "game/net/requests/ZamSendDataItem.h"
#include "game/net/requests/ZamSendDataMagicBox.h"
#include "game/screens/shop/GameSceneMysteryBoxItemDP.h"
#include "game/screens/shop/GameSceneMysteryBoxMenu.h"
#include "game/screens/shop/PopupGainMysteryBox.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/ui/PopupClever.h"
#include "game/ui/PopupXmlOneButton.h"
#include "game/ui/cUICustomScroll.h"

namespace {

constexpr Rect kListArea{145, 0, 470, 265};
constexpr int kVisibleColumns = 3;
constexpr int kRowsPerColumn = 2;
constexpr float kColumnStep = 124;
constexpr std::array<Point, kRowsPerColumn> kFirstColumn{{{4, 135}, {4, 12}}};
// Four columns, one more than are visible at a time.
constexpr int kRowsBuiltAtOnce = 8;

constexpr Point kNamePosition{77.5f, 237.5f};
constexpr Point kBoxPosition{77, 175};
constexpr int kBoxZ = 2;
constexpr int kBoxColumns = 4;
constexpr int kBoxRows = 2;
constexpr float kSecondsPerFrame = 0.2f;
constexpr float kSecondsBetweenChecks = 1;

constexpr Color kButtonColor{148, 83, 71};
constexpr Point kFreePosition{50, 13.5f};
constexpr Point kCurrencyPosition{27, 12};
constexpr Point kPricePosition{76, 12};
constexpr Point kGemMarkShift{6, 0};

// How a prize is presented. The furniture field holds the piece's image number, not its id, and
// stays kNoId for other prizes.
struct PrizeLook {
    std::string text;
    std::string icon;
    int furniture = kNoId;
};

PrizeLook lookOf(const CatMtrlData* material) {
    return material ? PrizeLook{format("獲得 %s。", material->name), materialIcon(*material)} : PrizeLook{};
}

PrizeLook lookOf(MysteryPrize kind, int value) {
    using enum MysteryPrize;
    switch (kind) {
        case Furniture:
        case FurnitureByImage: {
            const FurnitureData* piece = FurnituresManager::getInstance()->getItemByID(value);
            if (!piece) return {};
            // The two kinds differ in the icon alone. For a piece with id 12 and image 7,
            // Furniture takes the icon file of 12 and FurnitureByImage that of 7; both pass on 7
            // as the image number.
            return {piece->Name, furnitureIconFile(kind == Furniture ? value : piece->ImgNum), piece->ImgNum};
        }
        case Material: return lookOf(MtrlManager::getInstance()->getItemByID(value));
        case CatMaterial: return lookOf(CatMtrlManager::getInstance()->getItemByID(value));
        case Gold: return {format("獲得 %d金幣。", value), "CH_UI_Resources/Image_Common/icon_gold_normal-hd.png"};
        case Exp: return {format("獲得 %d經驗值。", value), "CH_UI_Resources/Image_Common/icon_exp_normal-hd.png"};
        case Clerk: {
            const NpcData* clerk = NpcManager::getInstance()->getItemByNpcID(value);
            // For a clerk the icon field carries the id as text instead of a file name. The popup
            // is given the prize kind too, so the two have to be read together.
            return clerk ? PrizeLook{clerk->npc_nm, IntToStr(value)} : PrizeLook{"스페셜 NPC", ""};
        }
        case WholeBox:
            // Here the value is a box number, and the text is just the box's name.
            return {fieldOr(BoxListDataManager::getInstance()->getItemByBoxNum(value), &BoxListData::name, ""), ""};
        default: return {};
    }
}

}  // namespace

// A random box starts out free, and resetFurnitureDPList withdraws that once something from it is
// owned. The order matters: build makes the open button that the price labels sit on, and the rows
// must exist before they can be checked for ownership.
GameSceneMysteryBoxItem::GameSceneMysteryBoxItem(const BoxListData* box) : m_box(box), m_free(isRandom()) {
    const BoxItemsDataManager& items = *BoxItemsDataManager::getInstance();
    m_contents = isRandom() ? items.getBoxList(tMysteryShop::Random, box->boxId) : items.getBoxList(box->boxId);
    build("UI_Resources/Xml/shop_mbox3.xml");
    addLabel(this, box->name, standing(10), kNamePosition);

    m_frames = SpriteFrame::grid(ZamUtility::initTexture("UI_Resources/Image_Mbox/furniturebox_ani.png"), kBoxColumns,
                                 kBoxRows);
    // Without frames an empty sprite takes the place of the box, so m_picture can be used later
    // without a check.
    m_picture = m_frames.empty() ? make<Sprite>() : make<Sprite>(m_frames.front().get());
    m_picture->setPosition(kBoxPosition);
    addChild(m_picture, kBoxZ);

    setMysteryDPList();
    // Needed for set boxes, since resetFurnitureDPList returns at once for them.
    showPrice();
    resetFurnitureDPList();
}

void GameSceneMysteryBoxItem::createControl(UIResource* resource) {
    MysteryPanel::createControl(resource);
    const std::string& id = resource->id;
    if (id == "btn_back") m_back = addButton(*resource, &GameSceneMysteryBoxItem::onBtnBack);
    if (id == "btn_open") m_open = addPlainButton(*resource, &GameSceneMysteryBoxItem::onBtnAniBox);
    // The mark is assigned inside the condition, so its position is set only when the sprite was
    // made.
    if (id == "cost_cash" && m_box->costType == kBoxCostGems && (m_priceMark = addSprite(*resource)))
        m_priceMark->setPosition(resource->position + kGemMarkShift);
    if (id == "cost_gold" && m_box->costType != kBoxCostGems) m_priceMark = addSprite(*resource);
    // text_box is drawn for either type; set boxes add text_setbox and 50sale, the others
    // text_random.
    if (id == "text_box" || (isSet() ? id == "text_setbox" || id == "50sale" : id == "text_random"))
        addSprite(*resource);
}

void GameSceneMysteryBoxItem::setMysteryDPList() {
    m_list = cUICustomScroll::addTo(this, kListArea, kVisibleColumns, kRowsPerColumn);
    m_list->resizeScroll(static_cast<int>(m_contents.size()));
    for (const BoxItemsData* content : m_contents) {
        // The count before adding is the new row's index. Rows fill a column from top to bottom,
        // then move right: index 5 gives column 2 and the lower place, so 4 + 2 * 124 = 252 across
        // and 12 up.
        const int index = m_list->getItemCount();
        const Point column{kColumnStep * static_cast<float>(index / kRowsPerColumn), 0};
        auto* row = make<GameSceneMysteryBoxItemDP>();
        row->initDPBox(content, kFirstColumn[index % kRowsPerColumn] + column);
        // Only the first rows load their sprites here, which keeps a long list from loading all
        // its pictures on opening.
        if (index < kRowsBuiltAtOnce) row->loadSprite();
        m_list->addItem(row);
    }
}

// An opening is charged in the currency shown, also once a random box is no longer free.
void GameSceneMysteryBoxItem::showPrice() {
    // Runs more than once per screen, so the old labels go first or the new text would lie over
    // them.
    discard(m_currency);
    discard(m_price);
    setShown(m_priceMark, !m_free);
    if (m_free) {
        m_currency = addLabel(m_open, "FREE", standing(15, kButtonColor), kFreePosition);
        return;
    }
    const char* currency = isSet() ? "全部獲得" : isPaidInGold() ? "金幣" : "寶石";
    m_currency = addLabel(m_open, currency, standing(10, kButtonColor), kCurrencyPosition);
    // A price of zero leaves the currency text standing alone.
    if (price() > 0) m_price = addLabel(m_open, IntToStr(price()), standing(11, kButtonColor), kPricePosition);
}

bool GameSceneMysteryBoxItem::isAlreadyBoughtFurniture(int furnitureId) {
    // Looks among the pieces won from boxes, and turns the pointer it finds into a yes or no.
    return MyGachaFurniture::getInstance()->findBy(&InvenFurnitureInfo::id, furnitureId);
}

// Stamps the rows that have been won, and counts them.
int GameSceneMysteryBoxItem::ownedFurnitureCheck() {
    int owned = 0;
    // A piece that fills two rows counts twice, which keeps the result comparable with the number
    // of contents.
    for (GameSceneMysteryBoxItemDP* row : m_list->getItems<GameSceneMysteryBoxItemDP>()) {
        if (!isAlreadyBoughtFurniture(row->getContent()->type1)) continue;
        row->setMarkOwn();
        ++owned;
    }
    return owned;
}

// Brings a random box in line with what the player owns. With ten contents, none owned shows FREE,
// one to nine show the price, and ten take the open button away.
void GameSceneMysteryBoxItem::resetFurnitureDPList() {
    if (!isRandom()) return;
    const int owned = ownedFurnitureCheck();
    if (owned > 0) m_free = false;
    showPrice();
    if (owned < std::ssize(m_contents)) return;
    // Has to follow showPrice, which would show the price mark again.
    setShown(m_open, false);
    setShown(m_priceMark, false);
}

void GameSceneMysteryBoxItem::setEnableScroll(bool enabled) {
    m_list->setEnable(enabled);
    m_list->setScrollable(enabled);
}

void GameSceneMysteryBoxItem::loopCheckTouched(float) {
    // Follows the popup state on each pass, so the list stands still while a prompt or the prize
    // lies over it.
    setEnableScroll(ZamUtility::getGamePopupState() == GAME_POPUP_STATE::MysteryBoxContents);
    poll(GAME_POPUP_STATE::MysteryBoxContents, {m_back, m_open});
}

void GameSceneMysteryBoxItem::updateGachaData() { ZamSendDataItem::callMyGachaItem(); }

void GameSceneMysteryBoxItem::onBtnAniBox() {
    if (!m_idle) return;
    playEffect(Sound::Tap);
    // A balance equal to the price is enough, and a free opening skips both checks.
    if (!m_free && isPaidInGold() && ZamGameData::sharedData()->getM_gold() < price()) {
        PopupClever::askToChargeGold({this, &GameSceneMysteryBoxItem::onBtnCashPopup_Yes});
        return;
    }
    if (!m_free && !isPaidInGold() && !canAffordGems(price())) {
        PopupClever::askToChargeGems({this, &GameSceneMysteryBoxItem::onBtnCashPopup_Yes});
        return;
    }
    // From here until finishOpening, further taps on open, back and close are ignored.
    m_idle = false;
    // A gold box is charged its Price3 in gold, as its button shows: as gems of its Price2 it would open for less
    // than it asks, or for nothing.
    if (m_free)
        ZamSendDataMagicBox::callBuyMagicBox(m_box->boxId, MagicBoxPayment::Free, 0);
    else
        ZamSendDataMagicBox::callBuyMagicBox(m_box->boxId,
                                             isPaidInGold() ? MagicBoxPayment::Gold : MagicBoxPayment::Gems, price());
    setEnableBoxAni(true);
}

void GameSceneMysteryBoxItem::setEnableBoxAni(bool running) {
    // Stopping the actions also drops the pending call to onBtnOpen, so an error during the
    // animation is not followed by a prize popup.
    m_picture->stopAllActions();
    if (!m_frames.empty()) m_picture->setDisplayFrame(m_frames.front());
    // With the full grid of eight frames the animation lasts 8 * 0.2 = 1.6 seconds before
    // onBtnOpen is called.
    if (running)
        m_picture->runAction(act::sequence(
            {act::animate(m_frames, kSecondsPerFrame, true), act::call(this, &GameSceneMysteryBoxItem::onBtnOpen)}));
}

// Only stores the answer. One that comes before the animation ends waits for it, and the flag
// tells onBtnOpen that both values belong to the current opening.
void GameSceneMysteryBoxItem::setCallBackValues(int idOrAmount, MysteryPrize kind) {
    m_prizeValue = idOrAmount;
    m_prize = kind;
    m_resultReady = true;
}

void GameSceneMysteryBoxItem::onBtnOpen() {
    // Checks again every second until the answer is there. If it comes 2 seconds after the
    // animation began, the check at about 2.6 seconds shows it.
    if (!m_resultReady) return schedule(&GameSceneMysteryBoxItem::onBtnOpen, kSecondsBetweenChecks);
    // Clears the flags but not the prize and its value, which are read just below.
    finishOpening();
    ZamGameData::sharedData()->countChallenge(ChallengeCounter::MysteryBoxOpen);

    const PrizeLook look = lookOf(m_prize, m_prizeValue);
    auto* popup = openScreen<PopupGainMysteryBox>(GAME_POPUP_STATE::MysteryBoxReward, zorder::kPopup, Entrance::None,
                                                  look.text, look.icon, m_prize);
    if (look.furniture != kNoId) popup->setFurNum(look.furniture);
}

// Undoes the repeated check, the animation and both flags. Were m_resultReady left set, the next
// opening would show this prize again without waiting for its own answer.
void GameSceneMysteryBoxItem::finishOpening() {
    unschedule(&GameSceneMysteryBoxItem::onBtnOpen);
    setEnableBoxAni(false);
    m_resultReady = false;
    m_idle = true;
}

// Ends the opening like a success does, but counts no challenge and shows no prize, and the box
// can be tried again.
void GameSceneMysteryBoxItem::onOpenErr() {
    finishOpening();
    openScreen<PopupXmlOneButton>(GAME_POPUP_STATE::SystemMessage, zorder::kOverPrompt, Entrance::PopIn,
                                  tPopXmlOneBtn::MysteryBoxError);
}

void GameSceneMysteryBoxItem::onBtnCashPopup_Yes() {
    // Read before the panel closes, since it depends on the box shown here.
    const tCashShop tab = isPaidInGold() ? tCashShop::Gold : tCashShop::Gems;
    BackToGamePlay();
    openCashShop(tab);
}

void GameSceneMysteryBoxItem::onBtnBack() {
    // During an opening the panel has to stay, because the answer is delivered to it.
    if (!m_idle) return;
    // Returns to the section that the box belongs to, not to the entrance.
    goTo<GameSceneMysteryBoxMenu>(GAME_POPUP_STATE::MysteryBoxList, isSet() ? tMysteryShop::Set : tMysteryShop::Random);
    playEffect(Sound::Tap);
}

// Leaving the contents sounds like the back button, not like the other panels' close.
void GameSceneMysteryBoxItem::onBtnX() {
    // Held back during an opening for the same reason as the back button.
    if (!m_idle) return;
    logLine("BackToGamePlay Call");
    BackToGamePlay();
    playEffect(Sound::Tap);
}
