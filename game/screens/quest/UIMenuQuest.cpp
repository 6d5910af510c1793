/*
 * Keeps one quest's icon button in the left column in step with the quest book. The book supplies
 * the quest, the column position and the current page; createEtc builds the button from these and
 * placeAt turns position and page into coordinates. Touches are polled in loopCheckTouched, and a
 * press reaches onBtnQuest, which asks the book for the state at that moment instead of keeping a
 * copy here.
 */
#include "game/screens/quest/UIMenuQuest.h"

#include "game/data/quest/QuestBook.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/quest/QuestPictures.h"

namespace {

constexpr float kColumnX = 35;
constexpr float kParkedX = -75;

std::string iconFileOf(int slot, const QuestData& quest) {
    switch (slot) {
        case quest_slot::kHomeStory: return "quest_icon_00-hd.png";
        case quest_slot::kCompanyStory: return "quest_icon_01-hd.png";
        case quest_slot::kEvent: return "icon_quest_event.png";
        case quest_slot::kDaily: return "icon_quest_daily.png";
        default: return quest.iconImage.empty() ? "quest_icon_0-hd.png" : quest.iconImage + ".png";
    }
}

GameSceneUI& hud() { return *ZamUtility::getGameScenePtr()->getGameUI(); }

}  // namespace

UIMenuQuest::UIMenuQuest(int slot) : m_slot(slot) {
    createEtc();
    startPolling();
}

// With no quest in the slot, or during the tutorial, it returns before discarding anything, so a
// button built earlier stays as it was. Otherwise the old button is replaced, which lets this be
// called again.
void UIMenuQuest::createEtc() {
    QuestBook& book = *QuestBook::getInstance();
    const QuestData* quest = book.get_cur_quest(m_slot);
    if (!quest || book.IsTutorialQuest()) return;
    discard(m_button);
    m_button = cUIButtonAction::createButton(questPicture(iconFileOf(m_slot, *quest)));
    m_button->setName(format("quest_%d", m_slot));
    m_button->setAnchorPoint(kAnchorCenter);
    m_button->setCallback(this, &UIMenuQuest::onBtnQuest);
    addChild(m_button);
    placeAt(book.add_quest_icon_slot(m_slot), book.getCurrentPage());
}

void UIMenuQuest::placeAt(int position, int currentPage) {
    if (!m_button) return;
    // Off the page the row is kept and x becomes -75 instead of 35; hiding is left to
    // SetPosArrage.
    const bool onPage = quest_column::pageOf(position) == currentPage;
    m_button->setPosition({onPage ? kColumnX : kParkedX, quest_column::rowY(position)});
}

void UIMenuQuest::SetPosArrage(int position) {
    const QuestBook& book = *QuestBook::getInstance();
    placeAt(position, book.getCurrentPage());
    setVisibleQuestBtn(quest_column::pageOf(position) == book.getCurrentPage() && book.slotData(m_slot).menuVisible);
}

void UIMenuQuest::loopCheckTouched(float) {
    if (hud().isDecoSubMenuOpen()) return unselectButtons({m_button});
    pollButtons({m_button});
}

void UIMenuQuest::onBtnQuest() {
    QuestBook& book = *QuestBook::getInstance();
    const QuestState state = book.slotData(m_slot).state;
    logLine("get_cur_quest_state = %d", state);
    // ReComputeQuest is asked only for a running quest, and the menu opens only when it returns
    // false.
    if (state == QuestState::Running && !book.ReComputeQuest(m_slot)) book.OpenQuestIconMenu(m_slot);
}

void UIMenuQuest::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    hud().BackToGameFromFriendList(true);
}
