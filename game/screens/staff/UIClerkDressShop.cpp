/*
 * Dresses the clerks on the map: it shows an enlarged copy of one clerk beside a scrolling list of
 * clothes. The clerk, the mode (store or owned items) and the category chosen in that mode
 * together decide the list, so a change to any of them ends in resetDPList. Buying opens a
 * confirmation popup with the totals, and ResultBuyClothes brings the panel in line with the
 * outcome. For a new player the same panel serves character creation, without the close button,
 * money and clerk arrows.
 */
#include "game/screens/staff/UIClerkDressShop.h"

#include "game/app/title/PopupCreateCharacter.h"
#include "game/character/GCharacterManager.h"
#include "game/data/looks/CharacItemsInven.h"
#include "game/data/staff/NpcManager.h"
#include "game/furniture/deco/DecoPop.h"
#include "game/scene/GameScene.h"
#include "game/scene/Gauge.h"
#include "game/scene/Screens.h"
#include "game/scene/Shorthands.h"
#include "game/screens/shop/PopupDressShop.h"
#include "game/screens/staff/UIClerkDressShopDP.h"

using namespace shorthand;

namespace {

// An entry's position is the number of its button and icon in the script, while kind is the number
// the item tables are searched with. They differ: position 1 has kind 6 and position 2 has kind 1.
// playerOnly entries are closed to everyone but the clerk at index 0.
constexpr struct Category {
    const char* caption;
    eCDS_KIND kind;
    bool playerOnly = false;
} kCategories[UIClerkDressShop::kCategoryCount] = {
    {"臉", 0, true}, {"頭髮", 6, true}, {"上半身服裝", 1}, {"下半身服裝", 2}, {"連衣裙", 3}, {"鞋子", 4}, {"帽子", 5},
};

constexpr const char* kStoreCaption = "商店";
constexpr const char* kMyItemsCaption = "我的道具";
constexpr Color kUnchosen{153, 153, 153};
constexpr TextStyle kButtonText{9, color::kDarkBrown};
constexpr TextStyle kIdleTabText{9, {100, 100, 100}};
constexpr TextStyle kTotalText{10, kPaleText, kAnchorLeft};

constexpr int kRows = 2;
constexpr float kRowY[kRows] = {134, 14};
constexpr int kColumnStep = 90;
// Twelve cells in two rows are the first six columns; later cells join the list without their
// sprites.
constexpr int kCellsBuiltAtOnce = 12;
constexpr int kEverythingWorn = 2;  // the kind of confirmation

// Dereferences the scene unchecked, so it may be used only while a game scene exists.
GameScene& scene() { return *ZamUtility::getGameScenePtr(); }

// The map's list also holds passers-by, guests and pets, none of whom the player dresses.
std::vector<const GCharacter*> people() {
    std::vector<const GCharacter*> clerks;
    for (const Ref<GCharacter>& character : scene().getM_charManager()->getM_charInstance()) {
        if (character->isClerk()) clerks.push_back(character.get());
    }
    return clerks;
}

// A clerk whom the player has not renamed goes by the catalogue's name.
std::string nameOf(const GCharacter& clerk) {
    const NpcData* record = NpcManager::getInstance()->getItemByNpcID(clerk.getCatKey());
    // Without a catalogue record the nickname is used even when it is empty.
    return clerk.getM_NickName().empty() && record ? record->npc_nm : clerk.getM_NickName();
}

// Cut between characters, never inside one.
std::string shortened(const std::string& name) {
    // The limit counts bytes, not characters. Five characters of three bytes each take 15, so the
    // cut falls after the third, at byte 9, and ".." follows. The loop cannot run past the end,
    // because a name that gets this far is longer than the limit.
    constexpr std::size_t kMostBytes = 9;
    if (name.size() <= kMostBytes) return name;
    std::size_t end = 0;
    while (end + utf8CharLength(name, end) <= kMostBytes) end += utf8CharLength(name, end);
    return name.substr(0, end) + "..";
}

}  // namespace

