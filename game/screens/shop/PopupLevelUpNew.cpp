/*
 * Greets the player at a new level and shows what it unlocks in three sections: furniture, clerks
 * and a room. The constructor first collects the unlocked things, because both createControl and
 * the sections read them; a section with nothing to show tells the next level that brings
 * something. Furniture icons arrive through callbacks and then take turns in one place. The OK
 * button closes the window at once, a tap elsewhere only after a short wait, and both go through
 * onBtnOk.
 */
#include "game/screens/shop/PopupLevelUpNew.h"

#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/character/CzamCharacter.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/staff/NpcManager.h"
#include "game/data/world/RoomDataManager.h"
#include "game/scene/GameScene.h"
#include "game/screens/shop/ShopWidgets.h"

namespace {
constexpr int kAppsFlyerLevelUp = 4;
constexpr int kFacebookLevelUp = 1;
// Seconds during which a tap outside the OK button is swallowed without closing the window, so
// that a stray tap does not dismiss it.
constexpr float kUntilRemovable = 1.5f;
constexpr float kRaysTurn = 2;  // seconds
constexpr int kTen = 10;

constexpr TextStyle kHint{9};
constexpr TextStyle kCaption{12, {91, 84, 75}};
constexpr std::pair<const char*, Point> kCaptions[] = {
    {"道具", {130, 120}}, {"角色", {214, 120}}, {"地圖", {299, 120}}};

constexpr TextStyle kFurnitureHint{.size = 9, .box = {70, 40}};
constexpr Point kFurnitureHintPosition{128, 210};
constexpr Point kIconPosition{127.5, 165};
constexpr float kIconScale = 0.7f;
// Shorter than the 0.3 + 1 + 0.3 = 1.6 seconds that an icon shows, so the next one fades in while
// the last fades out.
constexpr float kIconInterval = 1.2f;
constexpr float kIconFade = 0.3f;
constexpr float kIconHold = 1;

constexpr std::size_t kMaxClerks = 2;
constexpr Point kClerkName{212.5, 212.5};
constexpr Point kClerkFigure{175, 127.5};
constexpr float kClerkSpacing = 50;
constexpr float kClerkScale = 1.5f;
constexpr Point kClerkHintPosition{209, 220};
constexpr Point kRoomHintPosition{296, 205};
}  // namespace

// Members are initialised in the order of their declaration, so m_level must stay declared ahead
// of the two lists that are looked up with it.
PopupLevelUpNew::PopupLevelUpNew()
    : m_level(ZamGameData::sharedData()->getM_level()),
      m_stateBelow(stateBelow(GAME_POPUP_STATE::LevelUp)),
      m_furniture(FurnituresManager::getInstance()->getSortListByLimitLevel(m_level)),
      m_clerks(NpcManager::getInstance()->getOpenNpcData(m_level)) {
    ZMPManagerAndroid& platform = *ZMPManagerAndroid::getInstance();
    platform.AppsFlyerTracking(kAppsFlyerLevelUp, m_level);
    platform.FacebookTracking(kFacebookLevelUp, m_level);
    platform.FirebaseTracking("ad_effectivelevel", IntToStr(m_level).c_str());

    // More clerks than fit are treated as none, so the section falls back to the lock and the hint
    // for the next level.
    if (m_clerks.size() > kMaxClerks) m_clerks.clear();
    const RoomDataManager::List rooms = RoomDataManager::getInstance()->getCurrentLevelRoom(m_level);
    // The section has space for one room; with several at once, as with none, m_room stays null
    // and the hint is shown.
    if (rooms.size() == 1) m_room = rooms.front();

    playEffect(Sound::LevelUp);
    // Without its layout the window takes no touches and builds no sections.
    if (!loadCentered("UI_Resources/Xml/levelup.xml")) return;
    takePanelTouches(PanelTouches::Swallow);
    fillFurnitureSection();
    fillClerkSection();
    fillRoomSection();
    for (const auto& [text, position] : kCaptions) addLabel(this, text, kCaption, position);
    schedule(&PopupLevelUpNew::setRemovable, kUntilRemovable);
}

void PopupLevelUpNew::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    // Three pictures share the section: one for no room, one for a room at home and one for a room
    // anywhere else.
    const char* roomPicture = !m_room ? "sp_room_l" : m_room->map_type == Place::Home ? "sp_room_h" : "sp_room_o";
    if (id == "btn_ok") m_ok = addButton(*resource, &PopupLevelUpNew::onBtnOk);
    if (id.starts_with("bg_") || id == roomPicture) addSprite(*resource);
    if ((id == "lock_fur" && m_furniture.empty()) || (id == "lock_npc" && m_clerks.empty())) addSprite(*resource);
    // A single digit has a place of its own. Level 7 puts 7 there, while level 12 puts 2 in
    // dummy_num_1 and 1 in dummy_num_10.
    if (id == (m_level < kTen ? "dummy_num_1_single" : "dummy_num_1")) addDigit(*resource, m_level % kTen);
    if (id == "dummy_num_10" && m_level >= kTen) addDigit(*resource, m_level / kTen);
    if (id == "effect") {
        Sprite* rays = addSprite(*resource);
        // Must come before the turning, so that the rays spin about their middle and not about a
        // corner.
        ZamUtility::setCenterAnchorPoint(rays);
        if (rays) rays->runAction(act::forever(act::rotateBy(kRaysTurn, 360)));
    }
}

