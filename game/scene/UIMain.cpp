// Building the main menu, and showing and hiding its parts.
#include "game/scene/UIMain.h"

#include "game/data/notice/CatEventDataManager.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/shop/GiftBoxManager.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/replies/CatSearchData.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/HashStr.h"
#include "game/scene/HudLook.h"
#include "game/scene/IconCatSearch.h"
#include "game/scene/Shorthands.h"

using namespace shorthand;
using hud::setAllShown;

namespace {

using Controls = MainMenuControls;

// Ties an id of the layout script to the member that holds the button and to the method that a tap
// calls. Pointers to members let one table serve creation, adding to the scene and touch handling.
struct ScriptButton {
    const char* id;
    Controls::Button Controls::*control;
    void (UIMain::*handler)();
};
// A row added here is picked up by createControl(), addIconsToScene() and mainButtons() without
// further code. Both travel buttons share one handler, since one of them at most is meant to show
// at a time.
constexpr ScriptButton kScriptButtons[] = {
    {"btn_menu", &Controls::btn_menu, &UIMain::onBtnMenu},
    {"btn_video", &Controls::btn_video, &UIMain::onBtnVideo},
    {"btn_achievement", &Controls::btn_achievement, &UIMain::onBtnAchievement},
    {"btn_orders", &Controls::btn_order, &UIMain::onBtnOrder},
    {"btn_friend", &Controls::btn_friend, &UIMain::onBtnFriend},
    {"btn_baby", &Controls::btn_baby, &UIMain::onBtnBaby},
    {"btn_home", &Controls::btn_home, &UIMain::onBtnBuilding},
    {"btn_office", &Controls::btn_office, &UIMain::onBtnBuilding},
    {"btn_upperfloor", &Controls::btn_upperfloor, &UIMain::onBtnFloorUp},
    {"btn_downerfloor", &Controls::btn_downerfloor, &UIMain::onBtnFloorDown},
    {"btn_wall", &Controls::btn_wall, &UIMain::onBtnWall},
    {"btn_shopclass", &Controls::btn_shopclass, &UIMain::onBtnShopClass},
    {"visitor_icon", &Controls::visitor_icon, &UIMain::onBtnVisitor},
    {"btn_giftbox_1", &Controls::giftBox, &UIMain::onBtnGiftBox},
    {"btn_wings", &Controls::btn_wings, &UIMain::onBtnWings},
};

// The same idea for plain sprites, which have no handler.
struct ScriptPicture {
    const char* id;
    Controls::Picture Controls::*control;
};
// Those of the top-menu layer, from back to front.
constexpr ScriptPicture kTopPictures[] = {
    {"top_frame", &Controls::top_frame}, {"icon_pic", &Controls::icon_pic},   {"top_back", &Controls::top_back},
    {"work_back", &Controls::work_back}, {"bg_gold", &Controls::bg_gold},     {"btn_cash", &Controls::btn_cash},
    {"btn_gold", &Controls::btn_gold},   {"btn_deco", &Controls::btn_deco},   {"bg_heart", &Controls::bg_heart},
    {"icon_gold", &Controls::icon_gold}, {"icon_cash", &Controls::icon_cash}, {"icon_heart", &Controls::icon_heart},
};
// Those that lie on another control.
constexpr ScriptPicture kMarks[] = {
    {"alarm_friend", &Controls::alarm_friend},     {"alarm_bbs", &Controls::alarm_bbs},
    {"gauge_exp", &Controls::gauge_exp},           {"work_exp", &Controls::work_exp},
    {"new_quest_icon", &Controls::new_quest_icon},
};

struct SubMenuButton {
    const char* name;
    void (UIMain::*handler)();
    float jumpInTime;
    float jumpOutTime;
};
// The order is the order on screen, from left to right. The times differ so that the buttons do
// not land together.
constexpr std::array<SubMenuButton, UIMain::kSubMenuSize> kSubMenu{{
    {"btn_main_redesign", &UIMain::onBtnSelDeco1, 0.35f, 0.47f},
    {"btn_main_shop_furniture", &UIMain::onBtnSelDeco2, 0.39f, 0.51f},
    {"btn_main_shop_npc", &UIMain::onBtnAlbum, 0.43f, 0.55f},
    {"btn_main_collection", &UIMain::onBtnCollectionSet, 0.59f, 0.71f},
    {"btn_main_shop_cash", &UIMain::onBtnCashShop, 0.55f, 0.67f},
    {"btn_main_pet_shop", &UIMain::onBtnPetShop, 0.59f, 0.75f},
    {"btn_main_life_shop", &UIMain::onBtnLifeShop, 0.59f, 0.75f},
    {"btn_main_npc", &UIMain::onBtnEmployee, 0.51f, 0.63f},
    {"btn_main_inventory", &UIMain::onBtnFurnitureInven, 0.47f, 0.59f},
    {"btn_main_option", &UIMain::onBtnOption, 0.59f, 0.71f},
}};
// The index of "btn_main_inventory" in kSubMenu. It must change with the order of that table, or
// the notice mark lands on another button.
constexpr std::size_t kInventoryButton = 8;
constexpr Point kFirstSubButton{23, 7.5};
constexpr float kSubButtonStep = 55;
constexpr float kJumpInHeight = 30;
constexpr float kJumpOutHeight = -40;
constexpr Point kBarClosed{kWindowSize.width / 2 - 30, -4};
constexpr Point kBarOpen{kBarClosed.x, 30};
constexpr float kBarRiseTime = 0.35f;
constexpr int kBarZ = 410;

constexpr Point kOutOfView{0, 70};  // up from a control in the top corner
// Used upwards for the top layer and negated for the buttons that come in from below.
constexpr Point kSlideDistance{0, 60};
constexpr float kSlideTime = 0.3f;
// Lets slideTo() stop an earlier slide without ending other actions of the node, such as a blink.
constexpr int kSlideActionTag = 1;
constexpr Point kFirstBuyPosition{597, 284};
constexpr Point kFirstBuyRest{599, 273};
constexpr Point kMonthlyCardPosition{540, 283};
constexpr Point kMonthlyCardRest{542, 272};
constexpr Point kOfferDrop{0, 71};

constexpr int kTouchPriority = 1;
constexpr int kNoticeMarkTag = 990;
constexpr int kLevelWithoutSalon = 4;  // the tutorial's last quest is played at home

// Index 3 gives x = 23 + 3 * 55 = 188; y stays 7.5.
Point subButtonPosition(std::size_t index) { return kFirstSubButton + Point{kSubButtonStep * index, 0}; }

// A null on either side is passed over, so a control that the script lacks does not stop the
// set-up.
void attach(Node* parent, Node* child, Point position, int z = 0) {
    if (!parent || !child) return;
    child->setPosition(position);
    parent->addChild(child, z);
}

// Puts a control on another and keeps it where the script drew it.
void attachInPlace(Node* parent, Node* child) {
    // Both positions come from the script in the same coordinates, so the difference is the
    // child's place within the parent: a child at (40, 210) on a parent at (10, 200) goes to (30,
    // 10).
    if (parent && child) attach(parent, child, child->getPosition() - parent->getPosition());
}

// `from` is an offset from the resting place and not a position. With rest (599, 273) and an
// offset of (0, 71) the slide starts at (599, 344).
void slideTo(Node* node, Point rest, Point from) {
    if (!node) return;
    node->stopActionByTag(kSlideActionTag);
    node->setPosition(rest + from);
    node->runAction(act::moveTo(kSlideTime, rest), kSlideActionTag);
}

// Works for the vector of main buttons and the array of the sub-menu alike. Null entries are
// expected, because some buttons are created on demand.
template <class Buttons>
void setTakingTouches(const Buttons& buttons, bool taking) {
    for (ZamSpriteTouch* button : buttons) {
        if (!button) continue;
        taking ? ZamUtility::addTargetedDelegateSafely(button, kTouchPriority, true)
               : touchDispatcher().removeDelegate(button);
    }
}

// An event without pictures of its own falls back to the cats.
const char* catEventName() {
    switch (CatEventDataManager::getInstance()->get_iEventNumber()) {
        case cat_event::kChristmas: return "christ";
        case cat_event::kMonkeys: return "monkey";
        default: return "cat";
    }
}

// During the Christmas event with the buff active this ends in "btn_main_christbuff.png".
std::string catEventImage(bool buffActive) {
    return format("UI_Resources/Image_Cat/btn_main_%s%s.png", catEventName(), buffActive ? "buff" : "");
}

}  // namespace

