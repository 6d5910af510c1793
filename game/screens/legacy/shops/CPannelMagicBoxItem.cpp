/*
 * Builds a panel listing what one mystery box may hold, with two buttons that open it. Table rows
 * are filtered by box and by steps of the player's level, then become list items that draw their
 * pictures only when the list asks for them. A tap on either button stores a purchase method and
 * starts the animation, whose last action calls that method to send the request. The opener calls
 * initWithScene, sets the box list state, and then calls ShowMagicBoxItem, since both row pictures
 * and button polling depend on that state. Closing stops the animation before the sprites go, so a
 * purchase still waiting on it is not sent.
 */
#include "game/screens/legacy/shops/CPannelMagicBoxItem.h"

#include "game/core/cZamPlistManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/ZamSendData.h"
#include "game/scene/GameScene.h"
#include "game/screens/legacy/HandBuilt.h"
#include "game/screens/legacy/shops/CPannelMagicBox.h"
#include "game/ui/cUIButton.h"
#include "game/ui/cUICustomScroll.h"

using State = GAME_POPUP_STATE;

namespace {

const std::string kPhone = "Image_UI/phone/";
const std::string kOwn = "Image_UI_mbox/";
const std::string kPopularity = "UI_Resources/Image_UI_Popularity/";
constexpr int kPartZ = 415;
// One above kPartZ, so the hint button and its balloon are drawn over the other parts of the row.
constexpr int kHintZ = 416;

constexpr TextStyle kTabText{13, {255, 63, 129}};
constexpr float kTabTextWidth = 80;
constexpr TextStyle kLineText{11, {191, 76, 101}};
constexpr TextStyle kKeyText{11, kWhite, kAnchorCenter, {120, 20}, Align::Right};
constexpr TextStyle kGemText{11, kWhite, kAnchorCenter, {80, 20}, Align::Right};
constexpr TextStyle kBackText{11, kWhite};
constexpr TextStyle kBoxNameText{9, kWhite};
// Anchored at the left edge, so addOpenButton can place the text directly after the currency icon
// however long the price is.
constexpr TextStyle kPriceText{13, kWhite, {0, 0.5f}};
constexpr TextStyle kPromiseText{9, {255, 245, 135}};
constexpr TextStyle kItemNameText{9, kWhite};
constexpr TextStyle kRewardText{9, color::kPlum, kAnchorLeft};
constexpr TextStyle kHintText{9, {183, 76, 101}, kAnchorCenter, {100, 52}, Align::Center};

constexpr Point kLine{240, 269}, kTab{48, 300}, kMoneyBar{285, 291}, kKeyIcon{285, 285}, kGemIcon{374, 294};
constexpr Point kArrow{243, 128}, kClose{462, 302}, kBack{428, 269};
constexpr Point kKeyLabel{305, 303}, kGemLabel{394, 302};
constexpr Point kOpenBack{367, 127}, kBoxName{366, 239};
constexpr Point kKeyButton{321, 37}, kGemButton{414, 37};
constexpr Point kButtonIcon{15, 30};
constexpr float kPromiseY = 13;
constexpr float kBesideIcon = 7;
constexpr Point kAnimationAt{366, 116};

// The width holds two columns of kRowStep: 2 * 114 = 228 of 230.
constexpr Size kListSize{230, 252};
constexpr int kListView = 1;
constexpr int kListRows = 2;
constexpr float kRowStep = 114, kRowMargin = 3;
constexpr float kRowY[kListRows] = {135, 18};

// Indexed by kind - 1, so the order must follow the Kind enum: licence, furniture, uniform.
constexpr const char* kPromises[] = {"ライセンス100％支給", "家具100％支給", "スタッフユニフォーム100％支給"};
constexpr int kKeysShown = 3;

// Rows
constexpr int kFurnitureBox = 2;
constexpr int kGoldItem = 5, kExpItem = 6, kMaterialItem = 3, kFurnitureItem = 1;
constexpr int kActionPoints = 0, kHangers = 7;
constexpr int kMannequins[] = {2000, 2001};
constexpr Point kItemName{58, 105}, kShiftedName{50, 105}, kItemPicture{6, 16}, kRowIcon{7, 10};
// kPointsText is an offset from kPointsIcon, not a place in the box; the number lands at (62, 19).
constexpr Point kPointsIcon{45, 14}, kPointsText{17, 5}, kMark{58, 2};
constexpr Point kLvOn{90, 94}, kLvTalk{10, 49}, kHintInBalloon{0, -1};
constexpr float kFurnitureScale = 1.2f;

int valueOf(const PlistRow& row, const char* key) { return ZamUtility::valueForKeyInt(key, row); }

// Names passed here carry no file extension, while the button images are given with ".png".
Sprite* addPart(Node* parent, const std::string& file, Point position, Point anchor = kAnchorCenter, int z = kPartZ) {
    return addImage(parent, file, position, anchor, z);
}

}  // namespace

