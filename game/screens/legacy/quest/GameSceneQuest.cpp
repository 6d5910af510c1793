/*
 * Shows the current quest of one slot and turns the player's answer into the slot's next
 * QuestState. createControl collects the sprites and buttons, then load hides the marks, writes
 * the texts and calls showCondition for each of the two conditions. Afterwards loopCheckTouched
 * polls the buttons: close and OK shut the window and move the slot on, while the two completion
 * buttons go through completeWithGems, which asks the book to finish a condition for gems. The
 * quest is looked up in the book again at each step and is not kept, so each step copes with there
 * being none.
 */
#include "game/screens/legacy/quest/GameSceneQuest.h"

#include "game/data/furniture/FurnituresManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/screens/legacy/quest/OlderQuestText.h"

namespace {

using State = GAME_POPUP_STATE;

// Compared with the reward type as a plain number; for this type rewardValue is a furniture id and
// not an amount.
constexpr int kFurnitureReward = 3;
// Quests 1 to 5 of the tutorial slot lead to the completion page; see onBtnOk.
constexpr int kTutorialQuestsWithPage = 5;
constexpr int kCloseTouchSize = 30;

constexpr TextStyle kOkText{9, color::kDarkBrown};
constexpr Color kLeadInk{101, 70, 35};
constexpr Color kRewardInk{88, 87, 85};
constexpr Color kTitleInk{228, 227, 227};
constexpr Color kSubjectInk{196, 153, 84};
constexpr TextStyle kPriceText{10, {141, 77, 42}};
constexpr Point kPriceOnButton{72, 10};

constexpr Point kLeadDesign{50, 522};
constexpr float kLeadSpacing = 35;
constexpr float kLeadSize = 10;
constexpr float kRewardSize = 13;
constexpr Point kRewardTitleDesign{350, 127};
constexpr Point kFurnitureRewardDesign{920, 127};
constexpr Point kRewardDesign{800, 127};
constexpr float kSubjectSpacing = 32;

// Where one condition's texts stand. The array is indexed by the condition's number less one, and
// the second entry lies 125 below the first throughout.
struct ConditionPlace {
    Point title;
    Point subject;
    Point progress;
};
constexpr ConditionPlace kConditionPlaces[] = {{{350, 395}, {350, 365}, {930, 322}},
                                               {{350, 270}, {350, 240}, {930, 197}}};

constexpr Point kStoryPicture{86, 109};

QuestBook& book() { return *QuestBook::getInstance(); }

}  // namespace

GameSceneQuest::GameSceneQuest(int slot) : m_slot(slot) {
    takePanelTouches();
    loadCentered("UI_Resources/quest.xml");
}

void GameSceneQuest::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    const QuestData* quest = book().get_cur_quest(m_slot);
    // With no quest the type is -1, which matches neither icon below, so no reward icon is added.
    const int rewardType = quest ? static_cast<int>(quest->rewardType) : -1;
    if (id == "btn_close") {
        m_close = addButton(*resource, &GameSceneQuest::onBtnX);
        m_close->setMinTouchSize(kCloseTouchSize);
    } else if (id == "btn_ok") {
        m_ok = addButton(*resource, "確認", kOkText, &GameSceneQuest::onBtnOk);
    } else if (id == "sp_r_compl" || id == "sp_r_compl1") {
        m_done[id == "sp_r_compl" ? 0 : 1] = addSprite(*resource);
    } else if (id == "sp_light" || id == "sp_l_compl") {
        (id == "sp_light" ? m_light : m_doneLight) = addSprite(*resource, 1);
    } else if (id == "btn_comp1" || id == "btn_comp2") {
        const int index = id == "btn_comp1" ? 0 : 1;
        m_complete[index] =
            addButton(*resource, index == 0 ? &GameSceneQuest::onBtnCompleted1 : &GameSceneQuest::onBtnCompleted2);
        m_complete[index]->setMinTouchSize(kCloseTouchSize);
    } else if (id == "sp_re_gold" && rewardType == static_cast<int>(QuestRewardType::Gold)) {
        addSprite(*resource);
    } else if (id == "sp_re_xp" && rewardType == static_cast<int>(QuestRewardType::Exp)) {
        addSprite(*resource);
    }
}