// Loading creates the script's controls and joins some of them together. They reach the scene
// later, through initTopMenuIcons(), initIcons() and addIconsToScene().
UIMain::UIMain(GameScene* scene) : m_scene(scene) { load("UI_Resources/Xml/main_ui.xml"); }

UIMain::~UIMain() = default;

GameSceneUI& UIMain::hud() const { return *m_scene->getGameUI(); }

// ---- Set-up

void UIMain::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    // The controls are created without a parent here, so the order in the script does not decide
    // how they are layered.
    for (const ScriptButton& button : kScriptButtons) {
        if (id == button.id) m_controls.*button.control = scriptButton(id, button.handler);
    }
    // The two tables differ in length and thus in type; viewing them as spans lets one loop search
    // both.
    for (const std::span<const ScriptPicture> pictures : {std::span<const ScriptPicture>(kTopPictures), {kMarks}}) {
        for (const ScriptPicture& picture : pictures) {
            if (id == picture.id) m_controls.*picture.control = uiutil::SpriteZamWithResource(resource);
        }
    }
    // The case labels are hashes computed at compile time, so two labels with the same hash would
    // not compile. These four controls get no handler.
    switch (hashStr(id)) {
        case hashStr("gauge_bg_exp"): m_controls.gauge_bg_exp = createSpriteButtonNotAddChild(id); break;
        case hashStr("work_exp_bg"): m_controls.work_exp_bg = createSpriteButtonNotAddChild(id); break;
        case hashStr("gauge_bg_hppt"): m_controls.gauge_bg_hppt = createSpriteButtonNotAddChild(id); break;
        case hashStr("gauge_hppt"): m_controls.gauge_hppt = createSpriteButtonNotAddChild(id); break;
        default: break;
    }
}