// ---- The steps of the level

int CPannelMagicBoxItem::stepA(int level) {
    constexpr int kDecade = 10, kOwnLevelFrom = 60;
    // Integer division rounds down to the decade: 7 gives 1, 37 gives 30, 59 gives 50. From 60 on,
    // a level is its own step, so 64 gives 64.
    if (level < kDecade) return 1;
    return level < kOwnLevelFrom ? level / kDecade * kDecade : level;
}

int CPannelMagicBoxItem::stepB(int level) {
    constexpr int kStep = 5, kOwnLevelFrom = 60;
    // The same scheme in fives: 4 gives 1, 37 gives 35, 59 gives 55, and 60 or more is returned
    // unchanged.
    if (level < kStep) return 1;
    return level < kOwnLevelFrom ? level / kStep * kStep : level;
}

int CPannelMagicBoxItem::stepLicence(int level) {
    constexpr int kDecade = 10, kHighest = 50, kOwnLevelFrom = 61;
    // The cap holds level 60 down to 50, and a level counts as itself only from 61: 37 gives 30,
    // 60 gives 50, 61 gives 61.
    if (level < kDecade) return 1;
    return level < kOwnLevelFrom ? std::min(level / kDecade * kDecade, kHighest) : level;
}

PlistTable CPannelMagicBoxItem::MagicBoxItemList(const PlistTable& contents, int boxId, int level) {
    constexpr int kPlainKinds[] = {0, 7};
    PlistTable chosen;
    for (const PlistRow& row : contents) {
        if (valueOf(row, "BoxID") != boxId) continue;
        const int itemLevel = valueOf(row, "ItemLevel");
        const bool plain = std::ranges::find(kPlainKinds, valueOf(row, "Type1")) != std::end(kPlainKinds);
        // The level must equal a step exactly; there is no fallback to a lower row. At level 37 a
        // row of Type1 0 or 7 is kept for ItemLevel 35 or 30, and a row of another type only for
        // 30.
        if ((plain && itemLevel == stepB(level)) || itemLevel == stepA(level)) chosen.push_back(row);
    }
    return chosen;
}

// ---- A row

void CPannelMagicBoxItemDP::initBox(Node*, Point position, int index) {
    m_index = index;
    setPosition(position);
}

int CPannelMagicBoxItemDP::getBoxId() const { return valueOf(m_record, "BoxNum"); }

void CPannelMagicBoxItemDP::loadSprite() {
    // setDPList asks the same rows to load again and again; this check keeps a row from being
    // drawn twice.
    if (!beginLoading()) return;
    generateSprite();
}

void CPannelMagicBoxItemDP::removeSprites() {
    // The hint timer must stop before the sprites it switches are removed.
    unschedule(&CPannelMagicBoxItemDP::hideHint);
    cUIScrollitem::removeSprites();
}

std::string CPannelMagicBoxItemDP::hintText(const PlistRow& record) {
    if (valueOf(record, "BoxType") != kFurnitureBox || valueOf(record, "ItemType") != kFurnitureItem) return {};
    const int reward = valueOf(record, "Reward1");
    // generateSpriteFur tests the same two Type2 values before it calls addHint, so a new kind of
    // hint needs a case in both places. With Type2 0 and Reward1 5, the second line starts with 5.
    switch (valueOf(record, "Type2")) {
        case kActionPoints: return format("%s \n%d %s", "アクションポイント(AP)が", reward, "アップします！");
        case kHangers: return format("%s \n %d %s", "ハンガー容量が", reward, "アップします！");
        default: return {};
    }
}

