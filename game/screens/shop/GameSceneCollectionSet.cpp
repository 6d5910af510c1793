/*
 * Shows the collection sets of one kind in a picker, and for the chosen set its condition cells
 * and the clerk it earns. Control runs one way: a change of kind goes through switchKind to
 * InitPickerView, which picks m_set, and setDPList then redraws the reward board and the cells
 * from it. A picker row enters the same path at setDPList. m_type and m_set are the shared state,
 * so both must be up to date before anything is redrawn.
 */
#include "game/screens/shop/GameSceneCollectionSet.h"

#include "game/data/staff/NpcManager.h"
#include "game/scene/GameSceneTopAccumUI.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/UIAuxHelp.h"
#include "game/screens/shop/GameSceneCollectionSetDP.h"
#include "game/screens/shop/PopupCollectionReward.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/ui/CStorePicker.h"
#include "game/ui/VerticalLists.h"

namespace {

constexpr int kKindButtonZ = 10;
constexpr TextStyle kKindText{9, {121, 69, 18}};
constexpr Color kRowColor{47, 53, 56};
constexpr float kRowTextSize = 8;
constexpr float kRowRise = 0.75f;  // of a row's height, below the middle of the picker
constexpr Point kHelpShift{-6, -3};

// At the older 0.65 our portraits, a hat's height taller than theirs, rose out of the card.
constexpr float kPortraitScale = 0.6f;
constexpr Point kPortraitAnchor{0.1f, 0};
constexpr Point kCaptionAnchor{0.5f, 0.25f};
constexpr Point kNameAboveBonus{88, 28};
constexpr Point kNameAlone{88, 20};
constexpr Point kBonusPosition{88, 12};

const char* captionOf(eConditionType type) { return type == eConditionType::Furniture ? "服裝" : "角色"; }

eConditionType otherThan(eConditionType type) {
    return type == eConditionType::Furniture ? eConditionType::Cat : eConditionType::Furniture;
}

const NpcData* rewardOf(const CollectionSetData& set) {
    return NpcManager::getInstance()->getItemByNpcID(set.rewardNpc);
}

}  // namespace

// m_type is set before the layout loads, because createControl captions the two kind buttons from
// it. The picker comes after the load, since it takes its size and row height from sprites of the
// layout. Without selectCurrent the wanted set is null, which opens the first set.
GameSceneCollectionSet::GameSceneCollectionSet(int npcId, int type, bool selectCurrent)
    : m_type(static_cast<eConditionType>(type)) {
    playEffect(Sound::Open);
    takePanelTouches();
    load("UI_Resources/Xml/shop_collection.xml");
    m_currencies = make<GameSceneTopAccumUI>(false, false);
    addChild(m_currencies);
    InitPickerView(selectCurrent ? CollectionSetManager::getInstance()->getItemByNPCid(npcId) : nullptr);
    startPolling();
}

void GameSceneCollectionSet::createControl(UIResource* resource) {
    using Self = GameSceneCollectionSet;
    const std::string& id = resource->id;
    if (id == "btn_x") {
        m_close = addButton(*resource, &Self::onBtnX);
        m_close->setMinTouchSize(kCloseTouchSize);
    } else if (id == "btn_list") {
        m_shownKind = addButton(*resource, captionOf(m_type), kKindText, &Self::onBtnList);
        // Raised because the picker and the cells are added later and would otherwise be drawn
        // over the kind buttons.
        reorderChild(m_shownKind, kKindButtonZ);
    } else if (id == "btn_tab1") {
        m_otherKind = addButton(*resource, captionOf(otherThan(m_type)), kKindText, &Self::onBtnTab);
        m_otherKind->setVisible(false);
        reorderChild(m_otherKind, kKindButtonZ);
    } else if (id == "btn_reward_receive") {
        m_receive = addButton(*resource, &Self::onBtnRewardReceive);
    } else if (id == "btn_reward_check") {
        m_preview = addButton(*resource, &Self::onBtnRewardCheck);
    } else {
        createSprite(*resource);
    }
}

