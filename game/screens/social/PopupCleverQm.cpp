/*
 * Sets the message's place before the base class enters, and asks the quest book anew at every No.
 */
#include "game/screens/social/PopupCleverQm.h"

#include "game/data/quest/QuestBook.h"

void PopupCleverQm::onEnter() {
    constexpr Point kMessagePosition{122, 106.5};
    setMainLabelPosition(kMessagePosition);
    PopupClever::onEnter();
}

void PopupCleverQm::onSelectNo() {
    answerNo(Sound::Close, !QuestBook::getInstance()->IsOnTutorial(tutorial::kLegacyHireQuest));
}
