/*
 * Runs the mystery shop: a main view with three kinds of box, and for each kind a scrolling list
 * of its boxes. ShowMagicBox fetches the tables, and GenerateSpriteState sorts the rows by kind
 * and builds the current view. A tap on a kind goes from ccTouchBegan and ccTouchEnded to
 * openKind, which swaps the main parts for the list; the back button rebuilds the main view. In
 * the list each row is a CPannelMagicBoxDP that draws itself on loadSprite and runs a command when
 * tapped. m_view decides which view is built and which touches count.
 */
#include "game/screens/legacy/shops/CPannelMagicBox.h"

#include "game/core/cZamPlistManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/scene/GameScene.h"
#include "game/screens/legacy/HandBuilt.h"
#include "game/screens/legacy/shops/CPannelMagicBoxItem.h"
#include "game/ui/cUIButton.h"
#include "game/ui/cUICustomScroll.h"

using State = GAME_POPUP_STATE;

namespace {

const std::string kPhone = "Image_UI/phone/";
const std::string kOwn = "Image_UI_mbox/";
constexpr int kPartZ = 415;

constexpr TextStyle kTabText{13, {255, 63, 129}};
constexpr float kTabTextWidth = 80;
constexpr TextStyle kKeyText{11, kWhite, kAnchorCenter, {120, 20}, Align::Right};
constexpr TextStyle kGemText{11, kWhite, kAnchorCenter, {80, 20}, Align::Right};
constexpr TextStyle kKindText{9, kWhite};
constexpr TextStyle kFirstBoxText{9, color::kPlum};
constexpr TextStyle kLineText{11, {191, 76, 101}};
constexpr TextStyle kBackText{11, kWhite};
constexpr TextStyle kRowNameText{9, kWhite};

constexpr Point kTab{48, 300}, kMoneyBar{285, 291}, kKeyIcon{285, 285}, kGemIcon{374, 294};
constexpr Point kKeyLabel{305, 303}, kGemLabel{394, 302};
constexpr Point kTitle{191, 223}, kMainNpc{401, 131}, kKindNpc{424, 126};
constexpr Point kClose{462, 302}, kBack{428, 269}, kLine{240, 269};
constexpr Point kOnBox{58, 138}, kFirstBoxName{58, 18}, kPicture{58, 75}, kMainNew{21, 131}, kRowNew{0, 110};
// The kinds stand 118 apart, the same step as the rows of the list.
constexpr float kKindX[] = {63, 181, 299};
constexpr float kKindY = 124;
// This array and the three below share one index, the BoxType less one: type 2 is box_mystery_f,
// 家具, title_funiture and npc3.
constexpr const char* kKindBoxes[] = {"box_mystery_l", "box_mystery_f", "box_mystery"};
constexpr const char* kKindNames[] = {"ライセンス", "家具", "スタッフユニフォーム"};
constexpr const char* kTitles[] = {"title_license", "title_funiture", "title_uniform"};
constexpr const char* kNpcs[] = {"npc2", "npc3", "npc4"};

constexpr Point kListCorner{0, 30};
constexpr Size kListSize{360, 200};
constexpr int kListView = 2;
constexpr float kRowStep = 118, kRowMargin = 5, kRowY = 19;
constexpr float kListRight = 360;   // a touch further right is not on the list
constexpr float kLowestTouch = 50;  // nor one this low
constexpr float kLongestTap = 5;

int valueOf(const PlistRow& row, const char* key) { return ZamUtility::valueForKeyInt(key, row); }

Sprite* addPart(Node* parent, const std::string& file, Point position, Point anchor = kAnchorCenter) {
    return addImage(parent, file, position, anchor, kPartZ);
}

// The boxes' pictures are downloaded; on a retina display, which this always is, the large ones.
Node* addBoxPicture(Node* parent, const PlistRow& record, Point position) {
    // The record's Bimg is the name without its ending: a Bimg of "box7" asks for "box7-hd.png".
    auto* picture =
        make<DownloadedIcon>("/Mysteryshop", format("%s-hd.png", ZamUtility::valueForKey("Bimg", record)), position);
    parent->addChild(picture, kPartZ);
    return picture;
}

}  // namespace

// ---- A row

void CPannelMagicBoxDP::initBox(Node*, Point position, int index) {
    // The parent passed in is not used; the row is attached by the list's addItem.
    m_index = index;
    setPosition(position);
}

int CPannelMagicBoxDP::getBoxId() const { return valueOf(m_record, "BoxNum"); }

void CPannelMagicBoxDP::loadSprite() {
    if (!beginLoading()) return;
    generateSprite();
}