// The anchor moves to the centre, which is why slideIn() adds the anchor's offset to the script
// position when it works out where a button rests.
cUIButton* UIMain::scriptButton(const std::string& id, Handler handler) {
    cUIButton* button = createSpriteButtonActionNotAddChild(id);
    ZamUtility::setCenterAnchorPoint(button);
    button->setCallback(this, std::move(handler));
    return button;
}

// The button comes back without a parent. The caller adds it and may still change its anchor.
cUIButton* UIMain::newButton(const std::string& name, const std::string& image, Point position, Handler handler) {
    cUIButton* button = cUIButtonAction::createButton(image);
    button->setName(name);
    button->setPosition(position);
    button->setCallback(this, std::move(handler));
    return button;
}

bool UIMain::load(const std::string& script) {
    // The members used below are filled while the base class loads the script, so a failed load
    // ends here.
    if (!UIBase::load(script)) return false;
    Controls& menu = m_controls;
    attachInPlace(menu.top_back, menu.gauge_bg_exp);
    attachInPlace(menu.top_back, menu.gauge_exp);
    // Done after attachInPlace(), which has to work with the position that the script gave.
    ZamUtility::setCenterAnchorPoint(menu.gauge_bg_exp);
    attach(menu.work_back, menu.work_exp_bg, {73, 9}, hud::kButtonZ);
    attach(menu.work_back, menu.work_exp, {75, 10.5}, hud::kButtonZ);
    attach(menu.btn_friend, menu.alarm_friend, {-62, 35});
    attach(menu.btn_friend, menu.alarm_bbs, {40, 40});
    refreshFriendMarks();

    // The resting places are noted before arrangeTopCorner() moves anything. It computes from
    // these values, so repeated calls do not add up.
    if (menu.btn_baby) m_babyButtonHome = menu.btn_baby->getPosition();
    if (menu.work_back) m_workPanelHome = menu.work_back->getPosition();
    arrangeTopCorner(Place::Home);

    if (Sprite* mark = menu.new_quest_icon) {
        // Makes the position relative to the travel button, on which newStryQstIconVisible() later
        // hangs the mark.
        mark->setPosition(mark->getPosition() - getPositionControl("btn_office"));
        // One round lasts 2.5 s: half a second to appear, one second in full, half a second to
        // vanish and half a second unseen.
        mark->runAction(act::forever(
            act::sequence({act::fadeIn(0.5f), act::fadeTo(1.0f, kOpaque), act::fadeOut(0.5f), act::fadeTo(0.5f, 0)})));
    }
    return true;
}

// The baby button and the work panel share a corner; the one that does not belong to the place waits above the screen.
void UIMain::arrangeTopCorner(Place place) {
    // At home the work panel waits 70 higher; at the salon the baby button does.
    const bool home = place == Place::Home;
    if (m_controls.btn_baby) m_controls.btn_baby->setPosition(m_babyButtonHome + (home ? Point{} : kOutOfView));
    if (m_controls.work_back) m_controls.work_back->setPosition(m_workPanelHome + (home ? kOutOfView : Point{}));
}

