/*
 * Lets a new player build a look from parts and sends it off. Loading the layout creates the
 * buttons and tabs through createControl(), then shows a figure in the default look; the list is
 * filled last. A tap on a cell stores its type in m_parts, changes the figure and opens the next
 * tab. The OK button hides the panel behind a question: yes sends m_parts and leaves, no brings
 * the panel back. Cancelling leaves for the nickname popup.
 */
#include "game/screens/legacy/clothes/PopupCustomizing.h"

#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/character/CzamCharacter.h"
#include "game/data/looks/CustomizeDataManager.h"
#include "game/data/staff/NpcManager.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/ui/PopupClever.h"
#include "game/ui/cUICustomScroll.h"

#include <algorithm>

namespace {

constexpr GAME_POPUP_STATE kState = GAME_POPUP_STATE::CharacterCreation;
constexpr int kDefaultMan = 1;
constexpr int kDefaultWoman = 2;

// Indexed by tab number, which is also the kind that setDPList() asks the catalogue for.
constexpr const char* kTabNames[] = {"眼鏡", "鼻子", "嘴巴", "頭部", "帽子", "裝飾", "眼鏡"};
/// From this kind on a part can be left off; these also have the wider tabs.
constexpr int kFirstOptionalKind = 3;
constexpr Point kNarrowTabName{15, 7}, kWideTabName{19.5, 7};
constexpr TextStyle kTabText{10, {100, 123, 147}, kAnchorBottom};

constexpr TextStyle kNicknameText{10, kWhite, kAnchorBottom};
constexpr Point kNicknamePosition{72.5, 4};
constexpr Color kBackdropTint{128, 128, 128};
constexpr Point kPreviewPosition{235, 168};
constexpr Size kListSize{260, 62};
constexpr float kCellStep = 65;

}  // namespace

// The clerks are cats, so a catalogue without the two model records must not lend a clerk's look to a person: a
// new player then starts as the man or the woman of the character choice.
constexpr ClothIds kPlainMan{4, 0, 0, 11, 0, 0, 0, 4, 5, 3};
constexpr ClothIds kPlainWoman{1, 0, 0, 3, 0, 0, 0, 21, 0, 4};

// Any value other than kWoman is treated as a man. The model record is preferred, and the plain
// look steps in when the catalogue does not have it.
ClothIds defaultLook(int sex) {
    const int model = sex == kWoman ? kDefaultWoman : kDefaultMan;
    if (const NpcData* record = NpcManager::getInstance()->getItemByNpcID(model)) return record->cloth;
    return sex == kWoman ? kPlainWoman : kPlainMan;
}

void PopupCustomizingDP::initCreateDP(const CustomizeData* record, Point position) {
    // Without a record the cell keeps its old position, gets no icon, and a tap on it is ignored
    // by onSelectDP().
    if (!record) return;
    m_record = record;
    setPosition(position);
}

void PopupCustomizingDP::createControl(UIResource* resource) {
    if (resource->id == "bg_box") m_box = addSprite(*resource);
    if (resource->id == "sp_line") setShown(m_frame = addSprite(*resource), false);
}

void PopupCustomizingDP::loadSprite() {
    // The icon can be added only after load(), since createControl() makes the box during it.
    // beginLoading() guards against building the cell twice.
    if (beginLoading() && load("UI_Resources/Xml/character3.xml")) setDPBox();
}

void PopupCustomizingDP::initIcon() {
    if (!m_box || !m_record) return;
    m_box->addChild(
        make<DownloadedIcon>("/Icon_Resources/Costume", m_record->fileName, m_box->getContentSize().center()),
        zorder::kIcon);
}

PopupCustomizing::PopupCustomizing(int sex) : m_sex(sex) {
    ZamUtility::setGamePopupState(kState);
    takePanelTouches();
    // Added before the layout so that it lies behind it, but centred afterwards, because the
    // content size is known only once the layout has loaded.
    Sprite* backdrop = addImage(this, "Intro/phone/Intro_New.png", {});
    if (!loadCentered("UI_Resources/Xml/character2.xml")) return;
    if (backdrop) {
        backdrop->setColor(kBackdropTint);
        backdrop->setPosition(getContentSize().center());
    }
    // Has to come last: the place of the list is read from the layout by createControl().
    InitScrollView();
}

// The tabs are added to m_tabControl while the base class loads the layout, so the first one can
// be selected only after that.
bool PopupCustomizing::load(const std::string& path) {
    if (!UIBase::load(path)) return false;
    m_tabControl->initTab(m_tab);
    showCharacter();
    return true;
}

void PopupCustomizing::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_ok") m_ok = addButton(*resource, &PopupCustomizing::onBtnOk);
    if (id == "btn_cancle") m_cancel = addButton(*resource, &PopupCustomizing::onBtnCancle);
    if (id == "pos_dummy") m_listPosition = getPositionControl(id);
    if (id == "name_window") {
        addLabel(addSprite(*resource), ZMPManagerAndroid::getInstance()->getNickName(), kNicknameText,
                 kNicknamePosition);
    }
    for (int i = 0; i < kKinds; ++i) {
        if (id == format("tab%d", i)) addTab(*resource, i);
        // The layout has two controls for each kind, here numbered alike: tab3 is the button and
        // tab_off3 the picture that carries the name.
        if (id != format("tab_off%d", i)) continue;
        addLabel(addSprite(*resource), kTabNames[i], kTabText, i < kFirstOptionalKind ? kNarrowTabName : kWideTabName);
    }
}