void UIClerkDressShop::open(int clerkIndex) {
    auto* shop = tryOpenScreen<UIClerkDressShop>(State::ClothesShop, zorder::kPanel, Entrance::None);
    if (!shop) return;
    // The clerk has to be chosen before the list is filled, since the list depends on the clerk's
    // sex and on whether it is the player.
    shop->showAssistant(clerkIndex);
    shop->setDPList();
}

// m_creating is initialised before the body runs, because createControl reads it while build loads
// the script.
UIClerkDressShop::UIClerkDressShop() : StaffPanel(State::ClothesShop), m_creating(scene().isNewPlayer()) {
    if (!build("UI_Resources/character.xml", m_creating ? "キャラクター 設定" : "スタッフユニフォームストア")) return;
    addLabels();
    m_list = addList({10, -10, 350, 252}, UIClerkDressShopDP::kWidth, kRows);
}

void UIClerkDressShop::onEnter() {
    StaffPanel::onEnter();
    // The scene holds a plain pointer to this panel while it is shown; onExit clears it so that it
    // never outlasts the panel.
    if (GameScene* game = ZamUtility::getGameScenePtr()) game->setM_isUIClerkDressShop(this);
}

void UIClerkDressShop::onExit() {
    if (GameScene* game = ZamUtility::getGameScenePtr()) game->setM_isUIClerkDressShop(nullptr);
    StaffPanel::onExit();
}

// While a purchase awaits its answer, the panel takes no taps, so the clerk and the totals cannot
// change under it.
bool UIClerkDressShop::acceptsTaps() const { return StaffPanel::acceptsTaps() && !player().m_bDressBuyPending; }

void UIClerkDressShop::BackToGamePlay() {
    scene().UpdatePopularPoint();
    StaffPanel::BackToGamePlay();
}

// ---- Controls

void UIClerkDressShop::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    // tab_1 must be added before tab_2, because setMode selects a tab by the mode's numeric value:
    // Store is 0 and MyItems is 1.
    if (id == "tab_1") addTab(*resource, kStoreCaption, {273, 532}, &UIClerkDressShop::onTabStore, kIdleTabText);
    if (id == "tab_2") addTab(*resource, kMyItemsCaption, {461, 532}, &UIClerkDressShop::onTabInven, kIdleTabText);
    if (id == "gage_gift") m_gauge = addSprite(*resource);
    if (id == "menu_shadow" || id == "menu_select") addSprite(*resource, zorder::kLabel);
    for (const char* decoration : {"deco_back", "gage_gift_back", "deco_m", "spBuyCash", "spBuyGold"}) {
        if (id == decoration) addSprite(*resource);
    }
    if (id == "all_buy") {
        auto* button =
            addButton(*resource, m_creating ? "儲存" : "全部購買", kButtonText, &UIClerkDressShop::onBtnAllBuy);
        m_buttons.push_back(button);
        // In creation this button saves the character, and it is moved and doubled in size.
        if (m_creating) {
            button->setPosition({300, 260});
            button->setScale(2);
        }
    }
    addCategory(*resource);
    if (!m_creating) addCommand(*resource);
}

// What the creation of a character does without.
void UIClerkDressShop::addCommand(const UIResource& resource) {
    // These controls stay null or absent during creation, which is why setMode checks m_modeButton
    // before using it.
    const std::string& id = resource.id;
    if (id == "btn_close") addCloseButton(resource);
    if (id == "sub_money" || id == "gold_m" || id == "cash_m") addSprite(resource);
    if (id == "arrow_name_left") m_buttons.push_back(addButton(resource, [this] { stepClerk(-1); }));
    if (id == "arrow_name_right") m_buttons.push_back(addButton(resource, [this] { stepClerk(1); }));
    if (id == "return")
        m_buttons.push_back(addButton(resource, "恢復原狀", kButtonText, &UIClerkDressShop::onBtnReturn));
    if (id == "btn_action") {
        m_modeButton = addButton(resource, kMyItemsCaption, kButtonText, &UIClerkDressShop::onBtnAction);
        m_buttons.push_back(m_modeButton);
    }
}

