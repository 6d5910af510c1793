/*
 * Runs the breeding window with its two lists of cats. The constructor loads the panel, creates
 * both lists and fills only the first. A choice there puts the cat in its box and fills the second
 * list with the partners that suit it; a choice in the second brings out the breeding button. That
 * button closes the window and hands both ids to CatBreedingMng.
 */
#include "game/screens/family/cats/UICatBreeding.h"

#include "game/character/CzamCharacter.h"
#include "game/data/family/BreedingDataManager.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/NpcManager.h"
#include "game/screens/family/FamilyWidgets.h"
#include "game/ui/VerticalLists.h"

namespace {

// Where one list stands: its view, the x of its two columns, and the place of the mark for an
// empty list.
struct ListLayout {
    Point viewInPixels;
    std::array<float, 2> columns;
    Point emptyMark;
};
constexpr ListLayout kLists[] = {{{105, 70}, {8, 133}, {60, 50}}, {{635, 70}, {273, 398}, {320, 50}}};
constexpr int kListWidth = 270;
constexpr int kListHeight = 125;
constexpr int kRowHeight = 55;
constexpr int kRowsInView = 3;
constexpr int kCellsPerRow = 2;
constexpr float kTopRowY = 65;

constexpr TextStyle kGuideText{11, {146, 85, 8}};
constexpr Point kGuidePosition{280, 285};
constexpr float kBreedButtonPulse = 1.1f;

constexpr TextStyle kCellNameText = standing(11, {102, 60, 60});
constexpr Point kCellNamePosition{90, 20};
constexpr Point kCellFigurePosition{4, -4};
constexpr float kCellFigureScale = 1;

}  // namespace

int UICatBreedingDP::getItemHeight() { return kRowHeight; }

void UICatBreedingDP::loadSprite() {
    if (beginLoading()) load("CH_UI_Resources/Xml/breeding_ui_list.xml");
}

void UICatBreedingDP::createControl(UIResource* resource) {
    if (resource->id == "breeding_list") {
        m_card = addSprite(*resource);
        addFigure(m_card, catFigure(m_cat.npc_id), kCellFigurePosition, kCellFigureScale);
        addLabel(m_card, m_cat.npc_nm, kCellNameText, kCellNamePosition);
    }
    // The mark starts out from m_isChosen, so a choice made before the cell is loaded is not lost.
    if (resource->id == "list_select") setShown(m_mark = addSprite(*resource), m_isChosen);
    if (resource->id == "list_unable") setShown(addSprite(*resource), !m_canBreed);
}

void UICatBreedingDP::showSelectImg(bool chosen) { setShown(m_mark, m_isChosen = chosen); }

bool UICatBreedingDP::touchEndedWithLocation(Point point) {
    // A cat that cannot breed ignores touches, and so do all cells while another popup state is
    // up.
    return m_canBreed && ZamUtility::getGamePopupState() == GAME_POPUP_STATE::CatBreeding &&
           fireIfInside(m_card, point);
}

UICatBreeding::UICatBreeding() {
    takePanelTouches();
    dimTheGame();
    // Both lists hang on m_listBack, so without it there is nothing to fill.
    if (!loadCentered("CH_UI_Resources/Xml/breeding_ui.xml") || !m_listBack) return;
    addLabel(this, "請選擇2隻飼養中的貓咪, 成功飼育的話會有新的貓咪!", kGuideText, kGuidePosition);
    InitScrollView();
    setBoxDP(First);
}

void UICatBreeding::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "box_01") m_sides[First].box = addSprite(*resource);
    if (id == "box_02") m_sides[Partner].box = addSprite(*resource);
    if (id == "bg_back") m_listBack = addSprite(*resource);
    if (id == "no_breeding") m_emptyMark = hidden(addSprite(*resource));
    if (id == "btn_close" && (m_close = addButton(*resource, &UICatBreeding::closePopup)))
        m_close->setMinTouchSize(kCloseTouchSize);
    if (id == "breeding_btn" && (m_breed = hidden(addButton(*resource, &UICatBreeding::sendServerBreeding))))
        m_breed->runAction(pulse(kBreedButtonPulse, 1));
}

void UICatBreeding::InitScrollView() {
    // Both lists are created here, since setBoxDP() relies on their being there.
    for (const SideIndex index : {First, Partner}) {
        QmScroll* list = m_sides[index].list = make<QmScroll>(kListWidth, kListHeight);
        list->initScroll(kRowsInView, 0, kCellsPerRow, kRowHeight);
        list->SetVisitPosition(kLists[index].viewInPixels.x, kLists[index].viewInPixels.y);
        m_listBack->addChild(list);
    }
}

