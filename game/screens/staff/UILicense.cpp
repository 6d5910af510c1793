/*
 * Runs the licence screen from tab to server reply. A tab fills a sideways list with the licences
 * of its kind, a tap on a cell becomes a learn, level-up or material request according to the
 * cell's state, and the recvMsg and failMsg handlers finish it. Sending switches the controls off,
 * and those handlers switch them on again unless a popup has opened over the screen. Cells work
 * out their state once, so a learned or raised licence is shown by building the list anew, while
 * bought materials just refresh the icons.
 */
#include "game/screens/staff/UILicense.h"

#include "game/data/items/MtrlInven.h"
#include "game/data/licence/LicenseSetInven.h"
#include "game/net/requests/ZamSendDataLicense.h"
#include "game/net/requests/ZamSendDataMtrl.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/Screens.h"
#include "game/scene/Shorthands.h"
#include "game/screens/shop/PopupChargeCash.h"
#include "game/screens/shop/PopupLCBuyMtrl.h"
#include "game/screens/staff/PopupLicenseSet.h"
#include "game/screens/staff/PopupTrainingLevelUp.h"
#include "game/screens/staff/UILicenseDP.h"

using namespace shorthand;

namespace {

constexpr struct Menu {
    const char* caption;
    float captionX;
    float labelLift;
    eLICENSE_KIND kind;
    int unlockLevel = 0;
    const char* lockPicture = nullptr;

    // The first two menus keep unlockLevel 0 and a null picture: no level from 0 up is below it,
    // so onMenuItem does not read the missing picture.
    bool isLocked() const { return playerLevel() < unlockLevel; }
} kMenus[] = {
    {"全部", 90, 8, eLICENSE_KIND::Any},
    {"剪髮", 245, 0, eLICENSE_KIND::Cut},
    {"燙髮", 400, 0, eLICENSE_KIND::Perm, 7, "UI_Resources/permanent"},
    {"染髮", 557, 0, eLICENSE_KIND::Dye, 12, "UI_Resources/hairdyeing"},
    {"化妝", 720, 0, eLICENSE_KIND::MakeUp, 16, "UI_Resources/makeup"},
    {"美甲", 875, 6, eLICENSE_KIND::Nails, 20, "UI_Resources/nail"},
};
constexpr int kMenuCount = std::size(kMenus);
constexpr int kFirstLockedMenu = 2;  // the one under "lock0"
constexpr float kCaptionY = 528;

constexpr int kHoldingQuest = 3;  // the tutorial quest that keeps the tabs and the list still
constexpr int kCellsBuiltAtOnce = 6;
constexpr int kCellsInView = 4;
constexpr int kCellsLeftOfFocus = 2;
constexpr int kShadowZ = 1;
constexpr int kLockPictureZ = 2;

// A higher grade that is not owned yet has no cell; the nearest licence below it that has one stands in.
const LicenseData* listedAncestor(const LicenseData* licence) {
    // The numeric grade caps the walk, so it ends even if the OriLicense links ran in a circle: a
    // grade of value 2 goes back two licences at most. An owned licence ends it sooner, and a link
    // that leads nowhere leaves the last one found.
    for (int steps = static_cast<int>(licence->IcType); steps > 0 && !LicenseManager::isOwn(licence); --steps) {
        const LicenseData* origin = LicenseManager::getInstance()->getItemByID(licence->OriLicense);
        if (!origin) break;
        licence = origin;
    }
    return licence;
}

}  // namespace

UILicense::UILicense(bool, const LicenseData*) : StaffPanel(State::License) {
    // The sets are worked out on first use. That has to be before a licence is learned, or its set would not be new.
    LicenseSetInven::getInstance();
    if (!build("UI_Resources/license.xml", "ラ イ セ ン ス")) return;
    addMoneyLabels();
    Create_BG_Shadow();
    InitScrollView();
}