void CPannelMagicBoxDP::generateSprite() {
    const int type = valueOf(m_record, "BoxType");
    // A type outside 1 to kKinds would index past kKindBoxes. Such a row draws nothing, and with
    // no m_box it takes no touches either.
    if (type < 1 || type > CPannelMagicBox::kKinds) return;
    Sprite* box = addImage(this, kOwn + kKindBoxes[type - 1], {}, kAnchorBottomLeft);
    m_box = box;
    if (!box) return;
    m_name = addLabel(box, ZamUtility::valueForKey("BoxName", m_record), kRowNameText, kOnBox);
    if (valueOf(m_record, "New") == 1) m_new = addImage(box, kOwn + "new", kRowNew, kAnchorBottomLeft);
    GenerateSpriteIcon();
}

void CPannelMagicBoxDP::GenerateSpriteIcon() {
    // The picture is only asked for while the shop is the open popup.
    if (ZamUtility::getGamePopupState() != State::MysteryShop || !m_box) return;
    m_picture = addBoxPicture(m_box.get(), m_record, kPicture);
}

void CPannelMagicBoxDP::removeSprites() {
    cUIScrollitem::removeSprites();
    // touchEndedWithLocation takes an empty m_box as "not drawn", so a row whose sprites were
    // removed no longer answers.
    m_box = nullptr;
}

bool CPannelMagicBoxDP::touchEndedWithLocation(Point point) {
    const Sprite* box = m_box.get();
    // The limit is measured from the panel's origin: a row that has scrolled past the list's right
    // edge, at 360, must not catch touches there.
    if (!box || m_bReleased || point.x - hand_built::kOrigin.x >= kListRight) return false;
    return fireIfInside(box, point);
}

// ---- The panel

void CPannelMagicBox::initWithScene(GameScene* scene) {
    m_scene = scene;
    m_windowSize = kWindowSize;
    m_view = kMain;
    m_list = nullptr;
    m_savedPage.reset();
}

void CPannelMagicBox::ShowMagicBox() {
    // Set before anything is built, because GenerateSpritesScroll adds the panel's position to the
    // corner of the list's view.
    setPosition(hand_built::kOrigin);
    hand_built::addShade(this);
    if (Node* layer = ZamUtility::getGameLayer()) layer->addChild(this, zorder::kPanel, tagOf(State::MysteryShop));
    m_boxList = cZamPlistManager::GetInstance()->table(Table::MagicBox);
    m_boxContents = cZamPlistManager::GetInstance()->table(Table::MagicBoxItem);
    GenerateSpriteState();
    startPolling();
}

void CPannelMagicBox::onEnter() {
    ZamBaseLayer::onEnter();
    startPolling();
    ZamUtility::addTargetedDelegateSafely(this, touch_priority::kPanel, true);
}

// Undoes onEnter: polling and touch delivery end before the base class leaves.
void CPannelMagicBox::onExit() {
    stopPolling();
    touchDispatcher().removeDelegate(this);
    ZamBaseLayer::onExit();
}

// Sorts the table's rows into one list per kind, in table order. The lists are emptied first, so
// that building the state again doesn't double them; a missing table leaves them empty, and rows
// of an unknown type are left out.
void CPannelMagicBox::MagicBoxList() {
    for (PlistTable& boxes : m_boxes) boxes.clear();
    if (!m_boxList) return;
    for (const PlistRow& row : *m_boxList) {
        const int type = valueOf(row, "BoxType");
        if (type >= 1 && type <= kKinds) m_boxes[type - 1].push_back(row);
    }
}

void CPannelMagicBox::GenerateSpriteState() {
    MagicBoxList();
    GenerateSpriteUI();
    if (m_view == kMain) return GenerateSpriteMBoxMain();
    // GenerateSpriteUI has just added the main view's title and figure, which have no place in a
    // list view.
    removeMainSprites();
    GenerateSpriteMBoxShop();
}

// Builds what both views share, all under m_base, so that discarding the base takes it along.
// Without the base picture nothing else is made.
void CPannelMagicBox::GenerateSpriteUI() {
    Sprite* base = addImage(this, kPhone + "main_back", kOldScreenCentre);
    m_base = base;
    if (!base) return;
    Sprite* tab = addPart(base, kPhone + "tab_on", kTab);
    if (tab)
        shrinkToWidth(addLabel(tab, "ミステリーショップ", kTabText, tab->getContentSize().center()), kTabTextWidth);
    addPart(base, kOwn + "back_mysteryshop", {}, kAnchorBottomLeft);
    addPart(base, kPhone + "back_gold", kMoneyBar, kAnchorBottomLeft);
    addPart(base, kOwn + "keycounting", kKeyIcon, kAnchorBottomLeft);
    addPart(base, kPhone + "cash", kGemIcon, kAnchorBottomLeft);
    // Kept apart from the other parts because they belong to the main view alone;
    // removeMainSprites takes them out.
    m_mainParts = {addPart(base, kOwn + "title_mystery", kTitle), addPart(base, kOwn + "npc1", kMainNpc)};
    m_close = hand_built::addButton<cUIButton>(nullptr, kPhone + "btn_x.png", kClose, {this, [this] { onBtnX(); }});
    base->addChild(m_close, kPartZ);
    // Both labels start empty and are filled by the two calls below, which can also refresh them
    // later.
    m_keyLabel = addLabel(base, {}, kKeyText, kKeyLabel, kPartZ);
    m_gemLabel = addLabel(base, {}, kGemText, kGemLabel, kPartZ);
    LabelTTFWithKey();
    LabelTTFWithCash();
}

