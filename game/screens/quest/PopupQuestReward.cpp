/*
 * Lays out the reward of one finished quest and completes that quest when the button is pressed.
 * The constructor copies the quest and loads the layout script; createControl then fills in the
 * giver, the amount and the thanks from the copy. onBtnYes closes the window before it asks
 * QuestBook to complete the slot.
 */
#include "game/screens/quest/PopupQuestReward.h"

#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/screens/quest/QuestPictures.h"

namespace {

constexpr Point kGiverPosition{55, 142.5};
constexpr float kGiverScale = 0.6f;

constexpr TextStyle kAmountText{14, {255, 244, 92}, {1, 0}};
constexpr TextStyle kNameText{13, kWhite, kAnchorBottom};
constexpr TextStyle kThanksText{12, {72, 72, 72}, kAnchorBottomLeft};
constexpr Point kAmountPosition{105, 1}, kNamePosition{42, 82}, kFirstThanksPosition{17, 44};
constexpr Point kNextLine{0, -12};

}  // namespace

// The slot must hold a quest here. m_quest is a copy, so the window keeps the texts and amount it
// was opened with.
PopupQuestReward::PopupQuestReward(int slot) : m_slot(slot), m_quest(*QuestBook::getInstance()->get_cur_quest(slot)) {
    playEffect(Sound::Tap);
    takePanelTouches();
    loadCentered("UI_Resources/Xml/pop_quest1.xml");
}

void PopupQuestReward::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "bg_mid" || id == rewardIconId(m_quest.rewardType)) addSprite(*resource);
    if (id == "bg_mid") addGiver();
    if (id == "btn_yes") m_yes = addButton(*resource, &PopupQuestReward::onBtnYes);
    if (id == "bg_reward")
        addLabel(addSprite(*resource), IntToStr(m_quest.shownReward()), kAmountText, kAmountPosition);
    if (id == "sp_text") addThanks(addSprite(*resource));
}

void PopupQuestReward::addGiver() {
    if (Node* giver = addImage(this, questPicture(m_quest.rewardNpc), kGiverPosition)) giver->setScale(kGiverScale);
}

void PopupQuestReward::addThanks(Node* textArea) {
    addLabel(textArea, m_quest.rewardNpcName, kNameText, kNamePosition);
    Point position = kFirstThanksPosition;
    for (const std::string& line : m_quest.rewardTalk) {
        // A line that is empty or "0" is not drawn but still takes its place: with the second of
        // three left out, the others stand at y 44 and 20.
        if (!line.empty() && line != "0") addLabel(textArea, line, kThanksText, position);
        position += kNextLine;
    }
}

void PopupQuestReward::onBtnYes() {
    playEffect(Sound::Close);
    closePopup();
    QuestBook& book = *QuestBook::getInstance();
    if (book.IsTutorialQuest()) {
        book.setM_isNeedPopLevUp(false);
        // Away from home this quest is not completed yet; the window only closes.
        if (m_quest.questNumber == tutorial::kHomeTaskQuest && ZamGameData::sharedData()->m_place != Place::Home)
            return;
    }
    book.Change_Quest_Complete(m_slot);
}