void UILicense::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_close") addCloseButton(*resource);
    if (id == "question") m_question = addButton(*resource);
    if (id == "menu_shadow" || id == "menu_select") addSprite(*resource, zorder::kLabel);
    if (const int tab = resource->indexIn("tab_%d"); tab >= 1 && tab <= kMenuCount) addMenuTab(*resource, tab - 1);
    if (const int lock = resource->indexIn("lock%d"); lock >= 0) {
        // lock0 belongs to menu 2 and lock3 to menu 5. A lock element past the table, such as
        // lock4 with menu 6, is drawn at any player level; the range test must stay first, as it
        // keeps the index inside kMenus.
        const int menu = kFirstLockedMenu + lock;
        if (menu >= kMenuCount || kMenus[menu].isLocked()) addSprite(*resource, kShadowZ);
    }
}

void UILicense::addMenuTab(const UIResource& resource, int menu) {
    const Menu& entry = kMenus[menu];
    cUIButtonTab* tab = addTab(resource, entry.caption, {entry.captionX, kCaptionY}, &UILicense::onMenuItem);
    tab->setTag(menu);
    raiseLabel(tab, entry.labelLift);
}

void UILicense::Create_BG_Shadow() {
    m_shadow = make<ColorLayer>(kBlack, Size{460, 245});
    m_shadow->setPosition({10, 3});
    m_shadow->setVisible(false);
    addChild(m_shadow, kShadowZ);
}

void UILicense::InitScrollView() { m_list = addList({15, -6, 451, 262}, UILicenseDP::kWidth, 1, kHoldingQuest); }

std::vector<ZamSpriteTouch*> UILicense::buttons() const {
    // Gathered afresh on each call because the cells change with the tab. Entries can be null, as
    // a cell has an action button only once it is loaded and learnable or raisable.
    std::vector<ZamSpriteTouch*> all{m_question};
    for (const auto& cell : m_list->getItems<UILicenseDP>()) all.push_back(cell->actionButton());
    return all;
}

// ---- The list

void UILicense::setDPList() {
    if (!m_list) return;
    const auto licences = LicenseManager::getInstance()->getListByKindGrade(kMenus[m_menu].kind, eLICENSE_GRADE::Any);
    const int count = static_cast<int>(licences.size());
    logLine("scroll dp size: %d", count);
    m_list->resizeScroll(count);

    int lastReached = 0;
    for (int index = 0; index < count; ++index) {
        auto* cell = make<UILicenseDP>();
        cell->initDPBox(*licences[index], {3 + UILicenseDP::kWidth * index, 10});
        cell->setCommand(this, &UILicense::onSelectDP);
        m_list->addItem(cell);
        if (licences[index]->Level <= playerLevel()) lastReached = index;
    }
    loadCells(0, kCellsBuiltAtOnce);
    if (lastReached > 0) setDPStartedByIndex(lastReached);
}

void UILicense::loadCells(int first, int end) {
    for (int index = first; index < end; ++index) {
        if (cUIScrollitem* cell = m_list->getItemIdx(index)) cell->loadSprite();
    }
}

void UILicense::setDPStartedByIndex(int index) {
    // Outside the tutorial two cells stay visible to the left of the wanted one. With 10 cells,
    // index 9 becomes 7 and is then cut to 6, the last start that fills the view of four. A list
    // of three gives -1 there, and the outer max brings it back to 0.
    if (!quests().IsOnTutorial()) index -= kCellsLeftOfFocus;
    const int first = std::max(std::min(index, m_list->getItemCount() - kCellsInView), 0);
    loadCells(first, first + kCellsInView + 1);
    m_list->setMoveCurrentIndex(first);
}

