/*
 * Puts up a notice board picture by picture, waits for a touch on its single button, then takes
 * itself down and returns the game to play. initWithScene only hangs the layer on the game layer;
 * generateSpritesUI fills it later, so the layer can exist with nothing on it. A touch is claimed
 * only while the popup state is MapBoard, a state this code reads but does not set. The members
 * refer to the sprites weakly, as their parents hold them.
 */
#include "game/screens/legacy/small/CPannelMapBoard.h"

#include "game/core/ZamSoundManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/scene/GameScene.h"
#include "game/screens/legacy/HandBuilt.h"

namespace {

constexpr int kFirstCity = 1;
constexpr Point kBoardCorner{4, 0};
constexpr Point kCityCorner{5, 8};
constexpr Point kOkPosition{414, 36};
constexpr float kTextSize = 15;
constexpr float kTextY = 38;
constexpr float kTextGap = 4;
constexpr Color kNoticeRed{255, 70, 70};
constexpr Color kNoticeRose{183, 76, 101};

// As many entries as m_labels has slots, because label i is stored at index i; a fifth line needs
// a larger array.
constexpr struct {
    const char* text;
    float x;
    Color color;
} kLines[] = {{"等級達到", 44, kNoticeRed},
              {"Lv46", 95, kNoticeRose},
              {"可以移居到", 159, kNoticeRed},
              {"紐約", 188, kNoticeRose}};

// Indexed by the image kind, 0 being kNoticeImages and 3 kPhoneImages. The empty entries between
// them keep the last folder at its index.
constexpr const char* kFolders[] = {"Image_UI_Notice/", "", "", "Image_UI/phone/"};

}  // namespace

void CPannelMapBoard::initWithScene() {
    m_windowSize = kWindowSize;
    m_sound = ZamSoundManager::sharedData();
    m_gameLayer = ZamUtility::getGameLayer();
    setPosition(hand_built::kOrigin);
    if (m_gameLayer) m_gameLayer->addChild(this, zorder::kPanel);
}

void CPannelMapBoard::onEnter() {
    Layer::onEnter();
    ZamUtility::addTargetedDelegateSafely(this, touch_priority::kPanel, true);
}

Sprite* CPannelMapBoard::initSpriteWithFileName(const std::string& name, Point point, int kind) {
    // A kind outside the table, such as -1 or 4, gives no folder, and the name is used alone with
    // .png added.
    const char* folder = kind >= 0 && kind < std::ssize(kFolders) ? kFolders[kind] : "";
    Sprite* sprite = ZamUtility::initZamSprite(format("%s%s.png", folder, name));
    if (sprite) sprite->setPosition(point);
    return sprite;
}

void CPannelMapBoard::generateSpritesUI() {
    Sprite* board = initSpriteWithFileName("notice_back", kBoardCorner, kNoticeImages);
    // Everything else hangs on the board, so without its picture nothing more is built.
    if (!board) return;
    board->setAnchorPoint(kAnchorBottomLeft);
    addChild(board, zorder::kDrop);
    m_board = board;

    if (ZamGameData::sharedData()->getM_cityLevel() == kFirstCity) {
        if (Sprite* city = initSpriteWithFileName("back_downtown", kCityCorner, kNoticeImages)) {
            city->setAnchorPoint(kAnchorBottomLeft);
            board->addChild(city);
            m_city = city;
        }
        // The words follow each other on one line, each no sooner than its own place.
        float right = 0;
        for (std::size_t i = 0; i < std::size(kLines); ++i) {
            const auto& line = kLines[i];
            // If the first label is 60 wide at 44, right becomes 104 and the second starts at
            // max(95, 108) = 108. If it is 40 wide, 84 + 4 = 88 leaves the second at its own 95.
            const Point at{std::max(line.x, right + kTextGap), kTextY};
            Label* label = addLabel(board, line.text, {kTextSize, line.color, kAnchorLeft}, at);
            if (label) right = at.x + label->getContentSize().width * label->getScaleX();
            m_labels[i] = label;
        }
    }

    if (Sprite* ok = initSpriteWithFileName("btn_pink", kOkPosition, kPhoneImages)) {
        board->addChild(ok);
        m_ok = ok;
        m_okLabel = addLabel(ok, "確認", {13, kWhite}, ok->getContentSize().center());
    }
}

// Goes from the innermost child outwards: the button's label before the button, and the board
// last, as it is the parent of the rest.
void CPannelMapBoard::removeSpritesUI() {
    discard(m_okLabel);
    discard(m_ok);
    for (auto& label : m_labels) discard(label);
    discard(m_city);
    discard(m_board);
}

void CPannelMapBoard::BackToGamePlay() {
    removeSpritesUI();
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->setGamePopupState(GAME_POPUP_STATE::Play, true, true);
    // Nothing would show it again, and while it stayed it would only keep taking part in every touch.
    removeFromParent();
}

// While it is up, every touch is its own; only the button does anything.
bool CPannelMapBoard::ccTouchBegan(const Touch&) {
    return ZamUtility::getGamePopupState() == GAME_POPUP_STATE::MapBoard;
}

void CPannelMapBoard::ccTouchEnded(const Touch& touch) {
    if (m_ok && ZamUtility::PtInRectToSpace(m_ok.get(), touch.location)) BackToGamePlay();
}