// Must run before the offers, the cat event button or the cat search icon are created, since those
// are added to topLayer.
void UIMain::initTopMenuIcons() {
    m_controls.topLayer = makeRef<Layer>();
    m_scene->addChild(m_controls.topLayer, hud::kButtonZ);
    // The pictures share one z order, so the order of the table decides which lies in front.
    for (const ScriptPicture& picture : kTopPictures)
        m_controls.topLayer->addChild(m_controls.*picture.control, hud::kButtonZ);
}

void UIMain::initIcons() {
    buildSubMenu();
    buildExpTooltip();
    // The gift box button already exists from the script; this gives it the picture that fits the
    // waiting gifts.
    SetGiftBoxUI();
    m_controls.mysteryBox = newButton("btn_mystery", "CH_UI_Resources/Image_Main_icon/mboxion_1-hd.png", {567, 117.5},
                                      &UIMain::onBtnMysteryBox);
    m_controls.mysteryBox->setAnchorPoint(kAnchorBottomLeft);
}

// The bar goes into the scene at once, while the buttons wait for addIconsToScene().
void UIMain::buildSubMenu() {
    m_subMenuBar = addImage(m_scene, hud::image("bk_main_btn"), kBarClosed, kAnchorCenter, kBarZ);
    for (std::size_t index = 0; index < kSubMenu.size(); ++index) {
        const SubMenuButton& entry = kSubMenu[index];
        m_subMenu[index] = newButton(entry.name, hud::image(entry.name), subButtonPosition(index), entry.handler);
        m_subMenu[index]->setAnchorPoint(kAnchorBottomLeft);
    }
}

void UIMain::buildExpTooltip() {
    constexpr Size kStripSize{70, 5};
    ZamSpriteTouch* tooltip = m_controls.expTooltip =
        ZamSpriteTouch::zamSpriteTouchWithfile(hud::image("bk_main_exp_tooltip.png"));
    tooltip->setAnchorPoint(kAnchorBottomLeft);
    tooltip->setPosition({1, 275});
    if (Sprite* icon = addImage(tooltip, "UI_Resources/Image_Common/icon_exp_s.png", {27, 18.5}, kAnchorBottomLeft,
                                hud::kButtonZ)) {
        // The tag allows the icon to be found again among the tooltip's children.
        icon->setTag(kExpIconTag);
    }

    ZamSpriteTouch* strip = m_controls.expTouchStrip = make<ZamSpriteTouch>();
    strip->setTextureRect({{}, kStripSize});
    // The strip is fully transparent: it serves to take touches and is not meant to be seen.
    strip->setOpacity(0);
    strip->setAnchorPoint(kAnchorLeft);
    strip->setPosition({0, 321});
    strip->setMinTouchSizeWH(70, -10);
}

// Needs the script to be loaded and initIcons() to have run, because the sub-menu, the mystery
// box, the tooltip and its strip come from there.
void UIMain::addIconsToScene() {
    const Controls& menu = m_controls;
    for (const ScriptButton& button : kScriptButtons) m_scene->addChild(menu.*button.control, hud::kButtonZ);
    m_scene->addChild(menu.mysteryBox, hud::kButtonZ);
    m_scene->addChild(menu.expTouchStrip, hud::kButtonZ);
    m_scene->addChild(menu.expTooltip, zorder::kIcon);
    for (ZamSpriteTouch* button : m_subMenu) m_scene->addChild(button, zorder::kIcon);
    // These depend on place, level or a tap, so they start hidden until a later call shows them.
    setAllShown({menu.btn_baby, menu.btn_upperfloor, menu.btn_downerfloor, menu.mysteryBox, menu.expTooltip}, false);
}

// ---- Showing and hiding

void UIMain::showTravelButton() {
    // The button leads to the other place: home from the salon, the salon from home. At level 4
    // the way to the salon stays hidden.
    setShown(m_controls.btn_home, !atHome());
    setShown(m_controls.btn_office, atHome() && playerLevel() != kLevelWithoutSalon);
}

void UIMain::showMysteryBox(bool visible) { setShown(m_controls.mysteryBox, visible); }

