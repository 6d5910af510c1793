/*
 * Lists the album's cats in a scrolling picker and shows the name, kind and condition lines of the
 * chosen one. The constructor gathers the usable entries into m_pages, whose positions also serve
 * as picker indices and cell tags. A tap on a cell and a horizontal swipe both end in loadDPLayer,
 * which redraws the page and records it in m_current. Closing refreshes the top bar before play
 * resumes.
 */
#include "game/screens/legacy/cats/UIAlbum.h"

#include "game/data/staff/AlbumInven.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/NpcManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneTopAccumUI.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/legacy/PlacedClerks.h"
#include "game/ui/CStorePicker.h"
#include "game/ui/VerticalLists.h"

#include <algorithm>

namespace {

constexpr Rect kPickerArea{10, 35, 74, 260};
constexpr int kPickerRows = 4;
constexpr float kPickerRowHeight = 49;
constexpr Point kFirstPickerCell{3, 106};

constexpr TextStyle kNameText{15, {7, 67, 65}};
constexpr TextStyle kKindText{12, {126, 121, 121}};
constexpr TextStyle kLineText{12, {64, 54, 41}};
constexpr TextStyle kMoveText{11, {64, 54, 41}};
constexpr Point kNamePosition{67, 10.5};
constexpr Point kKindPosition{55, 0};
constexpr Point kLinePositions[AlbumData::kConditions] = {{96, 66.5}, {96, 50}, {96, 33}};

constexpr Rect kSwipeArea{100, 78, 370, 188};
constexpr float kSwipeLength = 100;
constexpr float kSwipeDrift = 50;

// Null when the player does not own the cat; the helpers below then fall back to listed data.
const InvenNpcInfo* ownedCat(const InvenAlbumInfo& entry) { return NpcInven::getInstance()->getInvenCatId(entry.id); }

// An owned cat goes by the name it is called, another by its listed name, and one that is not
// listed by an empty string.
std::string nameOf(const InvenAlbumInfo& entry) {
    if (const InvenNpcInfo* cat = ownedCat(entry)) return calledName(*cat);
    const NpcData* listed = NpcManager::getInstance()->getItemByNpcID(entry.id);
    return listed ? listed->npc_nm : std::string();
}

/// A cat grows a stage with each grade.
const AlbumData::Stage& stageOf(const InvenAlbumInfo& entry) {
    const InvenNpcInfo* cat = ownedCat(entry);
    // A cat that is not owned shows stage 0. Grades outside the table are clamped, so a negative
    // grade reads the first stage and one that is too high reads the last.
    return entry.data->stages[cat ? std::clamp(cat->grade, 0, AlbumData::kStages - 1) : 0];
}

}  // namespace

UIAlbum::UIAlbum() {
    takePanelTouches();
    if (!loadCentered("CH_UI_Resources/Xml/album.xml")) return;
    for (InvenAlbumInfo* entry : AlbumInven::getInstance()->getSortedList()) {
        // Entries without data are dropped here, which lets the rest of the screen read
        // entry->data without checking it.
        if (entry && entry->data) m_pages.push_back(entry);
    }
    // With no pages there is no picker either, and m_picker stays null.
    if (m_pages.empty()) return;
    loadDPLayer(0);
    InitPickerView();
}

bool UIAlbum::load(const std::string& path) {
    if (!UIBase::load(path)) return false;
    addChild(make<GameSceneTopAccumUI>(false, false));
    return true;
}

void UIAlbum::createControl(UIResource* resource) {
    constexpr int kCloseTouchSize = 60;
    const std::string& id = resource->id;
    if (id == "btn_close") {
        m_close = addButton(*resource, &UIAlbum::onBtnX);
        if (m_close) m_close->setMinTouchSize(kCloseTouchSize);
    }
    if (id == "btn_move") m_move = addButton(*resource, "證照", kMoveText, &UIAlbum::onBtnMove);
    if (id == "bg_name") m_nameBack = addSprite(*resource);
    if (id == "bg_kind") m_kindBack = addSprite(*resource);
    if (id == "bg_box") m_textBack = addSprite(*resource);
    if (id == "main_title" || id == "bg_gold" || id == "bg_cash" || id == "bg_effect") addSprite(*resource);
}