void CPannelMagicBoxItemDP::generateSprite() {
    if (valueOf(m_record, "BoxType") != kFurnitureBox) return;
    Sprite* box = addImage(this, kOwn + "box_f", {}, kAnchorBottomLeft);
    m_box = box;
    if (!box) return;
    generateSpriteFur(box);
    // Mark is used directly as the index; the empty first entry only fills the place of 0, which
    // draws nothing.
    constexpr const char* kMarks[] = {"", "rare", "unique"};
    const int mark = valueOf(m_record, "Mark");
    if (mark == 1 || mark == 2) addPart(box, kOwn + kMarks[mark], kMark, kAnchorBottom);
}

void CPannelMagicBoxItemDP::generateSpriteFur(Sprite* box) {
    m_name = addLabel(box, ZamUtility::valueForKey("ItemName", m_record), kItemNameText, kItemName, kPartZ);
    const int itemType = valueOf(m_record, "ItemType");
    const int type1 = valueOf(m_record, "Type1");
    // These three item types share one fixed picture each; the others get an icon chosen by their
    // Type1.
    if (itemType == kGoldItem || itemType == kExpItem || itemType == kMaterialItem) {
        const char* picture = itemType == kGoldItem  ? "image_gold"
                              : itemType == kExpItem ? "image_xp"
                                                     : "image_meterial";
        addPart(box, kOwn + picture, kItemPicture, kAnchorBottomLeft);
    } else if (ZamUtility::getGamePopupState() == State::MysteryBoxList) {
        // Reached only while the box list state is set. Rows load already inside ShowMagicBoxItem,
        // so if the opener sets the state later, the first rows are drawn without this picture.
        // Type1 2000 gives "MannequinIcon2000.png", and 1534 gives "FurnitureIcon1534.png".
        const bool mannequin = std::ranges::find(kMannequins, type1) != std::end(kMannequins);
        m_pictureFile = format(mannequin ? "MannequinIcon%d.png" : "FurnitureIcon%d.png", type1);
        auto* picture = make<DownloadedIcon>("/Icon_Resources/Icon_Furniture", m_pictureFile,
                                             box->getContentSize().center(), kFurnitureScale);
        box->addChild(picture, kPartZ);
    }
    // For the other item types Type2 and Reward1 are not read, so they show neither a reward icon
    // nor a hint.
    if (itemType != kFurnitureItem) return;

    const int type2 = valueOf(m_record, "Type2");
    const int reward = valueOf(m_record, "Reward1");
    if (type2 == kActionPoints || type2 == kHangers) {
        addPart(box, kPhone + (type2 == kActionPoints ? "icon_ap" : "icon_hanger"), kRowIcon, kAnchorBottomLeft);
        // The name moves 8 points left, from x 58 to 50, because the hint button takes the upper
        // right corner.
        if (Label* name = m_name.get()) name->setPosition(kShiftedName);
        addHint(box, hintText(m_record));
    } else if (reward > 0) {
        addPart(box, kOwn + "icon_popularity", kRowIcon, kAnchorBottomLeft);
        addPart(box, kPopularity + "decopop_icon_mini", kPointsIcon);
        addLabel(box, format("%d", reward), kRewardText, kPointsIcon + kPointsText, kPartZ);
    }
}

void CPannelMagicBoxItemDP::addHint(Sprite* box, const std::string& text) {
    m_lvDown = addPart(box, kOwn + "lv_down", kLvOn, kAnchorCenter, kHintZ);
    m_lvOn = addPart(box, kOwn + "lv_on", kLvOn, kAnchorCenter, kHintZ);
    Sprite* talk = addPart(box, kOwn + "lv_talk", kLvTalk, kAnchorBottomLeft, kHintZ);
    m_lvTalk = talk;
    if (talk) addLabel(talk, text, kHintText, talk->getContentSize().center() + kHintInBalloon);
    // The row starts with only lv_on visible. touchBeganWithLocation and hideHint swap it with the
    // other two, so lv_on is hidden exactly while the balloon is open.
    setShown(m_lvDown, false);
    setShown(m_lvTalk, false);
}

// A touch on the hint's button shows the hint for a moment.
bool CPannelMagicBoxItemDP::touchBeganWithLocation(Point point) {
    Sprite* on = m_lvOn.get();
    // A row without a hint has no m_lvOn, and a hidden one means the balloon is already open; in
    // both cases the touch is not taken and the timer is not restarted.
    if (!on || !on->isVisible() || !ZamUtility::PtInRectToSpace(on, point)) return false;
    setShown(on, false);
    setShown(m_lvDown, true);
    setShown(m_lvTalk, true);
    schedule(&CPannelMagicBoxItemDP::hideHint, kHintSeconds);
    return true;
}

