/*
 * Offers one room for sale and follows the purchase through to its end. createControl fills in the
 * prices and makes the buttons that suit the building and the player's level. onOpenRoom checks
 * the order of rooms and the means to pay, sends the request and sets m_state to Waiting, which
 * blocks further taps. endWaiting puts the room up for sale again, while changeToComplete, which
 * also runs at the end of the sticker animation, turns the gold button into a plain OK.
 */
#include "game/furniture/shop/PopupRoomInfo.h"

#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/world/RoomDataManager.h"
#include "game/furniture/deco/DecoPop.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/ui/PopupClever.h"

namespace {

constexpr int kStickerColumns = 4;
constexpr int kStickerRows = 3;
constexpr float kStickerSecondsPerFrame = 0.1f;
constexpr Point kStickerPosition{110, 175};
constexpr int kStickerZ = 2;
constexpr int kStickerTag = 1;

constexpr Point kNamePosition{72, 0.5};
constexpr TextStyle kPriceText{13, color::kYellow, kAnchorRight};
constexpr Point kGoldPosition{65.5, 11.75};
constexpr float kGoldSqueeze = 0.7f;
constexpr Point kPointsPosition{121, 11.75};
constexpr TextStyle kGemText{13, color::kYellow, {1, 0}};
constexpr Point kGemPosition{120, 3.25};
constexpr Point kLevelPosition{47, 3.25};
constexpr Point kBoughtButtonShift{0, -6};

ZamGameData& player() { return *ZamGameData::sharedData(); }

const char* buildingName(Place place) { return place == Place::Home ? "home" : "company"; }

// Without a decoration counter the player has 0 points, so only rooms that ask for none can be
// bought with gold.
int decorationPoints() {
    const DecoPop* points = ZamUtility::getGameScenePtr()->getDecoPop();
    return points ? points->getCurrentPopPoint() : 0;
}

}  // namespace

PopupRoomInfo::PopupRoomInfo(int room, Place place)
    : m_room(RoomDataManager::getInstance()->getRoomDataByRoomAndMapType(room, place)) {
    player().tryServerAccumSync();
    playEffect(Sound::Tap);
    // Set before the layout is loaded, since createControl picks the button ids by it. A player
    // exactly at the room's level may buy.
    if (m_room && player().getM_level() < m_room->level) m_state = RoomPopupState::LevelTooLow;
    loadCentered("UI_Resources/Xml/pop_map_extend.xml");
}

void PopupRoomInfo::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_close") m_close = addButton(*resource, &PopupRoomInfo::onSelectYes);
    // For an unknown room only the close button is made, so the popup can still be left. The
    // buttons that call onOpenRoom exist only with a room, which is why that method does not check
    // for one.
    if (!m_room) return;

    if (id.starts_with("icon_")) addSprite(*resource);
    if (id == "box_room_name") addLabel(addSprite(*resource), m_room->room_name, standing(15), kNamePosition);
    if (id == "box_cash") addLabel(addSprite(*resource), IntToStr(m_room->cash), kGemText, kGemPosition);
    if (id == "box_level_limit")
        addLabel(addSprite(*resource), format("需要Lv%d", m_room->level), standing(13), kLevelPosition);
    if (id == "img_dummy") {
        addSprite(*resource);
        setRoomImg(resource->position);
    }
    if (Sprite* box = id == "box_gold" ? addSprite(*resource) : nullptr) {
        m_goldPrice = addLabel(box, IntToStr(m_room->price), kPriceText, kGoldPosition);
        // The price is squeezed to fit its box; changeToComplete sets the scale back to 1 for the
        // short text that replaces it.
        m_goldPrice->setScaleX(kGoldSqueeze);
        addLabel(box, IntToStr(m_room->deco_point), kPriceText, kPointsPosition);
    }

    const auto buttonId = [this](const char* row) {
        // A home gives btn_ok_home_up, or btn_ok_home_up_gray if the level is too low. Buttons
        // under other ids are not made at all.
        return format("btn_ok_%s_%s%s", buildingName(m_room->map_type), row,
                      m_state == RoomPopupState::LevelTooLow ? "_gray" : "");
    };
    if (id == buttonId("up")) m_goldButton = addButton(*resource, [this] { onOpenRoom(Payment::Gold); });
    if (id == buttonId("down")) m_gemButton = addButton(*resource, [this] { onOpenRoom(Payment::Gems); });
}

void PopupRoomInfo::setRoomImg(Point position) {
    const std::string prefix = format("UI_Resources/Image_Dummy/%s_", buildingName(m_room->map_type));
    const std::string own = format("%s%d.png", prefix, m_room->room_no);
    // Room 3 of a home looks for home_3.png and, if there is no such file, shows home_off.
    addImage(this, files().exists(own) ? own : format("%soff", prefix), position, kAnchorBottomLeft);
}

void PopupRoomInfo::loopCheckTouched(float) {
    // The taps are dropped before the poll, so during a request the player can neither buy twice
    // nor close the popup.
    if (m_state == RoomPopupState::Waiting) unselectButtons({m_goldButton, m_gemButton, m_close});
    pollButtonsIn(GAME_POPUP_STATE::RoomInfo, {m_goldButton, m_gemButton, m_close});
}

