/*
 * Shows one furniture notice in one of three layouts and, once it is confirmed, brings the windows
 * below up to date. The constructor picks the layout from the kind and the piece, and
 * createControl makes the OK button from the layout's resources. onBtnOK then either closes the
 * notice or, for a piece at its highest level, puts a second notice for the successor in its
 * place. The set window, PopupFurnUpgrade, is looked up when it is needed and passed over if it is
 * not open.
 */
#include "game/furniture/shop/PopupFurNotification.h"

#include "game/data/furniture/FurnitureInven.h"
#include "game/data/furniture/FurnitureOwnInven.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/furniture/shop/PopupFurnUpgrade.h"

namespace {

constexpr Color kOrange{189, 81, 1};
// The title ends where the cheer begins, so that they read as one line.
constexpr TextStyle kTitleText{12, kOrange, {1, 0}};
constexpr Point kTitlePosition{153, 230.5};
// The collection title hangs by its right edge at x 153, so at the full 141 it begins at x 12.
constexpr float kTitleWidth = 141;
constexpr TextStyle kCheerText{12, color::kRosewood, kAnchorBottomLeft};
constexpr Point kCheerPosition{156.5, 230.5};
constexpr TextStyle kNameText{12, kOrange, kAnchorBottom};
constexpr Point kNamePosition{135, 100.5};
constexpr Point kIconPosition{136, 167.5};
constexpr float kIconScale = 1.2f;
constexpr Point kOkTextPosition{28, 12};
constexpr Point kLastDigitPosition{167, 74};
constexpr float kDigitStep = 10.5f;

// Where the other two kinds put their parts.
struct Layout {
    Point title, cheer, icon, name;
};
constexpr Layout kLevelLayout{{117, 230}, {121, 230}, {136, 172}, {135, 100.5}};
constexpr Layout kNewLayout{{88.5, 225.5}, {91.5, 225.5}, {136, 167.5}, {135, 95.5}};
constexpr TextStyle kSubText{12, {120, 70, 68}, kAnchorBottom};
constexpr Point kSubPosition{135.5, 73};
// The bonus digits, in pixels of the design canvas from the right.
constexpr int kBonusRight = 386;
constexpr int kBonusStep = 21;
constexpr float kBonusY = 74;

// A grade other than 1 or 2, a negative one included, gets the last name.
const char* gradeName(int grade) {
    if (grade == 1) return "中級";
    return grade == 2 ? "上級" : "一般";
}

int ownedLevel(int furnitureId) {
    const InvenFurnitureOwnInfo* owned = FurnitureOwnInven::getInstance()->get(furnitureId);
    // A piece that the player has never had counts as one at its first level.
    return owned ? owned->level : 1;
}

}  // namespace

// Passes no kind, so the constructor's default, CollectionComplete, applies.
void PopupFurNotification::announceSetReward(int furnitureId) {
    openScreen<PopupFurNotification>(GAME_POPUP_STATE::FurnitureNotice, zorder::kOverPopup, Entrance::PopIn,
                                     furnitureId);
}

PopupFurNotification::PopupFurNotification(int furnitureId, POPUP_FUR_NOTI_STATE kind)
    : m_kind(kind), m_furnitureId(furnitureId), m_stateBelow(stateBelow(GAME_POPUP_STATE::FurnitureNotice)) {
    playEffect(Sound::Tap);
    const FurnitureData* piece = FurnituresManager::getInstance()->getItemByID(furnitureId);
    // A level or new-piece notice with an unknown id falls through to the collection layout, while
    // m_kind keeps the kind it was given, and onBtnOK goes by m_kind.
    if (kind == POPUP_FUR_NOTI_STATE::LevelReached && piece) {
        setUpLevelReached(*piece);
    } else if (kind == POPUP_FUR_NOTI_STATE::NewFurniture && piece) {
        setUpNewFurniture(*piece);
    } else {
        setUpCollectionComplete();
    }
}

void PopupFurNotification::setUpCollectionComplete() {
    loadCentered("CH_UI_Resources/Xml/upgrade_complete.xml");
    addHeadline("スペシャル家具コレクション完成！", kTitlePosition, "達成おめでとう！", kCheerPosition);
    // An unknown reward leaves the headline alone, without points, picture or name.
    if (const FurnitureData* reward = FurnituresManager::getInstance()->getItemByID(m_furnitureId)) {
        initPopNum(reward->POP);
        addFurnitureIcon(this, reward->ImgNum, kIconPosition, kIconScale);
        addLabel(this, reward->Name, kNameText, kNamePosition);
    }
}

void PopupFurNotification::addHeadline(const std::string& title, Point titleAt, const std::string& cheer,
                                       Point cheerAt) {
    Label* titleLabel = addLabel(this, title, kTitleText, titleAt);
    shrinkToWidth(titleLabel, kTitleWidth);
    // The scale is read after the shrinking; read earlier, it would leave the cheer larger than a
    // shrunken title.
    addLabel(this, cheer, kCheerText, cheerAt)->setScale(titleLabel->getScale());
}