void CPannelMagicBoxItemDP::hideHint(float) {
    // A scheduled method repeats at its interval, so it removes itself to run once per touch.
    unschedule(&CPannelMagicBoxItemDP::hideHint);
    setShown(m_lvOn, true);
    setShown(m_lvDown, false);
    setShown(m_lvTalk, false);
}

// ---- The panel

void CPannelMagicBoxItem::initWithScene(GameScene* scene, int kind) {
    // Must run before ShowMagicBoxItem: the kind selects the promise on the gem button, and
    // closing needs the scene to set the state.
    m_scene = scene;
    m_windowSize = kWindowSize;
    m_kind = kind;
}

void CPannelMagicBoxItem::ShowMagicBoxItem(const PlistRow& record) {
    setPosition(hand_built::kOrigin);
    hand_built::addShade(this);
    if (Node* layer = ZamUtility::getGameLayer()) layer->addChild(this, zorder::kPanel, tagOf(State::MysteryBoxList));
    m_record = record;
    m_contentTable = cZamPlistManager::GetInstance()->table(Table::MagicBoxItem);
    // Without the table the contents stay empty, and the panel opens with an empty list. The
    // player's level is read once here, so a later level change does not alter an open panel.
    if (m_contentTable) {
        m_contents =
            MagicBoxItemList(*m_contentTable, valueOf(record, "BoxID"), ZamGameData::sharedData()->getM_level());
    }
    // The base comes first because the buttons and the animation are its children; polling starts
    // last, when the buttons exist.
    GenerateSpriteUI();
    GenerateSpriteOpenUI();
    GenerateSpritesScroll();
    GenerateSpriteAnimation();
    startPolling();
}

void CPannelMagicBoxItem::onEnter() {
    ZamBaseLayer::onEnter();
    ZamUtility::addTargetedDelegateSafely(this, touch_priority::kPanel, true);
}

void CPannelMagicBoxItem::onExit() {
    touchDispatcher().removeDelegate(this);
    ZamBaseLayer::onExit();
}

void CPannelMagicBoxItem::GenerateSpriteUI() {
    Sprite* base = addImage(this, kPhone + "main_back", kOldScreenCentre);
    m_base = base;
    if (!base) return;
    addPart(base, kPhone + "main_line", kLine);
    addLabel(base, "Boxを開けてみよう！とっておきアイテムが続々！", kLineText, kLine, kPartZ);
    if (Sprite* tab = addPart(base, kPhone + "tab_on", kTab))
        shrinkToWidth(addLabel(tab, "ミステリーショップ", kTabText, tab->getContentSize().center()), kTabTextWidth);
    addPart(base, kPhone + "back_gold", kMoneyBar, kAnchorBottomLeft);
    addPart(base, kOwn + "keycounting", kKeyIcon, kAnchorBottomLeft);
    addPart(base, kPhone + "cash", kGemIcon, kAnchorBottomLeft);
    addPart(base, kOwn + "arrow", kArrow);
    m_close = hand_built::addButton<cUIButton>(nullptr, kPhone + "btn_x.png", kClose, {this, [this] { onBtnX(); }});
    base->addChild(m_close, kPartZ);
    m_back = hand_built::addButton<cUIButton>(nullptr, kOwn + "btn_theme.png", kBack, {this, [this] { onBtnBack(); }},
                                              "戻る", kBackText);
    base->addChild(m_back, kPartZ);
    const ZamGameData& player = *ZamGameData::sharedData();
    // The key and gem counts are read once, as the panel is built, and the labels are not kept for
    // updating. The count is 64-bit, hence %qi; two keys read "2 / 3".
    addLabel(base, format("%qi / %d", player.m_goldKey, kKeysShown), kKeyText, kKeyLabel, kPartZ);
    addLabel(base, format("%d", player.getM_cash()), kGemText, kGemLabel, kPartZ);
}