// True is a request and not a promise. Below level 7 both offers stay hidden, and the
// first-purchase offer also goes once the player is past its last step.
void UIMain::showOffers(bool visible) {
    visible = visible && playerLevel() >= unlock_level::kOffers;
    setShown(m_controls.monthlyCard, visible);
    setShown(m_controls.firstBuy, visible && player().getm_firstpayStep() <= ZamGameData::kLastFirstPayStep);
}

void UIMain::showMainUI() {
    const Controls& menu = m_controls;
    // Before the quests have arrived this is true, so a player whose tutorial state is still
    // unknown gets the full menu.
    const bool everything = !inKnownTutorial();
    setAllShown({menu.btn_friend, menu.catEvent, menu.visitor_icon, menu.btn_shopclass, menu.giftBox, menu.btn_video,
                 menu.btn_achievement, menu.btn_order, menu.btn_wings},
                everything);
    setShown(menu.work_back, everything && !atHome());
    setShown(menu.btn_baby, everything && atHome() && playerLevel() >= unlock_level::kBabies);
    setShown(menu.miniGame, true);
    // Asks inTutorial() and not inKnownTutorial(), so this button does stay hidden until the
    // quests have arrived.
    setShown(menu.btn_wall, !inTutorial());
    showTravelButton();
    // Has to follow showTravelButton(), which may just have shown the button. During the tutorial
    // it is kept for the one quest that needs it.
    if (!everything && !quests().IsOnTutorial(tutorial::kHomeTaskGreeting)) setShown(menu.btn_office, false);
    // The menu button is switched on here but not off; when the condition fails, it keeps its
    // state.
    if (everything || (atHome() && quests().IsOnTutorial(tutorial::kFurnishQuest, 1))) setShown(menu.btn_menu, true);
    refreshFriendMarks();
    quests().showNewQuestOnMapBtn();
}

void UIMain::hideMainUI() {
    const Controls& menu = m_controls;
    setAllShown({menu.btn_menu, menu.btn_friend, menu.btn_baby, menu.btn_video, menu.btn_achievement, menu.btn_order,
                 menu.btn_wings, menu.work_back, menu.catEvent, menu.visitor_icon, menu.btn_home, menu.btn_wall,
                 menu.btn_shopclass, menu.giftBox, menu.miniGame},
                false);
    // The tutorial quest that sends the player to the salon needs this button, so it survives
    // hiding the rest.
    if (!inKnownTutorial() || !quests().IsOnTutorial(tutorial::kHomeTaskGreeting)) setShown(menu.btn_office, false);
}

// The open sub-menu and the offers, quest displays and search icon exclude each other. On closing,
// the mystery box and the offers still have to pass their level checks.
void UIMain::showSubMenu(bool open) {
    setShown(m_subMenuBar, open);
    for (ZamSpriteTouch* button : m_subMenu) setShown(button, open);
    showMysteryBox(!open && playerLevel() >= unlock_level::kOffers);
    showOffers(!open);
    setShown(m_controls.catSearch, !open);
    hud().setVisibleAlarmPopupRecentVisitor(!open);
    quests().MenuQuestVisible(!open);
    hud().SetQuestArrow(!open);
}

void UIMain::showSubUI() {
    showSubUIAction();
    hideMainUI();
    showSubMenu(true);
}

// Puts the bar and the menu back at once, without an animation, so it also works when the opening
// is still under way.
void UIMain::hideSubUI() {
    const Controls& menu = m_controls;
    if (m_subMenuBar) {
        // A rise that is still running would carry the bar back up to kBarOpen after the position
        // is set.
        m_subMenuBar->stopAllActions();
        m_subMenuBar->setPosition(kBarClosed);
    }
    setAllShown({menu.btn_menu, menu.btn_friend, menu.miniGame, menu.btn_video, menu.btn_achievement, menu.btn_order,
                 menu.btn_wings, menu.btn_wall, menu.visitor_icon},
                true);
    showTravelButton();
    setShown(menu.btn_baby, atHome() && playerLevel() >= unlock_level::kBabies);
    setShown(menu.catEvent, atHome());
    setShown(menu.work_back, !atHome() && !quests().IsOnTutorial());
    setShown(menu.btn_shopclass, false);

    m_scene->unschedule(&GameScene::TimerTickUI);
    // Must be asked before the next line clears the flag that it reads.
    if (hud().isSubMenuOpen()) hud().setMenuPressed(false);
    hud().setSubMenuOpen(false);
    hud().setDecoSubMenuOpen(false);
    hud().showMainUI();
    showSubMenu(false);
    logText("14-OUT SetArrowPosition");
    logText("HideLimitBalloon()");
    newGuestIconChk();
}