void UILicense::setDPStartedByItem(const LicenseData* licence) {
    const auto cells = m_list->getItems<UILicenseDP>();
    if (!licence || cells.empty()) return;
    const LicenseData* listed = listedAncestor(licence);
    // Compared by address, so the licence must be the very object the cells were given. One that
    // is not in the current tab's list falls back to the first cell.
    const auto found = std::ranges::find(cells, listed, [](const auto& cell) { return &cell->licence(); });
    const int index = found == cells.end() ? 0 : static_cast<int>(found - cells.begin());
    loadCells(index, index + kCellsInView + 1);
    m_list->setMoveCurrentIndex(index);
    removeLineSprite();
    // The line is a child of the panel and not of the cell, so it does not follow the list when
    // that scrolls; taps and tab changes therefore remove it.
    m_focusLine = addImage(this, "UI_Resources/Image_UI_License/line", {12.5, 2}, kAnchorBottomLeft);
}

void UILicense::onMenuItem(cUIButtonTab* tab) {
    if (!quests().IsQuestOK(quest_slot::kTutorial) && quests().HoldTabForQuest(kHoldingQuest))
        return m_tabs->initTab(0);
    logLine("라이선스창 메뉴 선택");
    removeLineSprite();
    m_menu = tab->getTag();
    setDPList();

    const Menu& menu = kMenus[m_menu];
    discard(m_lockPicture);
    // A locked kind still lists its licences, but the shadow covers them, and onSelectDP ignores
    // taps for as long as it is visible.
    m_shadow->setVisible(menu.isLocked());
    if (menu.isLocked()) m_lockPicture = addImage(this, menu.lockPicture, {11, 25}, kAnchorBottomLeft, kLockPictureZ);
}

// ---- Requests

void UILicense::onSelectDP(UILicenseDP* cell) {
    if (!acceptsTaps() || m_shadow->isVisible()) return;
    removeLineSprite();
    if (cell->state() == LICESNE_DP_STATE::Learnable) onSelectLearnDP(cell->licence());
    if (cell->state() == LICESNE_DP_STATE::Raisable) onSelectLevelupDP(*cell);
}

void UILicense::onSelectLearnDP(const LicenseData& licence) {
    logLine("UILicense::onSelectLearnDP");
    const auto cost = UILicenseDP::costOf(licence);
    if (!cost || checkPrice(cost->amount, cost->inGems)) sendMsg_Learn(licence);
}

void UILicense::onSelectLevelupDP(const UILicenseDP& cell) {
    logLine("UILicense::onSelectLevelupDP");
    Materials missing;
    // Empty slots hold null and do not count as missing, so a licence that needs no materials goes
    // straight to the request.
    for (const MtrlData* material : cell.getLevelupMtrl()) {
        if (material && !MtrlInven::getInstance()->get(material->id)) missing.push_back(material);
    }
    if (missing.empty()) return sendMsg_Levelup(cell.licence());
    setControlEnable(!tryOpenPopup<PopupLCBuyMtrl>(State::Confirm, missing));
}

void UILicense::onPopupBuyMtrl(bool canPay, const Materials& materials) {
    if (canPay) return sendMsg_BuyMtrl(materials);
    setControlEnable(false);
    PopupChargeCash::open(tCashShop::Gems);
}

void UILicense::sendMsg_Learn(const LicenseData& licence) {
    setControlEnable(false);
    ZamSendDataLicense::callLicenseLearn(licence, 0);
}

void UILicense::sendMsg_Levelup(const LicenseData& licence) {
    setControlEnable(false);
    // Kept from before the request, because recvMsg_LevelupNewLicense picks its announcement by
    // the grade the player came from.
    m_pendingGrade = licence.IcType;
    ZamSendDataLicense::callLicenseLevelup(licence);
}