std::pair<cUIButton*, Sprite*> CPannelMagicBoxItem::addOpenButton(const std::string& image, Point position,
                                                                  void (CPannelMagicBoxItem::*handler)(Node*),
                                                                  const std::string& icon, int price,
                                                                  const std::string& caption, float captionY) {
    auto* button = hand_built::addButton<cUIButton>(nullptr, image, position, {this, handler});
    // Uses m_base unchecked, so the caller must have made sure it exists, as GenerateSpriteOpenUI
    // does.
    m_base->addChild(button, kPartZ);
    const Size size = button->getContentSize();
    Sprite* currency = addImage(button, kOwn + icon, kButtonIcon);
    // The text starts after half the icon and a gap: an icon 20 wide gives 15 + 10 + 7 = 32. On a
    // button 100 wide that leaves 100 - 32 - 4 = 64 for the price, which is shrunk to fit.
    const float right = kButtonIcon.x + (currency ? currency->getContentSize().width / 2 : 0) + kBesideIcon;
    constexpr float kButtonPadding = 4;
    shrinkToWidth(addLabel(button, format("%d%s", price, "にオープン"), kPriceText, {right, kButtonIcon.y}),
                  size.width - right - kButtonPadding);
    addLabel(button, caption, kPromiseText, {size.width / 2, captionY});
    return {button, currency};
}

void CPannelMagicBoxItem::GenerateSpriteOpenUI() {
    Sprite* base = m_base.get();
    if (!base) return;
    addPart(base, kOwn + "open_back", kOpenBack);
    addLabel(base, ZamUtility::valueForKey("BoxName", m_record), kBoxNameText, kBoxName, kPartZ);
    // The same test as in keyPayment, so the icon agrees with the payment sent. It is taken at
    // building time; KeyButtonIcon redraws the icon for a changed key count.
    const bool hasKey = ZamGameData::sharedData()->m_goldKey > 0;
    const float buttonHeight = 44;
    Sprite* keyIcon = nullptr;
    std::tie(m_keyButton, keyIcon) =
        addOpenButton(kOwn + "btn_pink.png", kKeyButton, &CPannelMagicBoxItem::onBtnKey, hasKey ? "key_s" : "cash_s",
                      valueOf(m_record, "Price1"), "アイテムランダム支給", buttonHeight / 2 - 10);
    m_keyIcon = keyIcon;
    // A kind outside 1 to 3 falls back to furniture, which keeps the index kind - 1 inside
    // kPromises.
    const int kind = m_kind >= kLicence && m_kind <= kUniform ? m_kind : kFurniture;
    m_gemButton = addOpenButton(kOwn + "btn_orange.png", kGemButton, &CPannelMagicBoxItem::onBtnCash, "cash_s",
                                valueOf(m_record, "Price2"), kPromises[kind - 1], kPromiseY)
                      .first;
}

void CPannelMagicBoxItem::KeyButtonIcon() {
    Sprite* old = m_keyIcon.get();
    if (!old || !m_keyButton) return;
    // Copied before the old icon is removed, since removal may destroy it.
    const Point at = old->getPosition();
    old->removeFromParent();
    m_keyIcon = addImage(m_keyButton, kOwn + (ZamGameData::sharedData()->m_goldKey > 0 ? "key_s" : "cash_s"), at);
}

void CPannelMagicBoxItem::GenerateSpritesScroll() {
    m_list = cUICustomScroll::addTo(this, {getPosition(), kListSize}, kListView, kListRows);
    m_list->setPosition({});
    m_list->setMoreMarks(false);  // the panel's own arrow stands at the list's right edge
    // The list calls back into setDPList, so rows further along are loaded as needed.
    m_list->loadItemFn({this, [this] { setDPList(); }});
    resetDPList();
}

void CPannelMagicBoxItem::resetDPList() {
    m_list->resizeScroll(std::ssize(m_contents));
    for (int i = 0; i < std::ssize(m_contents); ++i) {
        auto* row = make<CPannelMagicBoxItemDP>();
        // Items fill a column from top to bottom, then the next column: item 0 is at (3, 135),
        // item 1 at (3, 18), item 2 at (117, 135) and item 5 at (231, 18).
        row->initBox(m_base.get(), {kRowStep * static_cast<float>(i / kListRows) + kRowMargin, kRowY[i % kListRows]},
                     i);
        // The record must be in place before setDPList below, because drawing reads everything
        // from it.
        row->setBox(m_contents[i]);
        m_list->addItem(row);
    }
    setDPList();
}

void CPannelMagicBoxItem::setDPList() {
    if (!m_list) return;
    // The list's index counts columns of two, so index 3 starts at item 6. Everything from there
    // to the end is loaded; earlier items are left as they are.
    const int first = m_list->getCurrentIndex() * kListRows;
    for (int i = first; i < m_list->getItemCount(); ++i) m_list->getItemIdx(i)->loadSprite();
    if (m_savedPage) m_list->setMoveCurrentIndex(*m_savedPage);
    // Cleared after one use, so later calls do not pull the list back to the saved place.
    m_savedPage.reset();
}