// The jump has no displacement, so a button ends where it began. The positive height makes it hop
// up on the way in, the negative one makes it dip on the way out.
void UIMain::jumpSubMenu(bool in) {
    for (std::size_t index = 0; index < kSubMenu.size(); ++index) {
        ZamSpriteTouch* button = m_subMenu[index];
        // An interrupted jump would leave the button off its place, and the next jump would then
        // start from there.
        button->stopAllActions();
        button->setPosition(subButtonPosition(index));
        button->runAction(in ? act::jumpBy(kSubMenu[index].jumpInTime, {}, kJumpInHeight, 1)
                             : act::jumpBy(kSubMenu[index].jumpOutTime, {}, kJumpOutHeight, 1));
    }
}

void UIMain::showSubUIAction() {
    if (m_subMenuBar) m_subMenuBar->runAction(act::moveTo(kBarRiseTime, kBarOpen));
    jumpSubMenu(true);
}

void UIMain::hideSubUIAction() {
    jumpSubMenu(false);
    hideSubUI();
}

// The argument is not used; m_hasPlayInfo decides whether there is something to show.
void UIMain::showPlayInfo(int) { hud().setPlayInfoShown(m_hasPlayInfo); }

void UIMain::hidePlayInfo() { hud().setPlayInfoShown(false); }

void UIMain::slideIn() {
    const Controls& menu = m_controls;
    // Sets the corner for the current place first. The baby button is not among those that slide
    // below.
    arrangeTopCorner(player().m_place);
    slideTo(menu.topLayer, {}, kSlideDistance);
    // On a visit just the top layer slides in.
    if (m_scene->isVisiting()) return;
    for (cUIButton* button :
         {menu.btn_menu, menu.btn_video, menu.btn_achievement, menu.btn_order, menu.btn_wings, menu.btn_friend,
          menu.btn_home, menu.btn_office, menu.btn_wall, menu.giftBox, menu.btn_shopclass, menu.visitor_icon}) {
        // The name leads back to the script position. The anchor's offset is added because
        // scriptButton() centred the anchor, and the negative distance lets the buttons rise from
        // below.
        if (button)
            slideTo(button, getPositionControl(button->getName()) + button->getAnchorInPoints(), -kSlideDistance);
    }
    slideTo(menu.firstBuy, kFirstBuyRest, kOfferDrop);
    slideTo(menu.monthlyCard, kMonthlyCardRest, kOfferDrop);
}

// ---- Touch

std::vector<ZamSpriteTouch*> UIMain::mainButtons() const {
    // The first four are created on demand and may be null, so users of this list must check its
    // entries.
    std::vector<ZamSpriteTouch*> buttons{m_controls.catEvent, m_controls.firstBuy, m_controls.monthlyCard,
                                         m_controls.miniGame};
    for (const ScriptButton& button : kScriptButtons) buttons.push_back(m_controls.*button.control);
    return buttons;
}

// The list is put together anew at each call, because place, friend list and sub-menu change which
// buttons count. Buttons of the closed sub-menu are left out.
std::vector<ZamSpriteTouch*> UIMain::buttonsToPoll() const {
    std::vector<ZamSpriteTouch*> buttons = mainButtons();
    buttons.push_back(m_controls.gauge_bg_exp);
    // The mystery box does not react while the friend list is shown.
    if (!hud().isFriendListShown()) buttons.push_back(m_controls.mysteryBox);
    if (!atHome()) buttons.push_back(m_controls.work_exp_bg);
    if (m_controls.catSearch) buttons.push_back(m_controls.catSearch->helpButton());
    if (m_controls.catSearch) buttons.push_back(m_controls.catSearch->bubbleButton());
    if (hud().isSubMenuOpen()) buttons.insert(buttons.end(), m_subMenu.begin(), m_subMenu.end());
    return buttons;
}

// Adding and removing go through the same list. A button that is still null at the time of the
// call is passed over.
void UIMain::addMainMenuTouchDelegate() { setTakingTouches(mainButtons(), true); }
void UIMain::removeMainMenuTouchDelegate() { setTakingTouches(mainButtons(), false); }
// The sub-menu's buttons are handled apart from the main ones, so either group can take touches
// without the other.
void UIMain::addTargetTouchDelegate() { setTakingTouches(m_subMenu, true); }
void UIMain::removeTargetTouchDelegate() { setTakingTouches(m_subMenu, false); }