void PopupRoomInfo::onOpenRoom(Payment payment) {
    if (m_state == RoomPopupState::LevelTooLow) return;
    // With room 4 opened last, room 4 gives 0 and closes the popup, room 5 gives 1 and can be
    // bought, and room 6 gives 2 and is refused with a hint.
    const int ahead = m_room->room_no - player().getM_recentOpenRoom();
    // The request always buys the next room, so it must not go out for one that is open already.
    if (m_state == RoomPopupState::Bought || ahead < 1) return BackToGamePlay();
    if (ahead > 1) return mustBuyPrevRoom();
    if (!canPay(payment)) return;
    ZamSendDataUser::callBuyRoom(static_cast<int>(payment));
    m_state = RoomPopupState::Waiting;
}

// Tells the player what is lacking before it returns false. Gems buy the room without regard to
// decoration points. Gold needs both, and is checked first: a player short of both is told about
// the gold alone.
bool PopupRoomInfo::canPay(Payment payment) {
    if (payment == Payment::Gems) {
        if (canAffordGems(m_room->cash)) return true;
        PopupClever::askToChargeGems(leaveFor(tCashShop::Gems));
    } else if (player().getM_gold() < m_room->price) {
        PopupClever::askToChargeGold(leaveFor(tCashShop::Gold));
    } else {
        if (decorationPoints() >= m_room->deco_point) return true;
        PopupClever::showMessage("裝潢點數不足", zorder::kPrompt);
    }
    return false;
}

Callback PopupRoomInfo::leaveFor(tCashShop tab) {
    return {this, [this, tab] {
                // The popup closes before the shop opens, and only if the player accepts the
                // offer, so the tab is kept by value until then.
                BackToGamePlay();
                openCashShop(tab);
            }};
}

void PopupRoomInfo::mustBuyPrevRoom() const {
    // Names the next room to buy, not the one just before this: with room 4 opened last, a tap on
    // room 7 points to room 5.
    const RoomData* next = RoomDataManager::getInstance()->getRoomDataByRoomAndMapType(
        player().getM_recentOpenRoom() + 1, m_room->map_type);
    if (next)
        PopupClever::showMessage(format("需要先購買 \nLv.%d %s。", next->level, next->room_name), zorder::kPrompt);
}

void PopupRoomInfo::changeToComplete() {
    // Set before the check below, so the purchase counts as done even if the gold button was not
    // made. From here on a tap on that button closes the popup.
    m_state = RoomPopupState::Bought;
    setShown(m_gemButton, false);
    if (!m_goldPrice || !m_goldButton) return;
    m_goldPrice->setString("已購入");
    m_goldPrice->setColor(kWhite);
    m_goldPrice->setScaleX(1);
    m_goldButton->setBtnSprite("UI_Resources/Image_Baby/btn_ok");
    // The shift starts from the present position, so a second call would lower the button by
    // another 6.
    m_goldButton->setPosition(m_goldButton->getPosition() + kBoughtButtonShift);
}

void PopupRoomInfo::endWaiting() {
    // Acts only on a pending request, so a late call cannot put a bought room up for sale again.
    if (m_state == RoomPopupState::Waiting) m_state = RoomPopupState::ForSale;
}

void PopupRoomInfo::onSelectYes() {
    // During the tutorial the close button does nothing; the other ways out of the popup do not
    // ask.
    if (!QuestBook::getInstance()->IsTutorialQuest()) BackToGamePlay();
}

void PopupRoomInfo::BackToGamePlay() {
    playEffect(Sound::Close);
    closeTo(GAME_POPUP_STATE::Play);
}

void PopupRoomInfo::GenerateSpriteAnimation() {
    removeStickerAnimation();
    Texture* strip = ZamUtility::initTexture("sticker_sale.png", "CH_UI_Resources/Image_Room/");
    if (!strip) return;
    const Size size = strip->getContentSize();
    // Cell sizes are rounded down to whole pixels: a strip 410 wide gives columns of 102, and the
    // last 2 pixels stay unused. The 4 * 3 = 12 frames are read row by row and last 1.2 seconds.
    const float width = std::floor(size.width / kStickerColumns), height = std::floor(size.height / kStickerRows);
    std::vector<Ref<SpriteFrame>> frames;
    for (int row = 0; row < kStickerRows; ++row)
        for (int column = 0; column < kStickerColumns; ++column)
            frames.push_back(makeRef<SpriteFrame>(strip, Rect{column * width, row * height, width, height}));
    m_sticker = makeRef<Sprite>(frames.front().get());
    m_sticker->setPosition(kStickerPosition);
    addChild(m_sticker, kStickerZ);
    m_stickerAction = act::animate(frames, kStickerSecondsPerFrame, true);
}

void PopupRoomInfo::setEnableStickerAni(bool on) {
    if (!on) return removeStickerAnimation();
    if (!m_stickerAction) GenerateSpriteAnimation();
    // The switch to the bought look is the last step of the sequence, so it waits until the
    // sticker has played.
    if (m_sticker)
        m_sticker->runAction(act::sequence({m_stickerAction, act::call(this, &PopupRoomInfo::changeToComplete)}),
                             kStickerTag);
}

void PopupRoomInfo::removeStickerAnimation() {
    if (!m_sticker || !m_stickerAction) return;
    // The sequence is stopped as a whole, so a switch to the bought look that is still to come is
    // dropped with it.
    m_sticker->stopActionByTag(kStickerTag);
    m_sticker->removeFromParent();
    m_sticker = nullptr;
    // Cleared so that the next setEnableStickerAni builds sticker and animation anew.
    m_stickerAction = {};
}
