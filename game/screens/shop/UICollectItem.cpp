/*
 * Builds and runs the page of one collection. The constructor looks up the record, the neighbours
 * and the held points, and then loads the layout, during which createControl places the parts
 * named there. The tower, texts, boxes and banner are added on top. While the page is open, polled
 * taps go to onBtnControl, which closes, shares or steps to a neighbour, and all three go through
 * BackToGamePlay. After an exchange, loadBox and resetloadWaterTower redraw what depends on the
 * points.
 */
#include "game/screens/shop/UICollectItem.h"

#include <algorithm>

#include "game/data/items/CollectInven.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/friends/cFriendManager.h"
#include "game/scene/GameScene.h"
#include "game/screens/shop/UICollectItemDP.h"
#include "game/screens/social/UIFriendAdd.h"
#include "game/ui/CDownloadObjIcon.h"

namespace {

constexpr const char* kPictures = "CH_UI_Resources/Image_Collection/";
constexpr const char* kDownloads = "/Icon_Resources/Image_Collection";
constexpr float kFullTowerPoints = 1000;
constexpr float kTowerGrowth = 2;  // the middle's scale at the full points
constexpr Point kTowerBottom{16, 17};
constexpr Point kTowerMiddle{16, 20};
constexpr float kTopOverlap = 1;
constexpr float kDustOverlap = 15;
// One loop of the water surface: it starts on the last frame, climbs from 0 to 6 and falls back to
// 0, so the wave has no jump in the middle. At 0.1 seconds a step the 14 steps take 1.4 seconds.
constexpr std::array<int, 14> kTopFrames{7, 0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1, 0};
constexpr int kTopFrameCount = 8;
constexpr int kDustFrameCount = 10;
constexpr int kArrowFrameCount = 6;
constexpr float kArrowSeconds = 0.15f;
constexpr Point kLeftArrow{15.5f, 176.5f};
constexpr Point kRightArrow{624.5f, 177};
constexpr Point kItemTextPosition{40.5f, 327.5f};
constexpr Point kPointsPosition{47, 303.5f};
constexpr Point kBannerPosition{84.5f, 342};
constexpr Point kIconOffset{8, 7};
constexpr std::array<Point, UICollectItem::kSlots> kBoxPositions{
    {{80, 65}, {171, 65}, {261, 65}, {352, 65}, {442, 65}, {533, 65}}};
constexpr TextStyle kCloseText{14, color::kCaramel};
constexpr TextStyle kShareText{14, {121, 55, 11}, kAnchorBottom};
constexpr Point kShareTextPosition{137, 12};

// Plays the frames of a strip for ever. With an order, step i shows frame order[i]; without one it
// shows frame i. The clamp keeps a wrong index on the first or last frame instead of reading
// outside the strip. The result is null when the file gives no frames, so callers must check it,
// and steps must be at least 1 because the first played frame makes the sprite.
Sprite* animatedStrip(const std::string& file, int frameCount, const int* order, int steps, float seconds) {
    const auto frames = SpriteFrame::grid(ZamUtility::initTexture(file), frameCount);
    if (frames.empty()) return nullptr;
    std::vector<Ref<SpriteFrame>> played;
    for (int i = 0; i < steps; ++i) played.push_back(frames[std::clamp(order ? order[i] : i, 0, frameCount - 1)]);
    auto* sprite = make<Sprite>(played.front().get());
    sprite->runAction(act::forever(act::animate(played, seconds)));
    return sprite;
}

}  // namespace

// Neighbours follow the order of the list, not the size of the ids: in a list of 3, 8, 5 the
// neighbours of 8 are 3 and 5, and those of 3 are -1 and 8. The ends are tested before stepping
// outside the list. An id that is not in the list gives -1 on both sides, which leaves the page
// without arrows.
std::pair<int, int> UICollectItem::neighboursOf(int collectionId) {
    const CollectDataManager::List list = CollectDataManager::getInstance()->getListCollect();
    const auto at = std::ranges::find_if(list, [&](const CollectData* record) { return record->id == collectionId; });
    if (at == list.end()) return {-1, -1};
    return {at == list.begin() ? -1 : (*(at - 1))->id, at + 1 == list.end() ? -1 : (*(at + 1))->id};
}

