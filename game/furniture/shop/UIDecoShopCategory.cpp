/*
 * Shows the eight furniture categories as cards in a scrolling list, two to a column, and closes
 * again once a card or the close button is pressed. The constructor loads the layout first, then
 * builds the list and fills it with cards, and only then starts polling and adds the currency bar.
 * A card keeps its own copy of the table row that getCatalogData hands out, and reports a tap to
 * onSelectDP. The tutorial hides the close button, stops the scrolling and leaves a single card
 * with a command.
 */
#include "game/furniture/shop/UIDecoShopCategory.h"

#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/scene/GameSceneTopAccumUI.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/ui/cUICustomScroll.h"

#include <array>

namespace {

constexpr const char* kIconFolder = "CH_UI_Resources/Image_Category_Cut/";

constexpr Rect kListArea{7, 19, 625, 295};
constexpr Point kListTouchOrigin{0, 10};
// In window pixels: the list's own corner.
constexpr Point kListVisitPixels{15, 38};
constexpr int kListViewCount = 1;
constexpr int kRows = 2;
constexpr int kListZ = -1;
constexpr int kBackgroundZ = -2;

constexpr float kColumnPitch = 255;
constexpr float kUpperRowY = 148;
constexpr float kLowerRowY = 1;
// While the tutorial runs only the cat beds may be chosen.
constexpr int kTutorialCard = 1;

constexpr Point kIconPosition{8, 24};
constexpr int kIconZ = -1;
constexpr TextStyle kNameText{12, {198, 56, 0}, kAnchorBottom};
constexpr Point kNamePosition{133, 123};
constexpr TextStyle kDescriptionText{10, {136, 76, 33}, kAnchorBottom};
constexpr Point kDescriptionPosition{126, 14};

constexpr TextStyle kMoneyText{12, {86, 64, 43}, {1, 0}};
constexpr Point kMoneyPosition{89, 1};

struct CategoryRow {
    const char* name;
    const char* description;
    const char* image;
    int kind;
};

// The order is also the layout: initDP puts row 0 at the lower left, row 1 above it, and so on
// column by column. Moving a row also changes which category kTutorialCard, an index into this
// table, leaves open.
constexpr std::array<CategoryRow, UIDecoShopCategory::kCategoryCount> kCategories{{
    {"裝飾家具", "把窩裝飾得漂亮一點吧！", "furniture_category01.png", 0},
    {"貓窩", "貓咪們可以舒服睡覺。", "furniture_category05.png", 9},
    {"飼料用品", "餵飼料給肚子餓的貓咪吧。", "furniture_category03.png", 6},
    {"供水機", "給口渴的貓咪水吧。", "furniture_category04.png", 8},
    {"洗手間", "這是貓咪們愛用的洗手間。", "furniture_category02.png", 5},
    {"抓板", "給貓咪們用爪子抓。", "furniture_category06.png", 10},
    {"貓爬架", "貓咪們喜歡爬上玩耍。", "furniture_category07.png", 11},
    {"玩具", "貓咪們喜歡拿去玩。", "furniture_category08.png", 12},
}};

bool inTutorial() { return QuestBook::getInstance()->IsTutorialQuest(); }

}  // namespace

std::unique_ptr<tCategoryData> getCatalogData(int type) {
    // Numbers start at 1 while the table starts at 0, so 1 gives the first row and 8 the last; 0
    // and 9 give null.
    if (type < 1 || type > std::ssize(kCategories)) return nullptr;
    const CategoryRow& row = kCategories[type - 1];
    return std::make_unique<tCategoryData>(tCategoryData{row.name, row.description, row.image, row.kind});
}

// ---- A card

void UIDecoShopCategoryDP::initDPBox(const tCategoryData* record, Point position) {
    // Without a record the card stays unbuilt and getRecord returns null, which onSelectDP takes
    // as kind 0. The copy has to be made before setDPBox, which reads the texts and the file name
    // from it.
    if (!record) return;
    m_record = std::make_unique<tCategoryData>(*record);
    load("CH_UI_Resources/Xml/furnitureshop_main_list.xml");
    setDPBox();
    setPosition(position);
}

void UIDecoShopCategoryDP::createControl(UIResource* resource) {
    if (resource->id == "btn_back") m_box = addSprite(*resource);
}

void UIDecoShopCategoryDP::setDPBox() {
    initIcon();
    m_name = addLabel(this, m_record->name, kNameText, kNamePosition);
    m_description = addLabel(this, m_record->description, kDescriptionText, kDescriptionPosition);
}