bool GameSceneQuest::load(const std::string& path) {
    if (!UIBase::load(path)) return false;
    // Has to come before showCondition, which reveals the mark of a finished condition; hiding
    // afterwards would wipe it out again.
    for (Node* hidden : {m_done[0], m_done[1], m_light, m_doneLight}) setShown(hidden, false);
    older_quest::addMoney(*this);
    older_quest::setLableTTFLine(*this, book().slotData(m_slot).talk.before, kLeadSpacing, kLeadDesign, kLeadInk,
                                 kLeadSize);

    createDefaultTTF("R E W A R D", {100, 10}, Align::Left, kRewardTitleDesign, kRewardSize, kRewardInk);
    if (const QuestData* quest = book().get_cur_quest(m_slot)) {
        if (static_cast<int>(quest->rewardType) == kFurnitureReward) {
            // The id is looked up for its name; an id that the manager doesn't know leaves an
            // empty label.
            const FurnitureData* furniture = FurnituresManager::getInstance()->getItemByID(quest->rewardValue);
            createDefaultTTF(furniture ? furniture->Name : std::string(), {300, 15}, Align::Right,
                             kFurnitureRewardDesign, kRewardSize, kRewardInk);
        } else {
            createDefaultTTF(format("%d", quest->rewardValue), {100, 15}, Align::Left, kRewardDesign, kRewardSize,
                             kRewardInk);
        }
    }
    showCondition(1);
    showCondition(2);
    addImage(this, "UI_Resources/story_image/story_image06.jpg", kStoryPicture);
    return true;
}

// Conditions are numbered from 1, the arrays from 0. An unfinished condition ends with its
// progress; a finished one shows its mark instead and has neither button nor count.
void GameSceneQuest::showCondition(int number) {
    const QuestData* quest = book().get_cur_quest(m_slot);
    cUIButtonAction* button = m_complete[number - 1];
    if (!quest) return setShown(button, false);
    const QuestCondition& condition = quest->condition(number);
    // Only the second condition is optional. When it is absent its button goes too, and none of
    // its texts are made.
    if (number == 2 && !condition.exists()) return setShown(button, false);

    const ConditionPlace& place = kConditionPlaces[number - 1];
    createDefaultTTF(condition.title, {300, 12}, Align::Left, place.title, 11, kTitleInk);
    older_quest::setLableTTFLine(*this, condition.subject, kSubjectSpacing, place.subject, kSubjectInk, 9);
    if (condition.done) {
        setShown(button, false);
        setShown(m_done[number - 1], true);
        return;
    }
    // A price of 0 means that the condition can't be bought, so the button is hidden; otherwise
    // the price is written on the button itself.
    if (condition.gemPrice != 0) {
        if (button) addLabel(button, format("%d", condition.gemPrice), kPriceText, kPriceOnButton, zorder::kIcon);
    } else {
        setShown(button, false);
    }
    // Progress below zero is shown as 0, so -1 of 5 reads "0 / 5".
    createDefaultTTF(format("%d / %d", std::max(condition.progress, 0), condition.count), {100, 25}, Align::Right,
                     place.progress, 23, kSubjectInk);
}

void GameSceneQuest::loopCheckTouched(float) { pollButtons({m_close, m_ok, m_complete[0], m_complete[1]}); }

// Polling stops before the window closes, so the buttons are not polled during the closing.
void GameSceneQuest::BackToGamePlay() {
    stopPolling();
    closeToPlay();
}

// Closing counts as having read the quest: it is marked read and the slot goes back to Check,
// whether or not the conditions are met.
void GameSceneQuest::onBtnX() {
    BackToGamePlay();
    book().Change_Quest_Read(m_slot);
    book().slotData(m_slot).goTo(QuestState::Check);
    playEffect(Sound::Close);
}

void GameSceneQuest::onBtnOk() {
    BackToGamePlay();
    QuestStateData& data = book().slotData(m_slot);
    if (book().IsQuestOK(m_slot)) {
        // Decided from the quest number as it stands before Change_Quest_Now is called below. In
        // the tutorial slot quest 5 still opens the completion page, and quest 6 goes to the
        // reward like the quests of other slots.
        const bool tutorialPage = m_slot == quest_slot::kTutorial && data.s_cur_quest_num >= 1 &&
                                  data.s_cur_quest_num <= kTutorialQuestsWithPage;
        data.goTo(tutorialPage ? QuestState::OpenCompletionPage : QuestState::OpenReward);
        book().Change_Quest_Now();
    } else {
        // An unfinished quest is treated as by the close button: back to Check and marked read.
        data.goTo(QuestState::Check);
        book().Change_Quest_Read(m_slot);
    }
    playEffect(Sound::Tap);
}

// Each test that fails drops the tap without a message. Holding exactly the price is enough: 5
// gems pay for a price of 5, 4 do not. The gems are not deducted here, and the window's labels
// stay as they are; the book gets the slot and the condition's number.
void GameSceneQuest::completeWithGems(int number) {
    const QuestData* quest = book().get_cur_quest(m_slot);
    if (!quest || quest->condition(number).done) return;
    // While the slot waits for the server, another tap must not ask for a second purchase.
    if (book().slotData(m_slot).state == QuestState::WaitForServer) return;
    if (ZamGameData::sharedData()->getM_cash() < quest->condition(number).gemPrice) return;
    book().Update_Quest_Cash(m_slot, number);
}