// Linear and without an upper limit: 250 points give 0.5, 1000 give 2 and 1500 give 3. With no
// points the middle has no height at all.
float UICollectItem::towerScale(int points) { return static_cast<float>(points) / kFullTowerPoints * kTowerGrowth; }

UICollectItem::UICollectItem(int collectionId) : m_id(collectionId) {
    playEffect(Sound::Open);
    // The record must be known before load, because createControl asks for it when it places the
    // icon and the share text.
    m_record = CollectDataManager::getInstance()->getItemByID(collectionId);
    std::tie(m_previous, m_next) = neighboursOf(collectionId);
    const InvenCollectInfo* held = CollectInven::getInstance()->get(collectionId);
    // A collection that the inventory does not hold counts as 0 points.
    m_points = held ? held->amount : 0;
    takePanelTouches();
    load("CH_UI_Resources/Xml/collection.xml");
    // The steps below read m_record without a check, so an unknown collection has to stop here.
    if (!m_record) return;
    loadWaterTower();
    loadTextComment();
    loadBox();
    initBanner();
    startPolling();
}

void UICollectItem::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_close") {
        m_close = addButton(*resource, "閉じる", kCloseText, &UICollectItem::onBtnControl);
        m_close->setMinTouchSize(60);
    }
    if (id == "icon_dummy" && m_record) {
        // The layout's icon_dummy only marks a place; the icon goes there, shifted by a fixed
        // offset.
        const Point at = uiutil::getPositionByIdName(getScript(), id) + kIconOffset;
        addChild(make<DownloadedIcon>(kDownloads, format("icon_%d.png", m_record->id), at), zorder::kIcon);
    }
    if (id == "btn_kakao") {
        m_share = addButton(*resource, &UICollectItem::onBtnControl);
        if (m_record) addLabel(m_share, m_record->uiButton, kShareText, kShareTextPosition);
    }
    if (id == "sp_gauge_num") addSprite(*resource, zorder::kLabel);
}

// Stacks the tower from below: the base, the middle stretched by the points, then the surface and
// the dust at the height the middle reaches. Every part is remembered in m_tower so that
// resetloadWaterTower can take it away again.
void UICollectItem::loadWaterTower() {
    const auto add = [this](Node* part, Point position) {
        if (!part) return;
        // Anchored at the bottom left, the middle grows upwards only when it is scaled, and its
        // foot stays on the base.
        part->setAnchorPoint(kAnchorBottomLeft);
        part->setPosition(position);
        addChild(part);
        m_tower.push_back(part);
    };
    add(make<Sprite>(ZamUtility::initTexture(std::string(kPictures) + "gauge_1_bot.png")), kTowerBottom);
    auto* middle = make<Sprite>(ZamUtility::initTexture(std::string(kPictures) + "gauge_1_mid.png"));
    const float scale = towerScale(m_points);
    middle->setScaleY(scale);
    add(middle, kTowerMiddle);
    // The content size ignores the scale, so it is multiplied in here. A middle 100 high at 500
    // points has scale 1 and ends at 20 + 100 = 120; the surface then sits at 119 and the dust at
    // 105.
    const float top = kTowerMiddle.y + middle->getContentSize().height * scale;
    add(animatedStrip(std::string(kPictures) + "gauge_1_top.png", kTopFrameCount, kTopFrames.data(),
                      static_cast<int>(kTopFrames.size()), 0.1f),
        {kTowerMiddle.x, top - kTopOverlap});
    add(animatedStrip(std::string(kPictures) + "stardust.png", kDustFrameCount, nullptr, kDustFrameCount, 0.15f),
        {kTowerMiddle.x, top - kDustOverlap});
    loadArrows();
}

