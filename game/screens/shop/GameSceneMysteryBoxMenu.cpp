/*
 * Lists the boxes of one shop section in a horizontal scroll and leads on to the contents of the
 * one tapped. The constructor loads the panel's script, then makes a row for each box that passes
 * the filter. Each row loads its own script and reports taps through its command to onSelectDP,
 * which opens the contents panel with that row's box. The back button returns to the shop's first
 * panel.
 */
#include "game/screens/shop/GameSceneMysteryBoxMenu.h"

#include "game/screens/shop/GameSceneMysteryBox.h"
#include "game/screens/shop/GameSceneMysteryBoxItem.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/ui/cUICustomScroll.h"

namespace {

constexpr Rect kListArea{0, 0, 625, 268};
constexpr int kVisibleRows = 4;
constexpr int kRowWidth = 124;
// Two units more than the row width, which leaves a narrow gap between neighbours.
constexpr float kRowStep = 126;
constexpr Point kFirstRow{17, 12};
constexpr Point kRandomPromptPosition{287.5f, 13.5f};
constexpr Point kSetPromptPosition{252.5f, 13.5f};

constexpr float kNameHeight = 227.5f;
constexpr Point kPictureCentre{61, 139};
constexpr Point kOnlyDigit{16, 32};
constexpr Point kTensDigit{9, 32};
constexpr Point kUnitsDigit{18, 35};

}  // namespace

// m_section is set before build, since createControl reads it while the script loads.
GameSceneMysteryBoxMenu::GameSceneMysteryBoxMenu(tMysteryShop section) : m_section(section) {
    build("UI_Resources/Xml/shop_mbox2.xml");
    setMysteryDPList();
}

void GameSceneMysteryBoxMenu::createControl(UIResource* resource) {
    // The base class makes the close button and the gold and gem labels; this class adds only what
    // is its own.
    MysteryPanel::createControl(resource);
    const std::string& id = resource->id;
    const bool random = m_section == tMysteryShop::Random;
    if (id == "btn_back") {
        m_back = addButton(*resource, &GameSceneMysteryBoxMenu::onBtnBack);
        m_back->setMinTouchSize(kCloseTouchSize);
    }
    if (id == "sp_textbox")
        addLabel(addSprite(*resource), "請選擇要購買的箱子", kMysteryPromptText,
                 random ? kRandomPromptPosition : kSetPromptPosition);
    // The script holds the captions and lines of both sections, and only those of the current one
    // become sprites.
    if (random ? id == "random_text" || id == "random_line" : id == "set_text" || id == "set_line")
        addSprite(*resource);
}

void GameSceneMysteryBoxMenu::setMysteryDPList() {
    BoxListDataManager::List boxes = BoxListDataManager::getInstance()->getBoxListByType(boxTypeOf(m_section));
    // Boxes flagged goldView are dropped before the scroll is sized, so the row count and the
    // positions below leave no holes.
    std::erase_if(boxes, fieldIs(&BoxListData::goldView, true));
    cUICustomScroll* list = cUICustomScroll::addTo(this, kListArea, kVisibleRows);
    list->resizeScroll(static_cast<int>(boxes.size()));
    for (const BoxListData* box : boxes) {
        auto* row = make<GameSceneMysteryBoxMenuDP>();
        // The item count is read before the row is added, so it is the row's index. The third row
        // has index 2 and stands at x = 17 + 126 * 2 = 269.
        row->initDPBox(box, kFirstRow + Point(kRowStep * static_cast<float>(list->getItemCount()), 0));
        row->setCommand(this, &GameSceneMysteryBoxMenu::onSelectDP);
        list->addItem(row);
    }
}

void GameSceneMysteryBoxMenu::onSelectDP(GameSceneMysteryBoxMenuDP* row) {
    // Taps count only while this list is the current popup state, so a tap arriving after the
    // state has moved on opens nothing.
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::MysteryBoxList) return;
    playEffect(Sound::Tap);
    resetMysteryBoxItem(row->getBox());
}

void GameSceneMysteryBoxMenu::resetMysteryBoxItem(const BoxListData* box) {
    if (box) goTo<GameSceneMysteryBoxItem>(GAME_POPUP_STATE::MysteryBoxContents, box);
}

void GameSceneMysteryBoxMenu::onBtnBack() {
    goTo<GameSceneMysteryBox>(GAME_POPUP_STATE::MysteryShop);
    playEffect(Sound::Close);
}

int GameSceneMysteryBoxMenuDP::getItemWidth() { return kRowWidth; }

// Loads at once, unlike the rows of a box's contents. The box must be stored first, because
// createControl reads its flags and prices.
void GameSceneMysteryBoxMenuDP::initDPBox(const BoxListData* box, Point position) {
    m_box = box;
    setPosition(position);
    loadSprite();
}

void GameSceneMysteryBoxMenuDP::loadSprite() {
    if (beginLoading() && load("UI_Resources/Xml/shop_mbox2_list.xml")) setDPBox();
}

void GameSceneMysteryBoxMenuDP::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "bg") m_frame = addSprite(*resource);
    if (id == "sp_new" && m_box->isNew) addSprite(*resource);
    // Boxes of the Set kind show neither currency icon, whatever their costType says.
    const bool isSet = m_box->boxType == boxTypeOf(tMysteryShop::Set);
    if (id == "icon_gold" && !isSet && m_box->costType == kBoxCostGold) addSprite(*resource);
    if (id == "icon_cash" && !isSet && m_box->costType == kBoxCostGems) addSprite(*resource);
    if (id == "icon_sale" && m_box->sale > 0) addSaleDigits(addSprite(*resource));
}

// One digit is centred on the badge, while two are placed side by side. A sale of 25 gives 25 / 10
// = 2 for the tens and 25 % 10 = 5 for the units; a sale of 7 takes the single position.
void GameSceneMysteryBoxMenuDP::addSaleDigits(Sprite* badge) {
    constexpr int kBase = 10;
    const auto addDigit = [badge](int digit, Point position) {
        addImage(badge, format("UI_Resources/Image_Mbox/text_m_%d.png", digit % kBase), position);
    };
    if (m_box->sale < kBase) return addDigit(m_box->sale, kOnlyDigit);
    addDigit(m_box->sale / kBase, kTensDigit);
    addDigit(m_box->sale, kUnitsDigit);
}

void GameSceneMysteryBoxMenuDP::setDPBox() {
    // Name and picture hang on the "bg" sprite, so a script without it leaves the row empty.
    if (!m_frame) return;
    addLabel(m_frame, m_box->name, standing(9), {m_frame->getContentSize().center().x, kNameHeight});
    m_frame->addChild(make<DownloadedIcon>("/Mysterybox", m_box->bigImage + ".png", kPictureCentre), zorder::kIcon);
}