void GameSceneCollectionSet::createSprite(const UIResource& resource) {
    Sprite* sprite = addSprite(resource);
    const std::string& id = resource.id;
    if (id == "sp_bg1") m_furnitureBackground = sprite;
    if (id == "sp_bg2") m_clerkBackground = sprite;
    if (id == "sp_pointer_bg") m_pickerFrame = sprite;
    if (id == "sp_pointer") m_pointer = sprite;
    // One resource gives two sprites in the same place: the silhouette, and above it the portrait
    // that later receives the clerk's picture. setRewardBoard shows one or the other.
    if (id == "sp_shadow") {
        m_shadow = sprite;
        m_portrait = addSprite(resource);
    }
    if (id == "sp_complete") {
        m_completedFrame = sprite;
        m_name = addLabel(sprite, {}, {13, kWhite, kCaptionAnchor}, kNameAboveBonus);
        m_bonus = addLabel(sprite, {}, {11, kWhite, kCaptionAnchor}, kBonusPosition);
    }
    if (id == "sp_title") {
        auto* help = make<UIAuxHelpBtn>(sprite);
        help->setPosition(help->getPosition() + kHelpShift);
        addChild(help);
    }
}

// Rebuilds everything that depends on the kind. A wanted set that is null or not in the list of
// this kind falls back to the first one, and an empty list leaves m_set null.
void GameSceneCollectionSet::InitPickerView(const CollectionSetData* wanted) {
    setShown(m_furnitureBackground, m_type == eConditionType::Furniture);
    setShown(m_clerkBackground, m_type == eConditionType::Cat);
    m_sets = CollectionSetManager::getInstance()->getListByType(m_type);
    const auto found = std::ranges::find(m_sets, wanted);
    const int chosen = found == m_sets.end() ? 0 : static_cast<int>(found - m_sets.begin());
    m_set = m_sets.empty() ? nullptr : m_sets[chosen];
    // Done before the check for the picker's sprites, so that the board and the cells follow the
    // set even in a layout without a picker.
    setDPList();
    if (!m_pickerFrame || !m_pointer) return;

    const Size size = m_pickerFrame->getContentSize();
    const float rowHeight = m_pointer->getContentSize().height;
    discard(m_picker);
    m_picker = make<cUIPickerScroll>(static_cast<int>(size.width), static_cast<int>(size.height));
    m_picker->initScroll(0, static_cast<int>(m_sets.size()), rowHeight);
    m_picker->setPosition(m_pickerFrame->getPosition());
    addChild(m_picker);
    for (int i = 0; i < std::ssize(m_sets); ++i) {
        auto* row = make<CStorePicker>();
        // Rows run downwards from just below the middle. With a frame 100 high and rows of 20, row
        // 0 lies at 51 - 20 * 0.75 = 36 and row 1 at 16.
        row->initDPBox(i, {0, size.center().y + 1 - rowHeight * (kRowRise + static_cast<float>(i))});
        row->SetTransItemBox(0);
        row->SetItemLabel(fieldOr(rewardOf(*m_sets[i]), &NpcData::npc_nm, ""), kRowTextSize, kRowColor);
        row->setCommand(this, &GameSceneCollectionSet::onSelectScrollDP);
        m_picker->addItem(row);
    }
    m_picker->setItem(chosen);
}

// The row carries its position in m_sets as its index. This holds because InitPickerView replaces
// the list and the rows together, so neither may be changed alone.
void GameSceneCollectionSet::onSelectScrollDP(CStorePicker* row) {
    m_set = m_sets[row->getIndex()];
    setDPList();
}

// Three cells stand in the upper row and two in the lower, each of the lower ones about midway
// between two above: 366 lies between 314 and 419. A slot outside the range gives the default
// point.
Point GameSceneCollectionSet::getPointCollectionDP(int slot) {
    constexpr std::array<Point, kCollectionConditions> kPoints{
        {{314, 144}, {419, 144}, {524, 144}, {366, 22}, {471, 22}}};
    return slot >= 0 && slot < kCollectionConditions ? kPoints[slot] : Point();
}