void PopupCustomizing::addTab(const UIResource& resource, int index) {
    cUIButtonTab* tab = m_tabs[index] = createSpriteTabButton(resource.id);
    if (!tab) return;
    tab->setTag(index);
    m_tabControl->addTab(tab, this, &PopupCustomizing::onMenuItem);
}

void PopupCustomizing::loopCheckTouched(float) {
    // Stops once a button was handled, because the handler may have left the screen or hidden it
    // behind the question.
    if (pollButtonsIn(kState, {m_ok, m_cancel})) return;
    for (int i = 0; i < kKinds; ++i) {
        // Tabs open one after the other. With m_lastOpenTab at 2, tabs 0 to 2 react and 3 to 6 do
        // not, and none does while another popup holds the state.
        if (m_tabs[i]) m_tabs[i]->setEnable(i <= m_lastOpenTab && ZamUtility::getGamePopupState() == kState);
    }
    m_tabControl->isSelected();
}

void PopupCustomizing::InitScrollView() {
    m_list = cUICustomScroll::addTo(this, {getPosition() + m_listPosition, kListSize}, 1);
    m_list->setPosition(m_listPosition);
    // Taken after the list has been positioned, so that the touch area matches what is seen.
    m_list->setTouchRect(m_list->getVisibleArea());
    setDPList();
}

void PopupCustomizing::setDPList() {
    // This table numbers the sexes the other way round.
    const auto parts = CustomizeDataManager::getInstance()->getListByGenderAndKind(m_sex == kWoman ? 1 : 0, m_tab);
    m_list->resizeScroll(std::ssize(parts));
    logLine("scroll dp size: %d", static_cast<int>(parts.size()));
    for (const CustomizeData* part : parts) {
        auto* cell = make<PopupCustomizingDP>();
        // The place comes from the number of cells already in the list, so it must be worked out
        // before addItem(). Starting from an empty list, the cells stand at x = 0, 65 and 130.
        cell->initCreateDP(part, {kCellStep * m_list->getItemCount(), 0});
        cell->loadSprite();
        cell->setCommand(this, &PopupCustomizing::onSelectDP);
        m_list->addItem(cell);
    }
}

void PopupCustomizing::showCharacter() {
    const ClothIds look = defaultLook(m_sex);
    // A look has more entries than there are tabs, and the first seven go into m_parts. A player
    // who changes nothing therefore still has a part for each kind.
    std::copy_n(look.begin(), kKinds, m_parts.begin());
    discard(m_preview);
    m_preview = CzamCharacter::figure(m_sex, look);
    m_preview->setPosition(kPreviewPosition);
    m_preview->setScale(kContentScale);
    addChild(m_preview);
}

void PopupCustomizing::onMenuItem(Node* tab) {
    m_tab = tab->getTag();
    setDPList();
}

void PopupCustomizing::onSelectDP(PopupCustomizingDP* cell) {
    const CustomizeData* part = cell->getRecord();
    if (!part) return;
    // Clears the frame on every cell, the tapped one too, so setSelected() has to come after the
    // loop.
    for (PopupCustomizingDP* other : m_list->getItems<PopupCustomizingDP>()) other->setUnselected();
    cell->setSelected();

    m_parts[part->kind] = part->type;
    // m_parts is indexed by the kind from the catalogue, but the figure numbers its parts
    // differently and needs the converted slot.
    const int slot = ZamUtility::getClientPartsByPlistParts(part->kind);
    // Type 0 means no part from kind 3 on, so a hat with type 0 is taken off. For kinds 0 to 2 it
    // is a part like the others and is put on.
    if (part->kind >= kFirstOptionalKind && part->type == 0) {
        m_preview->delClothesWithSubParts(slot);
    } else {
        m_preview->setClothesWithSubParts(slot, part->type);
    }
    // After a choice on tab 2, tab 3 opens. The last tab, 6, has none after it, so the value is
    // left alone.
    if (m_tab + 1 < kKinds) m_lastOpenTab = m_tab + 1;
}

void PopupCustomizing::onBtnOk() {
    // Does nothing while a kind still has no type.
    if (std::ranges::count(m_parts, kNoId) > 0) return;
    // The list is switched off as well as hidden while the question is open. onPopupBtnNo() must
    // undo both.
    m_list->setEnable(false);
    setVisible(false);
    auto* question =
        make<PopupClever>("設定を完了し、\nゲームを始めますか？", POPUP_BTN_CNT::Two, CleverLayout::OkBack);
    question->setYesSelector(this, &PopupCustomizing::onPopupBtnYes);
    question->setNoSelector(this, &PopupCustomizing::onPopupBtnNo);
    question->open(zorder::kOverPopup);
}

void PopupCustomizing::onPopupBtnYes() {
    if (GameSceneUI* hud = gameHud()) hud->showLoadingUI(LoadingType::Start);
    // Sent before leaveScreen(), since m_parts belongs to this popup. The loading display comes
    // first and is left out if there is no HUD.
    ZamSendDataUser::callNewCharacMake({m_parts.begin(), m_parts.end()});
    leaveScreen();
}

void PopupCustomizing::onPopupBtnNo() {
    setVisible(true);
    m_list->setEnable(true);
}

void PopupCustomizing::onBtnCancle() {
    // No member is used after this; the nickname popup is opened through the game scene.
    leaveScreen();
    ZamUtility::getGameScenePtr()->showInputNicknamePopup();
}