void PopupLevelUpNew::addDigit(const UIResource& place, int digit) {
    addImage(this, format("UI_Resources/Image_Levelup/text_levelup_%d", digit), place.position, kAnchorBottomLeft);
}

void PopupLevelUpNew::fillFurnitureSection() {
    if (m_furniture.empty()) {
        const int next = FurnituresManager::getInstance()->getNextFurOpenLevel(m_level);
        if (next > 0) addLabel(this, format("等到%d級時可購買家具。", next), kFurnitureHint, kFurnitureHintPosition);
        return;
    }
    for (const FurnitureData* piece : m_furniture) {
        addFurnitureIcon(this, piece->ImgNum, kIconPosition, [this](Sprite& icon) { finishDownloadFIconDP(icon); });
    }
}

// The cycle starts once every icon is there.
void PopupLevelUpNew::finishDownloadFIconDP(Sprite& icon) {
    icon.setScale(kIconScale);
    // All icons lie on the same spot, so each stays invisible until its turn.
    icon.setOpacity(0);
    // The icons are kept in the order in which they arrive, which need not be that of m_furniture.
    m_icons.emplace_back(&icon);
    if (m_icons.size() == m_furniture.size()) FurnitureRepeatAction();
}

// Shows the next icon, and comes back for the one after.
void PopupLevelUpNew::FurnitureRepeatAction() {
    const Action show = act::sequence({act::fadeIn(kIconFade), act::delay(kIconHold), act::fadeOut(kIconFade)});
    m_icons[m_nextIcon]->runAction(show);
    m_nextIcon = (m_nextIcon + 1) % m_icons.size();
    // After the last icon the full 1.6 seconds pass before the first returns. Three icons start at
    // 0, 1.2 and 2.4 seconds and the cycle begins again at 4.0. With a single icon the next index
    // is always 0, so it never starts again while it is still showing.
    runAction(act::sequence({act::delay(m_nextIcon == 0 ? show.duration() : kIconInterval),
                             act::call(this, &PopupLevelUpNew::FurnitureRepeatAction)}));
}

void PopupLevelUpNew::fillClerkSection() {
    const int next = NpcManager::getInstance()->getNextNpcOpenLevel(m_level);
    // A negative level means that no further clerk is to come, and then no hint is shown.
    if (m_clerks.empty() && next >= 0)
        addLabel(this, format("等到%d級時\n可獲得新的NPC", next), kHint, kClerkHintPosition);

    // Centres the row of clerks: one stands at shift 0, two at -25 and 25. The signed size keeps
    // the sum right even for an empty list.
    Point shift{-kClerkSpacing * (std::ssize(m_clerks) - 1) / 2, 0};
    for (const NpcData* clerk : m_clerks) {
        CzamCharacter* figure = CzamCharacter::figure(clerk->sex, clerk->cloth);
        figure->setScale(kClerkScale);
        figure->setPosition(kClerkFigure + shift);
        addChild(figure);
        addLabel(this, clerk->npc_nm, standing(kHint.size), kClerkName + shift);
        shift.x += kClerkSpacing;
    }
}

void PopupLevelUpNew::fillRoomSection() {
    const int next = RoomDataManager::getInstance()->getNextOpenRoomLevel(m_level);
    if (m_room) {
        addLabel(this, format("%s\n可以開啟!", m_room->room_name), kHint, kRoomHintPosition);
    } else if (next >= 0) {
        addLabel(this, format("等到%d級時\n可開啟新房間.", next), kHint, kRoomHintPosition);
    }
}

// Reached both from the timer and from onBtnOk. Unscheduling makes the timer fire once, and the
// exchange makes sure that the quests are woken only once, whichever comes first.
void PopupLevelUpNew::setRemovable(float) {
    unschedule(&PopupLevelUpNew::setRemovable);
    if (!std::exchange(m_removable, true)) QuestBook::getInstance()->ReActiveExtraQuest();
}

void PopupLevelUpNew::loopCheckTouched(float) { pollButtonsIn(GAME_POPUP_STATE::LevelUp, {m_ok}); }

// Claims every touch except one on the OK button, which is left to the button itself.
bool PopupLevelUpNew::ccTouchBegan(const Touch& touch) {
    return ZamUtility::getGamePopupState() == GAME_POPUP_STATE::LevelUp &&
           !(m_ok && m_ok->containsTouchLocation(touch));
}

void PopupLevelUpNew::ccTouchEnded(const Touch&) {
    if (m_removable) onBtnOk();
}

void PopupLevelUpNew::onBtnOk() {
    setRemovable();  // a quick OK must still wake the new level's quests
    // Returns to the state noted at construction, before the shop class is started on top of it.
    closeTo(m_stateBelow);
    QuestBook& quests = *QuestBook::getInstance();
    // During the tutorial only the pending level-up mark is cleared, and the shop class does not
    // start.
    if (quests.IsTutorialQuest()) {
        quests.setM_isNeedPopLevUp(false);
    } else {
        ZamUtility::getGameScenePtr()->onStartShopClass(true);
    }
}