void UIClerkDressShop::addCategory(const UIResource& resource) {
    constexpr TextStyle kCaptionText{7, kUnchosen};
    constexpr float kCaptionY = 6;
    // The range check ignores other ids and keeps a number from the script from reaching past the
    // category arrays.
    if (const int icon = resource.indexIn("menu_icon%d"); icon >= 0 && icon < kCategoryCount) {
        m_categoryIcons[icon] = addSprite(resource);
    }
    if (const int tab = resource.indexIn("btn_tab%d"); tab >= 0 && tab < kCategoryCount) {
        cUIButton* button = addButton(resource, kCategories[tab].caption, kCaptionText, &UIClerkDressShop::onMenuStore);
        button->setLabelPosition({button->getContentSize().center().x, kCaptionY});
        // onMenuStore reads the category back from this tag, as all category buttons share that
        // handler.
        button->setTag(tab);
        m_buttons.push_back(button);
    }
}

void UIClerkDressShop::addLabels() {
    m_npcNotice = createDefaultTTF("NPCスタッフは、顔とヘアの\n変更はできません。", {480, 50}, Align::Center,
                                   {-90, 230}, 12, kWhite);
    m_name = addLabel(this, {}, {12, kWhite}, {418, 217});
    m_goldTotal = addLabel(this, {}, kTotalText, {384, 66});
    m_gemTotal = addLabel(this, {}, kTotalText, {448, 66});
    resetTotals();
    // Needs the gauge sprite, which exists only after the script has loaded.
    GaugingWithPopul();
    if (!m_creating) addMoneyLabels();
}

void UIClerkDressShop::GaugingWithPopul() {
    constexpr int kAboveGauge = 500;
    const int popularity = static_cast<int>(player().getM_Popularity());
    const int most = DecoPop::getPopPointMax();
    // The gauge is given a part of at least 0 and a whole of at least 1. With a maximum of 0 it
    // shows 0 of 1, so it is empty and nothing is divided by zero; the label still shows the raw
    // numbers.
    fillGauge(m_gauge, most > 0 ? std::max(popularity, 0) : 0, std::max(most, 1));
    addLabel(this, format("%d/%d", popularity, most), {.size = 8, .box = {70, 10}}, {420, 48.5}, kAboveGauge);
}

// ---- The person

const GCharacter* UIClerkDressShop::clerk() const {
    // The list is gathered anew on each call, so the index refers to the clerks on the map at that
    // moment. An index outside it gives null, which callers have to check.
    const auto clerks = people();
    return m_clerkIndex >= 0 && m_clerkIndex < std::ssize(clerks) ? clerks[m_clerkIndex] : nullptr;
}

void UIClerkDressShop::showAssistant(int index) {
    m_clerkIndex = index;
    initLabelName();
    ResetCharacterClothInfo();
}

void UIClerkDressShop::initLabelName() { setText(m_name, clerk() ? shortened(nameOf(*clerk())) : ""); }

void UIClerkDressShop::ResetCharacterClothInfo() {
    // The old copy goes first, so a clerk that cannot be found leaves no previous figure standing.
    discard(m_preview);
    if (!clerk()) return;
    // The manager is asked by the character's own index, since m_clerkIndex counts clerks only and
    // would miss the others on the map.
    m_preview = scene().getM_charManager()->copyCharacterWithIndex(clerk()->getM_chaIndex());
    if (!m_preview) return;
    m_preview->setPosition({368, 77});
    m_preview->setScale(2);
    addChild(m_preview);
}

void UIClerkDressShop::stepClerk(int step) {
    const int count = static_cast<int>(people().size());
    if (count == 0) return;
    resetTotals();
    // Adding count keeps the remainder from going negative: with 4 clerks, a step of -1 from index
    // 0 gives 3, and a step of 1 from index 3 gives 0.
    showAssistant((m_clerkIndex + step + count) % count);
    resetDPList();
}