void CPannelMagicBox::LabelTTFWithKey() {
    setText(m_keyLabel, format("%qi / %d", ZamGameData::sharedData()->m_goldKey, kKeysShown));
}

void CPannelMagicBox::LabelTTFWithCash() { setText(m_gemLabel, format("%d", ZamGameData::sharedData()->getM_cash())); }

void CPannelMagicBox::GenerateSpriteMBoxMain() {
    Sprite* base = m_base.get();
    if (!base) return;
    for (int kind = 0; kind < kKinds; ++kind) {
        Sprite* box = addPart(base, kOwn + kKindBoxes[kind], {kKindX[kind], kKindY});
        // Each box is recorded twice: in m_kindBoxes to be found by touches, in m_mainParts to be
        // removed with the view.
        m_kindBoxes[kind] = box;
        m_mainParts.emplace_back(box);
        if (!box) continue;
        addLabel(box, kKindNames[kind], kKindText, kOnBox);
        // A kind without boxes keeps its box and name, but has no first record to take a name,
        // picture or badge from.
        if (m_boxes[kind].empty()) continue;
        const PlistRow& first = m_boxes[kind].front();
        addLabel(box, ZamUtility::valueForKey("BoxName", first), kFirstBoxText, kFirstBoxName);
        addBoxPicture(box, first, kPicture);
        if (valueOf(first, "New") != 0) addImage(box, kOwn + "new", kMainNew, kAnchorCenter, kPartZ);
    }
}

void CPannelMagicBox::removeMainSprites() {
    for (Weak<Node>& part : m_mainParts) discard(part);
    m_mainParts.clear();
    // Emptied as well, so that the touch code finds no box of a view that is gone.
    for (Weak<Sprite>& box : m_kindBoxes) box = nullptr;
}

// Needs m_view to be one of the kinds, since the view less one indexes the titles and figures, and
// the lists in resetDPList: view 2 uses index 1.
void CPannelMagicBox::GenerateSpriteMBoxShop() {
    Sprite* base = m_base.get();
    if (!base) return;
    const int kind = m_view - 1;
    addPart(base, kPhone + "main_line", kLine);
    addLabel(base, "購入するミステリーBoxを選んでください！", kLineText, kLine, kPartZ);
    addPart(base, kOwn + kTitles[kind], kTitle);
    addPart(base, kOwn + kNpcs[kind], kKindNpc);
    m_back = hand_built::addButton<cUIButton>(nullptr, kOwn + "btn_theme.png", kBack, {this, [this] { onBtnBack(); }},
                                              "戻る", kBackText);
    base->addChild(m_back, kPartZ);
    GenerateSpritesScroll();
}

void CPannelMagicBox::GenerateSpritesScroll() {
    // The view's rectangle includes the panel's position, while the list's own position below is
    // relative to the panel. The list hangs from the panel and not from m_base, so it has to be
    // discarded separately.
    m_list = cUICustomScroll::addTo(this, {getPosition() + kListCorner, kListSize}, kListView);
    m_list->setPosition(kListCorner);
    m_list->loadItemFn({this, [this] { setDPList(); }});
    resetDPList();
}

// Fills the list with one row for each box of the current kind. The scroll is sized to their
// number first, and rows are placed at x = 118 * i + 5, that is 5, 123, 241 and so on. The rows
// are only drawn by setDPList at the end.
void CPannelMagicBox::resetDPList() {
    const PlistTable& boxes = m_boxes[m_view - 1];
    m_list->resizeScroll(std::ssize(boxes));
    for (int i = 0; i < std::ssize(boxes); ++i) {
        auto* row = make<CPannelMagicBoxDP>();
        row->initBox(m_base.get(), {kRowStep * i + kRowMargin, kRowY}, i);
        row->setBox(boxes[i]);
        // The command captures a copy of the record, so it doesn't depend on m_boxes, which
        // MagicBoxList clears and refills.
        row->setCommand(this, [this, record = boxes[i]] {
            // Only a furniture box leads on. The state of the box list alone would leave the player with nothing
            // on the screen, so that box's contents panel comes with it.
            if (m_view != kFurniture) return;
            // Taken into a local first, so that nothing after the panel's closing goes through
            // m_scene.
            GameScene* scene = m_scene;
            BackToGamePlay();
            if (!scene) return;
            // Has to follow BackToGamePlay, which sets the state to Play; in the other order Play
            // would replace the box list.
            scene->setGamePopupState(State::MysteryBoxList, true, true);
            auto* contents = make<CPannelMagicBoxItem>();
            contents->initWithScene(scene, CPannelMagicBoxItem::kFurniture);
            contents->ShowMagicBoxItem(record);
        });
        m_list->addItem(row);
    }
    setDPList();
}