// Redraws all that shows m_set. The old cells are discarded even when there is no set, so an empty
// kind keeps none from the kind before it. Cells read their state when built, which is why a
// granted reward also comes through here.
void GameSceneCollectionSet::setDPList() {
    setRewardBoard();
    for (int slot = 0; slot < kCollectionConditions; ++slot) {
        discard(m_cells[slot]);
        if (!m_set) continue;
        m_cells[slot] = make<GameSceneCollectionSetDP>(m_set, slot);
        m_cells[slot]->setPosition(getPointCollectionDP(slot));
        addChild(m_cells[slot]);
    }
}

// A set is open, earned or rewarded. Open shows the silhouette, and for furniture sets the preview
// button; earned shows the portrait and the receive button; rewarded shows the portrait and the
// frame with the name. No set at all counts as open, but without the preview.
void GameSceneCollectionSet::setRewardBoard() {
    const bool rewarded = m_set && m_set->rewarded;
    const bool earned = rewarded || (m_set && CollectionSetManager::getInstance()->IsCompleted(m_set->id));
    if (earned) setRewardCharacter();
    setShown(m_shadow, !earned);
    setShown(m_portrait, earned);
    setShown(m_completedFrame, rewarded);
    setShown(m_receive, earned && !rewarded);
    setShown(m_preview, m_set && !earned && m_type == eConditionType::Furniture);
}

// Needs a set: setRewardBoard calls it only for an earned one, which implies that m_set is not
// null.
void GameSceneCollectionSet::setRewardCharacter() {
    const NpcData* clerk = rewardOf(*m_set);
    Texture* picture = clerkPortrait(fieldOr(clerk, &NpcData::introduce_img, ""));
    if (m_portrait && picture) {
        m_portrait->initWithTexture(picture);
        m_portrait->setScale(kPortraitScale);
        m_portrait->setAnchorPoint(kPortraitAnchor);
    }
    // m_bonus needs no check of its own, because createSprite makes it together with m_name.
    if (!clerk || !m_name) return;
    const bool withBonus = m_type == eConditionType::Furniture;
    m_name->setString(clerk->npc_nm);
    // Without the bonus line the name moves to height 20, midway between the 28 and 12 that the
    // two lines use together.
    m_name->setPosition(withBonus ? kNameAboveBonus : kNameAlone);
    m_bonus->setString(format("BONUS + %d%%", clerk->reward_rate));
    m_bonus->setVisible(withBonus);
}

void GameSceneCollectionSet::resetGoldCash() { m_currencies->resetLabel(); }

void GameSceneCollectionSet::loopCheckTouched(float) {
    constexpr auto kState = GAME_POPUP_STATE::CollectionSet;
    // A popup over this screen changes the state, which stops the picker from scrolling beneath
    // it.
    if (m_picker) m_picker->setEnable(ZamUtility::getGamePopupState() == kState);
    pollButtonsIn(kState, {m_close, m_receive, m_preview, m_shownKind, m_otherKind});
}

void GameSceneCollectionSet::changeTabByOpenBtn(int npcId) {
    switchKind(CollectionSetManager::getInstance()->getItemByNPCid(npcId));
}

// The kind must flip first, as the captions and the new list both follow from it. Coming from
// furniture, the shown button then reads 角色 and the hidden one 服裝. The cells are discarded on the
// way, including the one whose button may have led here.
void GameSceneCollectionSet::switchKind(const CollectionSetData* wanted) {
    m_type = otherThan(m_type);
    setShown(m_otherKind, false);
    if (m_shownKind) m_shownKind->setLableString(captionOf(m_type));
    if (m_otherKind) m_otherKind->setLableString(captionOf(otherThan(m_type)));
    InitPickerView(wanted);
}

void GameSceneCollectionSet::openReward(bool receive) {
    // A clerk that the catalogue lacks opens nothing, so the popup is not created just to close
    // again.
    if (!m_set || !rewardOf(*m_set)) return;
    openScreen<PopupCollectionReward>(GAME_POPUP_STATE::SystemMessage, zorder::kPopup, Entrance::PopIn)
        ->initData(m_set->rewardNpc, receive);
}

void GameSceneCollectionSet::onBtnX() {
    BackToGamePlay();
    playEffect(Sound::Close);
}

// Also called by a cell that sends the player to a shop, so the closing sound stays in onBtnX.
void GameSceneCollectionSet::BackToGamePlay() {
    if (gameHud()) gameHud()->setMenuPressed(false);
    closeToPlay();
}