void UIDecoShopCategoryDP::initIcon() {
    const std::string file = format("%s%s", kIconFolder, m_record->imageFile);
    logLine("fileName = %s", file);
    m_icon = ZamUtility::initZamSprite(file);
    // A card whose picture can't be made keeps its name and description.
    if (!m_icon) return;
    m_icon->setAnchorPoint(kAnchorBottomLeft);
    m_icon->setPosition(kIconPosition);
    addChild(m_icon, kIconZ);
}

// ---- The screen

UIDecoShopCategory::UIDecoShopCategory() {
    playEffect(Sound::Tap);
    load("CH_UI_Resources/Xml/furnitureshop_main.xml");
    initScrollView();
    initDP();
    startPolling();
    m_currencyBar = make<GameSceneTopAccumUI>(false, false);
    addChild(m_currencyBar);
}

UIDecoShopCategory::~UIDecoShopCategory() {
    if (m_list) m_list->releaseAllItems();
}

void UIDecoShopCategory::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_close") {
        m_close = addButton(*resource, &UIDecoShopCategory::onBtnX);
        m_close->setMinTouchSize(kCloseTouchSize);
        m_close->setVisible(!inTutorial());
    }
    if (id == "main_title") addSprite(*resource);
    if (id == "bg_gold") m_goldBox = addSprite(*resource);
    if (id == "bg_cash") m_cashBox = addSprite(*resource);
    if (id == "bg") m_background = addSprite(*resource, kBackgroundZ);
}

void UIDecoShopCategory::initScrollView() {
    m_list = make<cUICustomScroll>(static_cast<int>(kListArea.width), static_cast<int>(kListArea.height));
    m_list->initScroll(kListViewCount, kCategoryCount, kRows, kListTouchOrigin);
    m_list->setPosition(kListArea.origin());
    m_list->SetVisitPosition(kListVisitPixels.x, kListVisitPixels.y);
    m_list->setUseSubScroll(true, true);
    m_list->setSubScrollVisible(false);
    // The card left open in the tutorial is in the first column, so it is in view without
    // scrolling.
    m_list->setScrollable(!inTutorial());
    addChild(m_list, kListZ);
}

void UIDecoShopCategory::initDP() {
    for (int index = 0; index < kCategoryCount; ++index) {
        // Index 5 gives column 5 >> 1 = 2, so x = 510, and being odd it goes to the upper row at y
        // = 148. Index 4 sits below it at the same x, with y = 1.
        const Point position{static_cast<float>(index >> 1) * kColumnPitch, index % 2 ? kUpperRowY : kLowerRowY};
        logLine("_categoryDP Size = x:%f, y:%f", position.x, position.y);
        auto* card = make<UIDecoShopCategoryDP>();
        const auto record = getCatalogData(index + 1);
        card->initDPBox(record.get(), position);
        // In the tutorial the other cards are still drawn but get no command.
        if (!inTutorial() || index == kTutorialCard) card->setCommand(this, &UIDecoShopCategory::onSelectDP);
        m_list->addItem(card);
    }
}

void UIDecoShopCategory::initMoney() {
    const ZamGameData& player = *ZamGameData::sharedData();
    m_gold = addLabel(m_goldBox, format("%qi", static_cast<long long>(player.getM_gold())), kMoneyText, kMoneyPosition);
    m_cash = addLabel(m_cashBox, format("%d", player.getM_cash()), kMoneyText, kMoneyPosition);
}

void UIDecoShopCategory::loopCheckTouched(float) {
    // The close button isn't polled until this flag is set.
    if (ZamGameData::sharedData()->m_bInitReplyDone) pollButtonsIn(GAME_POPUP_STATE::DecoShopCategory, {m_close});
}

void UIDecoShopCategory::onBtnX() {
    BackToGamePlay();
    playEffect(Sound::Close);
}

void UIDecoShopCategory::onSelectDP(UIDecoShopCategoryDP* card) {
    // The kind is read before the closing, so the card isn't touched once the screen is on its way
    // out.
    const int kind = card->getRecord() ? card->getRecord()->kind : 0;
    BackToGamePlay();
    logLine("Decoshop Kind = %d", kind);
}

void UIDecoShopCategory::resetTopUI() {
    if (m_currencyBar) m_currencyBar->resetLabel();
}

void UIDecoShopCategory::BackToGamePlay() {
    // Polling stops first, so that loopCheckTouched isn't left running on a screen that is
    // closing.
    stopPolling();
    closeToPlay();
    playEffect(Sound::Close);
}