// Draws the rows from the current index, or from the saved page if there is one, up to the last:
// with index 3 of 8 boxes, rows 3 to 7. Earlier rows wait until this runs with a lower index. It
// is also the list's load callback.
void CPannelMagicBox::setDPList() {
    if (!m_list) return;
    const int first = m_savedPage.value_or(m_list->getCurrentIndex());
    for (int i = first; i < m_list->getItemCount(); ++i) m_list->getItemIdx(i)->loadSprite();
    // A saved page is used once: the list moves to it, and the reset lets later calls follow the
    // real index.
    if (m_savedPage) m_list->setMoveCurrentIndex(*m_savedPage);
    m_savedPage.reset();
}

void CPannelMagicBox::openKind(View view) {
    // Set first, because GenerateSpriteMBoxShop reads the view to choose the title, the figure and
    // the boxes.
    m_view = view;
    removeMainSprites();
    GenerateSpriteMBoxShop();
}

// Rebuilds the main view from nothing. The sorted lists in m_boxes are still there, so the table
// is not read again.
void CPannelMagicBox::onBtnBack(Node*) {
    m_view = kMain;
    removeAllSprites();
    GenerateSpriteUI();
    GenerateSpriteMBoxMain();
}

void CPannelMagicBox::removeAllSprites() {
    // ccTouchBegan refuses touches while there is a list, so the main view would stay dead if this
    // were left out.
    discard(m_list);
    // These parts hang from m_base and go with it below, so only the references are dropped here.
    m_mainParts.clear();
    m_kindBoxes = {};
    // Cleared because loopCheckTouched passes both buttons on at each poll, and they go with the
    // base.
    m_close = m_back = nullptr;
    discard(m_base);
}

// ---- Touches and buttons

bool CPannelMagicBox::ccTouchBegan(const Touch& touch) {
    if (ZamUtility::getGamePopupState() != State::MysteryShop) return false;
    const Point point = touch.location - hand_built::kOrigin;
    // Only the main view takes touches here, and only above 50, measured from the panel's origin.
    // In a list view the rows handle their own.
    if (point.y <= kLowestTouch || m_list || m_view != kMain) return false;
    m_touchStart = touch.location;
    // The touch is claimed only when it starts on one of the kinds.
    return std::ranges::any_of(m_kindBoxes, [&](const Weak<Sprite>& box) {
        return box && ZamUtility::PtInRectToSpace(box.get(), touch.location);
    });
}

void CPannelMagicBox::ccTouchMoved(const Touch&) {}

void CPannelMagicBox::ccTouchEnded(const Touch& touch) {
    // A finger that moved more than 5 between start and end was dragging, and opens nothing.
    if ((touch.location - m_touchStart).length() > kLongestTap || m_view != kMain) return;
    if (touch.location.x - hand_built::kOrigin.x >= kListRight) return;
    for (int kind = 0; kind < kKinds; ++kind) {
        const Sprite* box = m_kindBoxes[kind].get();
        // Kinds count from 0 and list views from 1, so the box at index 1 opens view 2. The end of
        // the touch decides the kind, not its start.
        if (box && ZamUtility::PtInRectToSpace(box, touch.location)) return openKind(static_cast<View>(kind + 1));
    }
}

void CPannelMagicBox::loopCheckTouched(float) {
    // With another popup state on top, the buttons lose their selection instead of being polled.
    if (ZamUtility::getGamePopupState() != State::MysteryShop) return unselectButtons({m_close, m_back});
    pollButtons({m_close, m_back});
}

void CPannelMagicBox::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    // The index has to be read before removeAllSprites discards the list. setDPList returns to it
    // if the panel is shown again without initWithScene.
    if (m_list) m_savedPage = m_list->getCurrentIndex();
    removeAllSprites();
    if (m_scene) m_scene->setGamePopupState(State::Play, true, true);
    hand_built::refreshHudCounters();
    leaveScreen();
    restoreMainMenuTouches();
}
