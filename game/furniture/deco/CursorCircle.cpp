/*
 * Puts a ring of buttons around the selected piece or floor tile in decoration mode and turns taps
 * on it into calls on the decoration process. init builds the ring; after that update moves it to
 * the object's current position and pulls its buttons back inside the window. A touch goes first
 * to isTouchBeganInCircle, which records where it began, then to touchEndedCursorButton, which
 * decides whether it was a tap and hands the button hit to press. The ring sprite hangs on the
 * scene beside this node, not under it, so the two are added and removed separately.
 */
#include "game/furniture/deco/CursorCircle.h"

#include "game/core/ZamMath.h"
#include "game/core/ZamSpriteMap.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/deco/DecoScene.h"
#include "game/furniture/deco/GameSceneDecoProcess.h"
#include "game/map/CIsometricMap.h"
#include "game/map/MapContext.h"
#include "game/scene/GameScene.h"
#include "game/ui/Widgets.h"

#include <algorithm>
#include <optional>

namespace {

constexpr float kButtonRadius = 100;
// Smaller than kButtonRadius, so a touch on the centre of a button in its ring place, 100 away,
// does not count as a grip.
constexpr float kGripRadius = 85;
constexpr float kTapSlop = 20;
constexpr float kLeastButtonSize = 10;
constexpr Color kDisabled{150, 150, 150};

constexpr std::size_t kButtonCount = static_cast<std::size_t>(CursorCircle::Button::Count);
// Indexed by Button, as are the columns of kButtonAngles, so both must keep the enum's order; the
// rows of that table follow Layout in the same way. An empty angle means that the layout lacks the
// button.
constexpr const char* kButtonImages[kButtonCount] = {"btn_redesign_cancel", "btn_redesign_ok", "btn_redesign_rotation",
                                                     "btn_redesign_inven"};

// For each layout, where cancel, OK, rotate and keep sit on the ring, in degrees from the right.
constexpr std::optional<int> kButtonAngles[][kButtonCount] = {
    {200, 50, 130, {}}, {200, 50, 130, 340}, {225, 135, {}, 45}, {135, 45, {}, {}}};

Sprite* decoSprite(const char* name) {
    Sprite* sprite = ZamUtility::initSprite(name, deco::kImageFolder);
    if (sprite) sprite->setName(name);
    return sprite;
}

}  // namespace

// The checks come before anything is added to the scene, so after a false neither this node nor
// the ring is on it and no update is scheduled.
bool CursorCircle::init(int objectId, Layout layout, Target objectKind) {
    m_objectId = objectId;
    m_nObjectKind = objectKind;
    // The flag only makes press ignore the keep button; a tap on that button still counts as
    // handled.
    m_isKeepDisabled = objectKind == Target::FloorTile ||
                       CFurnitureMng::sharedMng()->getFurnitureKind(objectId) == FurnitureKind::Wall;
    m_spCircle = decoSprite("img_redesign_ok");
    if (!m_spCircle || !setCursorPosition()) return false;

    m_spCircle->setPosition(m_cursorPosition);
    // The ring must be placed first, because addButtons converts button places through it, and the
    // buttons must exist before hideUselessButtons can hide them.
    addButtons(layout);
    hideUselessButtons(layout);
    deco::scene().addChild(this, deco::kControlZ);
    deco::scene().addChild(m_spCircle, deco::kControlZ);
    scheduleUpdate();
    return true;
}

void CursorCircle::addButtons(Layout layout) {
    const ZamMath* math = ZamMath::sharedMath();
    for (std::size_t slot = 0; slot < kButtonCount; ++slot) {
        const std::optional<int> angle = kButtonAngles[static_cast<int>(layout)][slot];
        Sprite* sprite = angle ? decoSprite(kButtonImages[slot]) : nullptr;
        if (!sprite) continue;
        // OK at 50 degrees lies about 64 in x and 77 in y from the ring's centre. The place is
        // stored apart from the sprite, whose own position may be moved to the window's edge.
        m_ringPlaces[slot] =
            m_spCircle->getContentSize().center() + Point{math->getCos(*angle), math->getSin(*angle)} * kButtonRadius;
        sprite->setPosition(m_ringPlaces[slot]);
        m_spCircle->addChild(sprite);
        m_buttons[slot] = sprite;
    }
    keepButtonsInWindow();
}

// Near an edge of the window a button's place on the ring may lie outside it; the button then stays at the edge,
// whole and within reach, and goes back to the ring when the object moves away.
void CursorCircle::keepButtonsInWindow() {
    for (std::size_t slot = 0; slot < kButtonCount; ++slot) {
        Sprite* sprite = m_buttons[slot].get();
        if (!sprite) continue;
        const Size half = sprite->getContentSize() * (0.5f * sprite->getScale());
        // Starts from the stored ring place, not from the sprite's present position, so earlier
        // shifts do not add up. A button 40 wide whose wanted x is 5 is kept at x 20.
        const Point wanted = m_spCircle->convertToWorldSpace(m_ringPlaces[slot]);
        const Point kept{std::clamp(wanted.x, half.width, kWindowSize.width - half.width),
                         std::clamp(wanted.y, half.height, kWindowSize.height - half.height)};
        sprite->setPosition(m_spCircle->convertToNodeSpace(kept));
    }
}

