// The pages and windows that the quest book opens, and the slot state that goes with each.
#include "game/core/ZamUtility.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/quest/CPannelQuestNpcTalk.h"
#include "game/screens/quest/PopupQuest.h"
#include "game/screens/quest/PopupQuestReward.h"
#include "game/ui/PopupXmlOneButton.h"

namespace {

// Opens the pages and windows of a quest and moves its slot into the matching state.
// OpenQuestIconMenu and OpenQuestMenu choose by story type, clear what is in the way and pass on
// to one of the other Open functions. OpenTutorial sets just the state, while the story menu,
// quest window, talk and reward also record in nextState the state that is to follow.
bool isInPlay() { return isPlayState(ZamUtility::getGamePopupState()); }

GameSceneUI& hud() { return *ZamUtility::getGameScenePtr()->getGameUI(); }

void closeSubMenu() {
    if (hud().isDecoSubMenuOpen()) hud().hideSelDecoAction();
    if (hud().isSubMenuOpen()) hud().hideSubUI();
}

template <class Window, class... Args>
Window* openWindow(GAME_POPUP_STATE state, Args... args) {
    return openScreen<Window>(state, zorder::kPopup, Entrance::PopIn, args...);
}

void openTutorialPage(tPopXmlOneBtn kind, int slot) {
    openWindow<PopupXmlOneButton>(GAME_POPUP_STATE::SystemMessage, kind, slot);
}

}  // namespace

// If a window or the level-up screen is in the way, the slot keeps its state and a later call can
// try again.
void QuestBook::OpenTutorial(int slot) {
    if (!isInPlay() || ZamUtility::findScreen<Node>(GAME_POPUP_STATE::LevelUp)) return;
    openTutorialPage(tPopXmlOneBtn::TutorialTalk, slot);
    slotData(slot).goTo(QuestState::TutorialPage);
}

void QuestBook::OpenQuestIconMenu(int slot) {
    // With a sub-menu open, this call just closes it; opening the quest takes another call.
    if (hud().isSubMenuOpen() || hud().isDecoSubMenuOpen()) {
        closeSubMenu();
        return ZamUtility::setGamePopupState(GAME_POPUP_STATE::Play);
    }
    if (!isInPlay() || !get_cur_quest(slot)) return;
    if (slotData(slot).storyType != StoryType::Tutorial) return OpenEpisodeMenu(slot);
    HideArrowPositon();
    OpenStoryQuestMenu(slot);
}

void QuestBook::OpenQuestMenu(int slot) {
    const QuestData* quest = get_cur_quest(slot);
    if (!quest || ZamUtility::getGameScenePtr()->isVisiting()) return;
    if (hud().isFriendListShown()) hud().BackToGameFromFriendList(true);
    const StoryType type = slotData(slot).storyType;
    if (!isInPlay() || (type != StoryType::Tutorial && type != StoryType::Story)) return;
    if (type == StoryType::Story && !quest->isRead()) return OpenNpcTalk(slot);
    HideArrowPositon();
    // A tutorial quest ends here with just the arrow hidden.
    if (type == StoryType::Story) OpenStoryQuestMenu(slot);
}

void QuestBook::OpenStoryQuestMenu(int slot) {
    if (!quest_slot::isValid(slot)) return;
    QuestStateData& data = slotData(slot);
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::QuestTalk);
    // Just the tutorial slot has a page here, from quest 1 up to and including kLegacyHireQuest;
    // the state changes below apply to other slots too.
    if (slot == quest_slot::kTutorial && data.s_cur_quest_num >= 1 &&
        data.s_cur_quest_num <= tutorial::kLegacyHireQuest) {
        openTutorialPage(tPopXmlOneBtn::TutorialMovie, slot);
    }
    data.nextState = QuestState::Check;
    data.goTo(QuestState::WindowOpen);
}

void QuestBook::OpenEpisodeMenu(int slot) {
    QuestData* quest = get_cur_quest(slot);
    if (!quest) return;
    closeSubMenu();
    // The level reward is fixed before the quest is read: opened and read at level 5, it keeps
    // that reward when the player reaches level 6.
    if (quest_slot::isScheduled(slot) && !quest->isRead() && quest->levelSorted) {
        quest->rewardValue = quest->rewardForLevel(ZamGameData::sharedData()->getM_level());
        quest->appliedRewardValue = quest->rewardValue;
        quest->appliedRewardType = quest->rewardType;
    }
    // Kept so that settlePayment can find the window of the paying slot and press its button.
    m_openWindow = openWindow<PopupQuest>(GAME_POPUP_STATE::Quest, slot);
    slotData(slot).nextState = QuestState::Check;
    slotData(slot).goTo(QuestState::WindowOpen);
}

void QuestBook::OpenNpcTalk(int slot) {
    if (!get_cur_quest(slot)) return;
    openScreen<CPannelQuestNpcTalk>(GAME_POPUP_STATE::QuestTalk, zorder::kPanel, Entrance::None, slot);
    slotData(slot).nextState = QuestState::WindowOpen;
    slotData(slot).goTo(QuestState::Talking);
}

void QuestBook::OpenReward(int slot) {
    if (!isInPlay()) return;
    closeSubMenu();
    openWindow<PopupQuestReward>(GAME_POPUP_STATE::QuestReward, slot);
    // The server comes next, because Change_Quest_Complete reports the taken reward to it.
    slotData(slot).nextState = QuestState::WaitForServer;
    slotData(slot).goTo(QuestState::RewardOpen);
}