// ---- Buttons and marks that come and go

void UIMain::addUnderWorkPanel(Node* button) { m_controls.topLayer->addChild(button, hud::kButtonZ - 1); }

void UIMain::createBtnMonthlyCash() {
    // A second call leaves the existing button and its label as they are.
    if (m_controls.monthlyCard) return;
    m_controls.monthlyCard = newButton("btn_monthly", "UI_Resources/Image_CashGold/icon_bonus1.png",
                                       kMonthlyCardPosition, &UIMain::onBtnMonthlyCash);
    Sprite* bubble = addImage(m_controls.monthlyCard, "UI_Resources/Image_CashGold/icon_bonus1_bubble1", {12.5, 50},
                              kAnchorBottomLeft);
    m_controls.monthlyCardLabel = addLabel(bubble, "", {9, {83, 21, 98}, kAnchorBottom}, {26, 6.5});
    addUnderWorkPanel(m_controls.monthlyCard);
    // Applies the level check at once; a new button would otherwise show below level 7.
    showOffers(true);

    // With no days left the card is for sale, whatever the received flag says. With 12 left, the
    // flag chooses between a waiting and a taken reward.
    if (player().getm_iMonthlyRemain() <= 0) {
        setMonthlyCardState(MonthlyCardState::ForSale);
    } else {
        setMonthlyCardState(player().getm_bMonthlyCashReceived() ? MonthlyCardState::RewardTaken
                                                                 : MonthlyCardState::RewardWaiting);
    }
}

void UIMain::setMonthlyCardState(MonthlyCardState state) {
    // The order must match the values of MonthlyCardState, which serve as the index.
    constexpr std::array kTexts{"立即購買", "領取獎勵", "本日獎勵已領取"};
    constexpr float kSqueezed = 0.7f;
    Label* label = m_controls.monthlyCardLabel;
    if (!label) return;
    label->setString(kTexts.at(static_cast<std::size_t>(state)));
    // The longest text is squeezed to 70 percent of its width. The label is reused, so the other
    // states must set the scale back to 1.
    label->setScaleX(state == MonthlyCardState::RewardTaken ? kSqueezed : 1);
}

void UIMain::createBtnFirstBuy() {
    // A full sheet of 6 by 5 has 30 frames, which at 0.1 s make a loop of 3 s.
    constexpr int kColumns = 6, kRows = 5;
    constexpr float kFrameTime = 0.1f;
    if (m_controls.firstBuy) return;
    m_controls.firstBuy = newButton("btn_firstbuy", "UI_Resources/Image_CashGold/back_buyfirst.png", kFirstBuyPosition,
                                    &UIMain::onBtnFirstBuy);
    const auto frames =
        SpriteFrame::grid(ZamUtility::initTexture("UI_Resources/Image_CashGold/icon_buyfirst.png"), kColumns, kRows);
    // Without frames there is no first one to build the sprite from; the button then stays without
    // its moving present.
    if (!frames.empty()) {
        auto* present = make<Sprite>(frames.front());
        present->runAction(act::forever(act::animate(frames, kFrameTime)));
        attach(m_controls.firstBuy, present, {13, 27}, zorder::kLabel);
    }
    addUnderWorkPanel(m_controls.firstBuy);
    showOffers(true);
}

void UIMain::removeBtnFirstBuy() { discard(m_controls.firstBuy); }

void UIMain::createBtnCatEvent() {
    if (m_controls.catEvent) return;
    // Starts with the picture for no buff; setCatEventPicture() exchanges it later and does
    // nothing while there is no button.
    m_controls.catEvent = newButton("btn_cat_event", catEventImage(false), {598.5, 215}, &UIMain::onBtnCatEvent);
    addUnderWorkPanel(m_controls.catEvent);
}

void UIMain::setCatEventPicture(bool buffActive) {
    if (m_controls.catEvent) m_controls.catEvent->setBtnSprite(catEventImage(buffActive));
}

void UIMain::SetGiftBoxUI() {
    // Picture 2 stands for waiting gifts, picture 1 for none.
    const int picture = GiftBoxManager::getInstance()->m_waitingCount > 0 ? 2 : 1;
    if (m_controls.giftBox) m_controls.giftBox->setBtnSprite(hud::image(format("btn_pbox%d", picture)));
}