void CursorCircle::hideUselessButtons(Layout layout) {
    const Furniture* piece = CFurnitureMng::sharedMng()->getFurniture(m_objectId);
    if (!piece) return;
    if (piece->getKind() == FurnitureKind::Window) setShown(button(Button::Rotate), false);
    if (piece->getKind() == FurnitureKind::BabyBox || (layout == Layout::Furniture && piece->isBoxSprite()))
        setShown(button(Button::Keep), false);
}

void CursorCircle::dismiss() {
    // Removing this node alone would leave the ring on the screen. The node itself goes last,
    // since that may drop the last reference to it.
    if (m_spCircle) m_spCircle->removeFromParent();
    removeFromParent();
}

bool CursorCircle::setCursorPosition() {
    const bool isFloor = m_nObjectKind == Target::FloorTile;
    const GameSceneDeco* controller = deco::scene().getM_gameDeco();
    if (!controller) return false;
    const Sprite* sprite =
        isFloor ? controller->getSelectedTile() : CFurnitureMng::sharedMng()->getFurnitureBitmap(m_objectId);
    if (!sprite) return false;
    m_cursorPosition = CIsometricMap::sharedMap()->GetRealPositionWithMapObject(sprite);
    // Furniture gets the ring half its sprite's height further up, 40 for a sprite 80 high; a
    // floor tile uses the map position as it is.
    if (!isFloor) m_cursorPosition.y += sprite->getContentSize().height / 2;
    return true;
}

void CursorCircle::update(float) {
    // The flag is tested first, so while it is set m_cursorPosition stays put together with the
    // ring and the hit tests still match what is drawn.
    if (ZamGameData::sharedData()->m_bTouchRelocate || !setCursorPosition()) return;
    m_spCircle->setPosition(m_cursorPosition);
    keepButtonsInWindow();
}

bool CursorCircle::isTouchBeganInCircle(Point point) {
    // Kept even when the touch misses the grip, because a tap on a button begins outside it and is
    // measured from here.
    m_touchBegan = point;
    m_isTouchedInCircle = ZamMath::getDistance(point, m_cursorPosition) < kGripRadius;
    return m_isTouchedInCircle;
}

bool CursorCircle::touchEndedCursorButton(Point point) {
    if (ZamMath::getDistance(point, m_touchBegan) > kTapSlop) return false;
    // Brings the point into the ring's own space, where the buttons are placed: a touch at
    // m_cursorPosition becomes the ring's centre. This needs the ring unscaled and centred there.
    const Point onRing = point - m_cursorPosition + m_spCircle->getContentSize().center();
    // Buttons pushed to the window's edge may overlap; the first in this order then takes the tap.
    for (const Button which : {Button::Cancel, Button::Ok, Button::Rotate, Button::Keep}) {
        // A hidden button, such as a window's rotate, takes no tap.
        const Sprite* sprite = button(which);
        if (!sprite || !sprite->isVisible() || !ZamUtility::getRect(sprite, kLeastButtonSize).contains(onRing))
            continue;
        press(which);
        return true;
    }
    return false;
}

void CursorCircle::press(Button which) {
    GameSceneDecoProcess& process = *deco::scene().getM_gameDeco()->getM_decoProcess();
    QuestBook* quests = QuestBook::getInstance();
    // During the tutorial quest cancel does nothing, not even a sound, as no later branch matches
    // it.
    if (which == Button::Cancel && !quests->IsTutorialQuest()) {
        playEffect(Sound::Close);
        process.processAfterCancelButton(!mapcontext::isRelocateMode());
    } else if (which == Button::Ok) {
        playEffect(Sound::FurniturePlace);
        process.processAfterSelectButton();
        if (quests->IsOnTutorial(tutorial::kPlaceFurniture)) quests->HideArrowPositon();
    } else if (which == Button::Rotate) {
        playEffect(Sound::FurnitureRotate);
        process.processAfterRotateButton();
    } else if (which == Button::Keep && !m_isKeepDisabled) {
        playEffect(Sound::FurnitureStore);
        process.processAfterKeepButton();
    }
}

void CursorCircle::enableBtnDone() {
    if (Sprite* ok = button(Button::Ok)) ok->setColor(kWhite);
}

void CursorCircle::disableBtnDone() {
    if (Sprite* ok = button(Button::Ok)) ok->setColor(kDisabled);
}

void CursorCircle::showCursor() { setShown(m_spCircle, true); }

// The buttons are children of the ring and vanish with it, while update goes on moving it.
void CursorCircle::hideCursor() { setShown(m_spCircle, false); }