void CPannelMagicBoxItem::GenerateSpriteAnimation() {
    constexpr int kSide = 4;
    // The sheet is cut into 4 by 4 cells; 16 frames of 0.2 seconds make the animation last 3.2
    // seconds.
    const auto frames = SpriteFrame::grid(ZamUtility::initTexture("Image_Ani/ani_box.png"), kSide, kSide);
    if (frames.empty() || !m_base) return;
    auto* sprite = make<Sprite>(frames.front().get());
    sprite->setPosition(kAnimationAt);
    m_base->addChild(sprite, kPartZ);
    m_animation = sprite;
    m_animationAction = act::animate(frames, kAnimationFrameSeconds);
}

// The purchase follows the animation, which plays once.
void CPannelMagicBoxItem::setEnableBoxAni(bool enabled) {
    Sprite* sprite = m_animation.get();
    if (!enabled || !sprite || !m_animationAction) return;
    // A second tap during the animation drops the first sequence together with its purchase, so
    // only the last button tapped sends a request.
    sprite->stopAllActions();
    // Copied so that the running sequence keeps its own choice even if m_purchase changes. The
    // weak reference is tested before this is used, as the panel may be gone when the animation
    // ends.
    const auto purchase = m_purchase;
    sprite->runAction(
        act::sequence({m_animationAction, act::call([this, alive = Weak<CPannelMagicBoxItem>(this), purchase] {
                           if (alive && purchase) (this->*purchase)();
                       })}));
}

void CPannelMagicBoxItem::removeBoxAnimation() {
    // Stopping the actions also cancels the purchase at the end of the sequence.
    if (Sprite* sprite = m_animation.get()) sprite->stopAllActions();
    discard(m_animation);
}

void CPannelMagicBoxItem::onBtnKey(Node*) {
    // Set before the animation starts, because setEnableBoxAni copies the pointer at once.
    m_purchase = &CPannelMagicBoxItem::BuyBoxKey;
    setEnableBoxAni(true);
}

void CPannelMagicBoxItem::onBtnCash(Node*) {
    m_purchase = &CPannelMagicBoxItem::BuyBoxCash;
    setEnableBoxAni(true);
}

void CPannelMagicBoxItem::BuyBoxKey() {
    // The payment is decided when the animation ends, not at the tap: one key or more sends
    // kGoldKey, none sends kGemsForKey.
    ZamSendData::callAddMagicBox(valueOf(m_record, "BoxID"), keyPayment(ZamGameData::sharedData()->m_goldKey));
}

void CPannelMagicBoxItem::BuyBoxCash() { ZamSendData::callAddMagicBox(valueOf(m_record, "BoxID"), kGems); }

// Back to the earlier mystery shop, which the state alone would not bring back.
void CPannelMagicBoxItem::onBtnBack(Node*) {
    BackToGamePlay();
    if (!m_scene) return;
    // Must follow BackToGamePlay, which sets the state to Play, and precede ShowMagicBox, which
    // expects its opener to have set the shop's state.
    m_scene->setGamePopupState(State::MysteryShop, true, true);
    auto* shop = make<CPannelMagicBox>();
    shop->initWithScene(m_scene);
    shop->ShowMagicBox();
}

void CPannelMagicBoxItem::loopCheckTouched(float) {
    const std::initializer_list<ZamSpriteTouch*> buttons{m_close, m_back, m_keyButton, m_gemButton};
    // In another state the buttons are released instead of polled, so none stays pressed or
    // reacts.
    if (ZamUtility::getGamePopupState() != State::MysteryBoxList) return unselectButtons(buttons);
    pollButtons(buttons);
}

void CPannelMagicBoxItem::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    // Read while the list still exists; it is discarded two steps later.
    if (m_list) m_savedPage = m_list->getCurrentIndex();
    removeBoxAnimation();
    discard(m_list);
    // These are plain pointers to children of the base, so they are cleared before the base is
    // discarded and cannot be left dangling.
    m_close = m_back = m_keyButton = m_gemButton = nullptr;
    discard(m_base);
    if (m_scene) m_scene->setGamePopupState(State::Play, true, true);
    hand_built::refreshHudCounters();
    leaveScreen();
    restoreMainMenuTouches();
}