// ---- The items

void UIClerkDressShop::resetDPList() {
    for (int index = 0; index < kCategoryCount; ++index) {
        if (m_categoryIcons[index]) m_categoryIcons[index]->setColor(index == category() ? kWhite : kUnchosen);
    }
    const Category& shown = kCategories[category()];
    // Face and hair can be changed only for index 0; for other clerks the list stays empty and the
    // notice explains why.
    const bool forbidden = shown.playerOnly && m_clerkIndex != 0;
    m_npcNotice->setVisible(forbidden);

    std::vector<const CharacItemsData*> items;
    if (clerk() && !forbidden) {
        // A sex of 1 becomes the enum's value 1, and any other number becomes 0.
        const auto sex = static_cast<eGENDER_TYPE>(clerk()->getM_sex() == 1);
        if (isStore()) {
            items = CharacItemsManager::getInstance()->getListByKind(shown.kind, sex);
        } else {
            for (const auto* owned : CharacItemsInven::getInstance()->getListByKind(shown.kind, sex)) {
                items.push_back(owned->data);
            }
        }
    }
    // Sized on every refill, even to zero; StaffPanel disables a list without items.
    m_list->resizeScroll(static_cast<int>(items.size()));
    for (int index = 0; index < std::ssize(items); ++index) {
        auto* cell = make<UIClerkDressShopDP>(m_mode, *items[index], m_creating);
        // Cells fill a column from top to bottom before moving right: index 0 is at (0, 134),
        // index 1 at (0, 14) and index 2 at (90, 134).
        cell->setPosition({index / kRows * kColumnStep, kRowY[index % kRows]});
        cell->setCommand(this, &UIClerkDressShop::onSelectDPBox);
        if (index < kCellsBuiltAtOnce) cell->loadSprite();
        m_list->addItem(cell);
    }
}

void UIClerkDressShop::setMode(CLERK_DRESS_SHOP_TAB mode) {
    m_mode = mode;
    m_tabs->initTab(static_cast<int>(mode));
    // The button names the mode it leads to, not the one being shown.
    if (m_modeButton) m_modeButton->setLableString(isStore() ? kMyItemsCaption : kStoreCaption);
    resetDPList();
}

void UIClerkDressShop::onMenuStore(Node* button) {
    // category() returns a reference to the current mode's slot, so the store and the owned items
    // each remember their own choice.
    category() = button->getTag();
    resetDPList();
}

// ---- Buying

void UIClerkDressShop::resetTotals() {
    m_totals = {};
    setText(m_goldTotal, IntToStr(m_totals.gold));
    setText(m_gemTotal, IntToStr(m_totals.gems));
}

void UIClerkDressShop::onBtnReturn() {
    if (!isStore()) return;
    // Copying the clerk from the map again drops whatever the preview was wearing, and the totals
    // must go with it.
    ResetCharacterClothInfo();
    resetTotals();
}

void UIClerkDressShop::onBtnAllBuy() {
    if (!isStore()) return;
    const auto [gold, gems, popularity] = m_totals;
    const bool asking =
        m_creating ? tryOpenPopup<PopupCreateCharacter>(State::Confirm) != nullptr
                   : tryOpenPopup<PopupDressShop>(State::Confirm, kEverythingWorn, gold, gems, popularity) != nullptr;
    // Taps are blocked only if a popup really opened; otherwise nothing would be on screen to give
    // the controls back.
    setControlEnable(!asking);
}

void UIClerkDressShop::ResultBuyClothes(bool isBought) {
    // The question is closed through its own "no" handler before the panel changes; it may already
    // be gone.
    if (auto* question = ZamUtility::findScreen<PopupDressShop>(State::Confirm)) question->onSelectNo();
    if (isBought) {
        setLabelGold();
        setLabelCash();
        resetTotals();
    } else {
        // After a failed purchase the preview returns to what the clerk wears on the map.
        ResetCharacterClothInfo();
    }
    resetDPList();
}