// Replaced, never doubled, whenever the tower is built again.
void UICollectItem::loadArrows() {
    // The button is taken by reference, so the old arrow is discarded and the new one stored
    // through the same member. The glow is a child of the button and moves with it; if its strip
    // has no frames the arrow still works without it.
    const auto arrow = [this](cUIButton*& button, const char* name, Point position, bool wanted) {
        discard(button);
        if (!wanted) return;
        button = cUIButtonAction::createButton(std::string(kPictures) + name + "_touch");
        ZamUtility::setCenterAnchorPoint(button);
        button->setPosition(position);
        button->setCallback(this, &UICollectItem::onBtnControl);
        if (Sprite* glow = animatedStrip(std::string(kPictures) + name + ".png", kArrowFrameCount, nullptr,
                                         kArrowFrameCount, kArrowSeconds)) {
            glow->setPosition(button->getContentSize().center());
            button->addChild(glow);
        }
        addChild(button, zorder::kLabel);
    };
    // Ids from 0 upwards are real neighbours; only the -1 of neighboursOf leaves an arrow out.
    arrow(m_left, "collection_arrow_left-hd", kLeftArrow, m_previous >= 0);
    arrow(m_right, "collection_arrow_right-hd", kRightArrow, m_next >= 0);
}

void UICollectItem::loadTextComment() {
    addLabel(this, format("보유 %s", m_record->item), {11, kWhite}, kItemTextPosition);
    m_pointsLabel = addLabel(this, format("%d", m_points), {13, kWhite}, kPointsPosition, zorder::kLabel);
}

// A box decides only once, in initDPBox, whether the points cover its cost. New points therefore
// need new boxes, not a refresh of the old ones.
void UICollectItem::loadBox() {
    for (UICollectItemDP*& box : m_boxes) discard(box);
    for (int slot = 0; slot < kSlots; ++slot) {
        auto* box = make<UICollectItemDP>();
        box->initDPBox(slot, kBoxPositions[slot]);
        addChild(box);
        m_boxes[slot] = box;
    }
}

void UICollectItem::initBanner() {
    auto* banner = make<DownloadedIcon>(kDownloads, format("bg_%d.png", m_record->id), kBannerPosition,
                                        [](Sprite& picture) { picture.setAnchorPoint(kAnchorTopLeft); });
    addChild(banner, zorder::kIcon);
}

void UICollectItem::resetloadWaterTower(int count) {
    for (Node*& part : m_tower) discard(part);
    m_tower.clear();
    // The new points must be in place before loadWaterTower, which takes the scale from them. The
    // list is emptied before that too, as the rebuilt parts are appended to it.
    m_points = count;
    loadWaterTower();
    setText(m_pointsLabel, format("%d", m_points));
}

void UICollectItem::loopCheckTouched(float) {
    pollButtonsIn(GAME_POPUP_STATE::CollectItem, {m_close, m_share, m_left, m_right});
}

void UICollectItem::onBtnControl(cUIButton* button) {
    // Taps count only while this page is the front popup, and m_busy turns away a second one that
    // comes in while the first is still being handled.
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::CollectItem || m_busy) return;
    m_busy = true;
    if (button == m_close) {
        BackToGamePlay();
    } else if (button == m_share) {
        onShare();
    } else if (button == m_left) {
        onStep(m_previous);
    } else if (button == m_right) {
        onStep(m_next);
    }
    m_busy = false;
    playEffect(Sound::Close);
}

// The game friends who also use the messenger are the ones to ask. The page leaves first, so that the friend
// window does not close back onto a page that no longer listens.
void UICollectItem::onShare() {
    BackToGamePlay();
    cFriendManager& friends = *cFriendManager::GetInstance();
    // Emptied first, or the friends gathered by an earlier share would still be in the list.
    friends.ClearNotAddFriendList();
    for (int i = 0; i < friends.GetFaFriendCount(); ++i) {
        tFriendInfo* info = friends.GetFaFriendInfo(i);
        if (info && info->nRelation == FriendRelation::MessengerPlayer) friends.NotAddFriendList(info);
    }
    UIFriendAdd::open(tTabItem::CollectRequest);
}

// Closes this page before the scene is asked for the next one. Only existing arrows lead here, so
// the id is never -1.
void UICollectItem::onStep(int collectionId) {
    BackToGamePlay();
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->onStartCollect(collectionId);
}

void UICollectItem::BackToGamePlay() {
    stopPolling();
    for (UICollectItemDP*& box : m_boxes) discard(box);
    // Taken off the download list before the page closes, so that a picture arriving late does not
    // call back to it.
    ZamUtility::removeDownloadCallBack(this);
    closeToPlay();
}