void UIMain::createBtnMiniGame() {
    constexpr float kBlinkStep = 0.4f;
    // A call while the button exists takes it away, so two calls in a row leave none.
    if (m_controls.miniGame) {
        removeBtnMiniGame();
        return;
    }
    cUIButton* button = m_controls.miniGame =
        newButton("btn_minigame", hud::image(atHome() ? "icon_game1.png" : "icon_game2.png"), {522.5, 179},
                  &UIMain::onBtnMiniGame);
    button->setAnchorPoint(kAnchorBottomLeft);
    const Action pause = act::delay(kBlinkStep);
    // One blink takes four steps of 0.4 s. Two blinks and the last fade-in make 3.6 s, after which
    // the button stays visible.
    const Action blink = act::sequence({act::fadeIn(kBlinkStep), pause, act::fadeOut(kBlinkStep), pause});
    button->runAction(act::sequence({blink, blink, act::fadeIn(kBlinkStep)}));
    m_scene->addChild(button);
}

void UIMain::removeBtnMiniGame() { discard(m_controls.miniGame); }

void UIMain::addIconCatSearchToScene(tStateIconCatSearch state, const CatSearchData& search) {
    // The copy is made before the old data is released, so `search` may refer to the data already
    // held. After this line the held copy is the one to read, as the icon's creation does.
    m_catSearch = std::make_unique<CatSearchData>(search);
    m_catSearchState = state;
    // Takes away the icon of an earlier call; the noted state and data remain.
    removeIconCatSearchToScene();
    IconCatSearch* icon = m_controls.catSearch = makeRef<IconCatSearch>(state, m_catSearch->ownerMemberNo);
    icon->initDPBox({318.5, 300});
    if (icon->bubbleButton()) icon->bubbleButton()->setCallback(this, &UIMain::onBtnCatSearch);
    m_controls.topLayer->addChild(icon, zorder::kIcon);
}

void UIMain::removeIconCatSearchToScene() { discard(m_controls.catSearch); }

// Can show the button but not hide it; below level 8 nothing happens.
void UIMain::addIconBabynoteToScene() {
    if (playerLevel() >= unlock_level::kBabies) setShown(m_controls.btn_baby, true);
}

void UIMain::createTouchpoint() {
    constexpr float kNearCorner = 0.9f;
    // The menu button carries the mark too, because the inventory button is out of sight while the
    // sub-menu is closed.
    for (Node* button : std::initializer_list<Node*>{m_controls.btn_menu, m_subMenu[kInventoryButton]}) {
        // The tag shows that the mark is already there, so repeated calls do not pile up marks.
        if (!button || button->childByTag(kNoticeMarkTag)) continue;
        // The mark's centre sits at nine tenths of both sides: on a button of 50 by 60 at (45,
        // 54).
        const Size corner = button->getContentSize() * kNearCorner;
        Sprite* mark = addImage(button, "CH_UI_Resources/Image_Option/icon.png", {corner.width, corner.height},
                                kAnchorCenter, hud::kButtonZ);
        if (mark) mark->setTag(kNoticeMarkTag);
    }
}

void UIMain::removeTouchpoint() {
    for (Node* button : std::initializer_list<Node*>{m_controls.btn_menu, m_subMenu[kInventoryButton]}) {
        if (button) button->removeChildByTag(kNoticeMarkTag);
    }
}

void UIMain::newStryQstIconVisible(bool visible) {
    Sprite* mark = m_controls.new_quest_icon;
    // The mark belongs on the travel button that shows in the current place, so it has to move
    // when the place changes.
    Node* target = atHome() ? m_controls.btn_office : m_controls.btn_home;
    if (!mark) return;
    mark->setVisible(visible);
    if (mark->getParent() == target) return;
    // Passing false keeps the mark's actions, so the pulse started in load() goes on under the new
    // parent.
    mark->removeFromParent(false);
    if (target) target->addChild(mark);
}

void UIMain::newGuestIconChk() {
    setShown(m_controls.alarm_bbs, QmSocialUserData::sharedQmSocialUserData()->getNewGuestBook());
}

// Friend requests and new guest book entries have separate marks on the friend button; this
// updates both.
void UIMain::refreshFriendMarks() {
    setShown(m_controls.alarm_friend, !cFriendManager::GetInstance()->requests().empty());
    newGuestIconChk();
}