void PopupFurNotification::setUpLevelReached(const FurnitureData& piece) {
    loadCentered("CH_UI_Resources/Xml/upgrade_levelup.xml");
    initBonusNum(piece.LearnXP);
    addHeadline(format("家具 レベル%d", ownedLevel(piece.ObjectNum)), kLevelLayout.title, "達成おめでとう！",
                kLevelLayout.cheer);
    addFurnitureIcon(this, piece.ImgNum, kLevelLayout.icon, kIconScale);
    addLabel(this, piece.Name, kNameText, kLevelLayout.name);
}

void PopupFurNotification::setUpNewFurniture(const FurnitureData& piece) {
    loadCentered("CH_UI_Resources/Xml/upgrade_new.xml");
    addHeadline(gradeName(piece.Grade), kNewLayout.title, "家具の獲得おめでとう！", kNewLayout.cheer);
    addFurnitureIcon(this, piece.ImgNum, kNewLayout.icon, kIconScale);
    addLabel(this, piece.Name, kNameText, kNewLayout.name);
    initSubMent();
}

void PopupFurNotification::initSubMent() {
    m_subLabel = addLabel(this, "今からストアで購入できます！", kSubText, kSubPosition);
}

void PopupFurNotification::initBonusNum(int value) {
    // Below 1 nothing is drawn, which also keeps a minus sign away from the digit pictures.
    if (value < 1) return;
    const std::string digits = IntToStr(value);
    const int count = static_cast<int>(digits.size());
    for (int index = 0; index < count; ++index) {
        // The halving is done in whole numbers before the cast, so half a pixel is dropped. 125
        // puts its digits at 344 / 2 = 172, 365 / 2 = 182 and 386 / 2 = 193: the last digit stays
        // put and longer numbers grow to the left.
        const float x = static_cast<float>((kBonusRight - kBonusStep * (count - 1) + kBonusStep * index) / 2);
        addImage(this, format("CH_UI_Resources/Image_Common/bonus_num_%d-hd", digits[index] - '0'), {x, kBonusY},
                 kAnchorBottomLeft);
    }
}

void PopupFurNotification::createControl(UIResource* resource) {
    if (resource->id == "btn_ok") {
        m_ok = addButton(*resource, "確　認", {10, color::kYesCaption}, &PopupFurNotification::onBtnOK);
        m_ok->setLabelPosition(kOkTextPosition);
    }
    // The icon becomes a child of the button, so btn_ok has to be handled before sp_ok_icon; in
    // the other order no icon is made.
    if (Sprite* icon = resource->id == "sp_ok_icon" && m_ok ? uiutil::SpriteZamWithResource(resource) : nullptr) {
        icon->setPosition(resource->position - m_ok->boundingBox().origin());
        m_ok->addChild(icon);
    }
}

void PopupFurNotification::initPopNum(int points) {
    if (points < 1) return;
    const std::string digits = IntToStr(points);
    // Starts far enough left for the last digit to land on x 167: 120 starts at 167 - 2 * 10.5 =
    // 146 and goes on at 156.5 and 167.
    Point position = kLastDigitPosition - Point((digits.size() - 1) * kDigitStep, 0);
    for (const char digit : digits) {
        addImage(this, format("CH_UI_Resources/Image_Common/bonus_num_%d-hd", digit - '0'), position,
                 kAnchorBottomLeft);
        position.x += kDigitStep;
    }
}

void PopupFurNotification::onBtnOK() {
    if (m_kind != POPUP_FUR_NOTI_STATE::LevelReached) return BackToGamePlay();
    if (auto* window = ZamUtility::findScreen<PopupFurnUpgrade>(GAME_POPUP_STATE::FurnitureSet))
        window->recvMsg_BuyMtrl();
    const FurnitureData* piece = FurnituresManager::getInstance()->getItemByID(m_furnitureId);
    const int successor = piece ? piece->NewFurniture : 0;
    // With a limit of 5, a piece at level 4 just closes the notice, and one at level 5 goes on if
    // it names a successor; 0 or less stands for none.
    if (!piece || successor <= 0 || ownedLevel(m_furnitureId) < piece->IcMaxFurnitureNum) return BackToGamePlay();
    // Kept on the device only: the server grants the successor with the upgrade itself.
    FurnitureOwnInven::getInstance()->add(successor);
    FurnitureInven::getInstance()->add(0, successor, 0, 1);
    // This notice closes before the next one opens, since both use the same popup state and the
    // new one reads the state below it as it is built.
    BackToGamePlay();
    openScreen<PopupFurNotification>(GAME_POPUP_STATE::FurnitureNotice, zorder::kOverPopup, Entrance::PopIn, successor,
                                     POPUP_FUR_NOTI_STATE::NewFurniture);
}

void PopupFurNotification::BackToGamePlay() {
    UIBase::BackToGamePlay();
    // The state was noted at construction, so the notice returns to whatever it was opened over.
    closeTo(m_stateBelow);
    auto* window = ZamUtility::findScreen<PopupFurnUpgrade>(GAME_POPUP_STATE::FurnitureSet);
    // Comes after the notice has closed, because callComplete closes the set window too.
    if (window && m_kind == POPUP_FUR_NOTI_STATE::CollectionComplete) window->callComplete();
    playEffect(Sound::Close);
}
