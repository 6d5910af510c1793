/*
 * Asks whether to catch the event cat by hand or with bait. The hand opens the fight at once. The
 * bait button first shows a bubble with the price; agreeing there sends the purchase, and the
 * popup stays open until reciveCatBinCallback() starts the fight with bait.
 */
#include "game/screens/family/cats/PopupCatCatchSelect.h"

#include "game/data/notice/CatEventDataManager.h"
#include "game/net/ZamSendData.h"
#include "game/screens/family/FamilyWidgets.h"
#include "game/screens/family/cats/PopupCatFight.h"

namespace {
constexpr int kBaitGems = 7;
constexpr TextStyle kChoiceText = standing(10);
constexpr TextStyle kQuestionText = standing(12, {69, 69, 95});
constexpr Point kHandCaptionPosition{212, 66};
constexpr Point kBaitCaptionPosition{300, 66};
constexpr Point kFirstQuestionLine{92, 75};
constexpr float kLineHeight = 15;
}  // namespace

PopupCatCatchSelect::PopupCatCatchSelect() {
    playEffect(Sound::Open);
    takePanelTouches();
    if (!loadCentered("UI_Resources/Xml/care_gamepop.xml")) return;
    addLabel(this, "徒手", kChoiceText, kHandCaptionPosition);
    addLabel(this, "使用魚餌引誘", kChoiceText, kBaitCaptionPosition);
    Point position = kFirstQuestionLine;
    // The second line has the price written out, so it must change together with kBaitGems. The
    // three lines stand at y 75, 60 and 45 inside the bubble.
    for (const char* line : {"以魚餌引誘時", "會消耗7個寶石。", "要購買嗎?"}) {
        addLabel(m_bubble, line, kQuestionText, position);
        position.y -= kLineHeight;
    }
}

void PopupCatCatchSelect::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    const bool isForMonkeys = CatEventDataManager::getInstance()->get_iEventNumber() == cat_event::kMonkeys;
    if (id == "btn_1") m_hand = addButton(*resource, &PopupCatCatchSelect::onBtnHand);
    // The monkey event has its own picture for the bait button; just one of the two is added.
    if (id == (isForMonkeys ? "btn_3" : "btn_2")) m_bait = addButton(*resource, &PopupCatCatchSelect::onBtnCatBin);
    if (id == "bubble_bg") m_bubble = hidden(addSprite(*resource));
    if (id == "bubble_ok") m_buy = hidden(addButton(*resource, &PopupCatCatchSelect::onBtnBuyCash));
    if (id == "bubble_no") m_decline = hidden(addButton(*resource, &PopupCatCatchSelect::onBtnCatBin));
}

// While the bait is being bought the buttons wait; after a refusal they work again rather than for ever.
void PopupCatCatchSelect::loopCheckTouched(float) {
    if (!ZamUtility::isNetworkLocked())
        pollButtonsIn(GAME_POPUP_STATE::CatCatchSelect, {m_hand, m_bait, m_buy, m_decline});
}

void PopupCatCatchSelect::onBtnCatBin() {
    // The bait button and the bubble's "no" both come here, so this is a toggle: a hidden bubble
    // appears with its two buttons, a visible one goes away with them.
    const bool isShown = m_bubble && !m_bubble->isVisible();
    for (Node* part : std::initializer_list<Node*>{m_bubble, m_buy, m_decline}) setShown(part, isShown);
}

void PopupCatCatchSelect::onBtnBuyCash() {
    canAffordGems(kBaitGems) ? ZamSendData::callButCatEventItem(kBaitGems) : offerGemsInsteadOf(this);
}

void PopupCatCatchSelect::startFight(bool withBait) {
    // Closing comes first: it leads to Play, while the fight opens under CatFight, the state that
    // has to stand last.
    BackToGamePlay();
    openScreen<PopupCatFight>(GAME_POPUP_STATE::CatFight, zorder::kPopup, Entrance::PopIn, withBait);
}

void PopupCatCatchSelect::BackToGamePlay() {
    playEffect(Sound::Close);
    closeTo(GAME_POPUP_STATE::Play);
}