std::vector<UICatBreedingDP*> UICatBreeding::firstCatCells() const {
    std::vector<UICatBreedingDP*> cells;
    for (const InvenNpcInfo* cat : NpcInven::getInstance()->getTopKindList()) {
        // A cat that fails the check still gets a cell, but one that is veiled and cannot be
        // chosen.
        const bool canBreed = BreedingDataManager::getInstance()->breedingLeverChk(cat->key, cat->level);
        cells.push_back(make<UICatBreedingDP>(*cat->data, canBreed));
    }
    return cells;
}

// A partner that the player does not own is shown, but cannot be chosen.
std::vector<UICatBreedingDP*> UICatBreeding::partnerCells() const {
    const BreedingDataManager& pairs = *BreedingDataManager::getInstance();
    const InvenNpcInfo* first = NpcInven::getInstance()->getInvenCatId(m_sides[First].chosenId);
    std::vector<UICatBreedingDP*> cells;
    for (const int id : pairs.breedingSubCatList(m_sides[First].chosenId)) {
        const InvenNpcInfo* owned = NpcInven::getInstance()->getInvenCatId(id);
        // The pair is checked with the levels of both cats, so both have to be in the inventory
        // before the check is asked.
        const bool canBreed = first && owned && pairs.breedingSubCatChk(first->key, first->level, id, owned->level);
        // An id without a catalogue entry gets no cell, as there would be no name or figure to
        // show.
        if (const NpcData* cat = NpcManager::getInstance()->getItemByNpcID(id))
            cells.push_back(make<UICatBreedingDP>(*cat, canBreed));
    }
    return cells;
}

void UICatBreeding::setBoxDP(SideIndex index) {
    const std::vector<UICatBreedingDP*> cells = index == First ? firstCatCells() : partnerCells();
    QmScroll& list = *m_sides[index].list;
    list.resizeScroll(static_cast<int>(cells.size()));
    logLine("scroll dp size: %d", static_cast<int>(cells.size()));
    // Both lists share one mark, so it moves to the list that is being filled.
    setShown(m_emptyMark, cells.empty());
    if (m_emptyMark) m_emptyMark->setPosition(kLists[index].emptyMark);

    for (UICatBreedingDP* cell : cells) {
        // The items already in the list give the next cell its place. The fourth cell of the first
        // list finds 3: row 3 / 2 = 1 and column 3 % 2 = 1, so x is 133 and y is 65 - 55 = 10.
        const int row = list.getItemCount() / kCellsPerRow;
        cell->setPosition({kLists[index].columns[list.getItemCount() % kCellsPerRow], kTopRowY - row * kRowHeight});
        cell->setCommand(this, index == First ? &UICatBreeding::onSelectDPMain : &UICatBreeding::onSelectDPSub);
        cell->loadSprite();
        list.addItem(cell);
    }
}

bool UICatBreeding::choose(SideIndex index, UICatBreedingDP* cell) {
    // A second touch changes nothing. For a first cat this also keeps the partner that was picked
    // for it.
    if (cell->isChosen()) return false;
    Side& side = m_sides[index];
    // Going through the whole list marks the new cell and clears the old one in the same pass, so
    // one cat at most is marked.
    for (const Ref<UICatBreedingDP>& other : side.list->getItems<UICatBreedingDP>())
        other->showSelectImg(other == cell);
    side.chosenId = cell->cat().npc_id;
    // The old figure leaves the box before the new one enters, or the two would stand in each
    // other.
    discard(side.figure);
    side.figure = addCat(side.box, side.chosenId, index == First);
    return true;
}

void UICatBreeding::onSelectDPMain(UICatBreedingDP* cell) {
    if (!choose(First, cell)) return;
    // The partners depend on the first cat, so a new first cat voids the old partner: its figure
    // goes, its id returns to 0, and the list is filled afresh.
    discard(m_sides[Partner].figure);
    m_sides[Partner].chosenId = 0;
    setBoxDP(Partner);
}

void UICatBreeding::loopCheckTouched(float) {
    // A partner can only be picked after a first cat, so the partner's id alone tells that the
    // pair is complete.
    setShown(m_breed, m_sides[Partner].chosenId != 0);
    pollButtonsIn(GAME_POPUP_STATE::CatBreeding, {m_close, m_breed});
}

void UICatBreeding::sendServerBreeding() {
    closePopup();
    CatBreedingMng::catBreedingServerStart(m_sides[First].chosenId, m_sides[Partner].chosenId);
}