void UIAlbum::InitPickerView() {
    m_picker = make<cUIPickerScroll>(static_cast<int>(kPickerArea.width), static_cast<int>(kPickerArea.height));
    m_picker->initScroll(kPickerRows, std::ssize(m_pages), kPickerRowHeight);
    m_picker->setPosition(kPickerArea.origin());
    m_picker->setTouchRect(kPickerArea);
    for (int i = 0; i < std::ssize(m_pages); ++i) {
        auto* cell = make<CStorePicker>();
        // Each cell lies one row height below the one before: with a first y of 106 and a height
        // of 49, the cells start at 106, 57, 8 and -41.
        cell->initDPBox(i, kFirstPickerCell - Point(0, i * kPickerRowHeight));
        // The tag is the position in m_pages, and onMenuItem reads it back to find the page.
        cell->setTag(i);
        cell->SetTransItemBox(0);
        cell->setCommand(this, &UIAlbum::onMenuItem);
        cell->SetItemText(nameOf(*m_pages[i]));
        cell->SetNewIcon(ownedCat(*m_pages[i]) && m_pages[i]->isNew);
        m_picker->addItem(cell);
    }
    addChild(m_picker);
    m_picker->setItem(0);
}

void UIAlbum::onMenuItem(CStorePicker* cell) {
    // This must come before loadDPLayer, which overwrites m_current with the new page.
    checkShownMenuItem(m_current);
    logLine("매거진 메뉴(세트) 선택");
    loadDPLayer(cell->getTag());
}

void UIAlbum::checkShownMenuItem(int position) {
    // The badge goes only if the entry itself has stopped being new; this screen does not clear
    // isNew.
    if (!m_pages[position]->isNew) m_picker->getItems<CStorePicker>()[position]->SetNewIcon(false);
}

void UIAlbum::loadDPLayer(int position) {
    // The three backs are reused from page to page, so the old labels have to go or the new ones
    // would be drawn over them.
    for (Sprite* back : {m_nameBack, m_kindBack, m_textBack}) {
        if (back) back->removeAllChildren();
    }
    m_current = position;
    const InvenAlbumInfo& entry = *m_pages[position];
    addLabel(m_nameBack, nameOf(entry), kNameText, kNamePosition);
    addLabel(m_kindBack, entry.data->npc_kind, kKindText, kKindPosition);
    for (int i = 0; i < AlbumData::kConditions; ++i) {
        addLabel(m_textBack, stageOf(entry).conditions[i], kLineText, kLinePositions[i]);
    }
    makeSetDP();
}

bool UIAlbum::ccTouchBegan(const Touch& touch) {
    // Touches outside the page area or under another popup state are refused, so no swipe starts
    // from them.
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::CatAlbum || !kSwipeArea.contains(touch.location))
        return false;
    m_swipeStart = touch.location;
    return true;
}

void UIAlbum::ccTouchEnded(const Touch& touch) {
    // Taking the start out of m_swipeStart ends the swipe. Without a start the difference is zero
    // and no page turns.
    const Point swipe = touch.location - std::exchange(m_swipeStart, std::nullopt).value_or(touch.location);
    // A drag from (300, 150) to (180, 170) gives x -120 and y 20, which is long and level enough,
    // so it turns to the next page. A drag to the right turns back.
    if (std::abs(swipe.x) > kSwipeLength && std::abs(swipe.y) < kSwipeDrift) turnPage(swipe.x > 0 ? -1 : 1);
}

void UIAlbum::turnPage(int step) {
    const int page = m_current + step;
    // The album does not wrap around at its ends. When it is empty, each step also returns here,
    // before the null picker is used.
    if (page < 0 || page >= std::ssize(m_pages)) return;
    checkShownMenuItem(m_current);
    m_picker->setItem(page);
    loadDPLayer(page);
}

void UIAlbum::onBtnMove() {
    playEffect(Sound::Tap);
    // The album is closed before the licence screen starts, so that closing does not disturb the
    // state the new screen sets.
    BackToGamePlay();
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->onStartLicenses(false, nullptr);
}

void UIAlbum::BackToGamePlay() {
    if (GameSceneUI* hud = gameHud()) hud->updateTopInfo();
    closeToPlay();
}