void UILicense::sendMsg_BuyMtrl(const Materials& materials) {
    std::vector<MtrlUnit> lines;
    for (const MtrlData* material : materials) {
        if (!material) continue;
        logLine("장바구니 %d: %s", material->id, material->name);
        const MSG_BUY_FMTRL kind = material->onSale ? MSG_BUY_FMTRL::Gems : MSG_BUY_FMTRL::Gold;
        lines.push_back(ZamSendDataMtrl::makeMtrlUnit(material->id, 1, kind));
    }
    // Returns before the controls go off, since no reply would come to turn them on again.
    if (lines.empty()) return;
    setControlEnable(false);
    ZamSendDataMtrl::callMtrlBuy(lines);
}

// ---- Replies

// The list comes first: its new buttons take their touch priority from the popup state.
template <class Record>
void UILicense::announce(POPUP_LC_TYPE kind, const Record* record) {
    // Read before the rebuild, since setDPList scrolls to the last licence within the player's
    // level. Adding two undoes the shift in setDPStartedByIndex: outside the tutorial a list that
    // began at cell 5 asks for 7 and begins at 5 again.
    const int position = m_list->getCurrentIndex();
    setDPList();
    setDPStartedByIndex(position + kCellsLeftOfFocus);

    const PopupStateChange change(State::Confirm);
    auto* popup = make<PopupLicense>(kind);
    popup->initPopup(record);
    setControlEnable(!change.show(popup, zorder::kPopup, Entrance::PopIn));
}

void UILicense::gainExperience(const LicenseData* licence) {
    if (licence) player().addEXP(licence->fExp, true);
    if (GameSceneUI* hud = gameHud()) hud->LabelTTFWithExp();
}

void UILicense::recvMsg_Learn(const LicenseData* licence) {
    announce(POPUP_LC_TYPE::Learned, licence);
    setLabelGold();
    setLabelCash();
}

void UILicense::recvMsg_Levelup(const LicenseData* licence) {
    announce(POPUP_LC_TYPE::LevelUp, licence ? LicenseInven::getInstance()->get(licence->LicenseNum) : nullptr);
    gainExperience(licence);
    m_pendingGrade.reset();
}

void UILicense::recvMsg_LevelupNewLicense(const LicenseData* licence) {
    // Reads the stored grade and clears it in one step. Coming from Higher announces Advanced;
    // another grade, or none stored, gives Intermediate, as an empty optional equals no grade.
    const bool wasHigher = std::exchange(m_pendingGrade, std::nullopt) == eLICENSE_GRADE::Higher;
    announce(wasHigher ? POPUP_LC_TYPE::Advanced : POPUP_LC_TYPE::Intermediate, licence);
    gainExperience(licence);
}

void UILicense::failMsg_Levelup() {
    setControlEnable(true);
    m_pendingGrade.reset();
}

void UILicense::recvMsg_BuyMtrl() {
    setLabelGold();
    setLabelCash();
    // Buying changes no cell's state, so redressing the icons is enough and the list keeps its
    // place. The level-up itself is not sent; the player taps the cell again.
    for (const auto& cell : m_list->getItems<UILicenseDP>()) cell->setMtrlIcon();
    setControlEnable(true);
}

void UILicense::onPopupAcquireLicense(const LicenseData* licence) {
    LicenseSetInven& sets = *LicenseSetInven::getInstance();
    // Added before the lookup so that get sees the set with this licence in it. The licence must
    // not be null here.
    sets.addLicense(licence);
    InvenLicenseSetInfo* set = sets.get(licence->SetNum);
    if (!set || !(set->acquiredNow || set->inReply)) return PopupTrainingLevelUp::announceRank(licence->SetNum);

    // One flag is announced and cleared per call, and the start goes first: with both set, this
    // call shows Started and leaves inReply for a later licence of that set.
    const bool started = set->acquiredNow;
    (started ? set->acquiredNow : set->inReply) = false;
    const POPUP_LCSET_TYPE kind = started ? POPUP_LCSET_TYPE::Started : POPUP_LCSET_TYPE::Completed;
    setControlEnable(!tryOpenPopup<PopupLicenseSet>(State::SystemMessage, kind, set->data));
}
