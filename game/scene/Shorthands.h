// Short names for the singletons and the questions that every file of the game scene asks.
#pragma once

#include "game/core/ZamUtility.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/player/ZamRuleData.h"
#include "game/data/quest/QuestBook.h"

namespace shorthand {

using State = GAME_POPUP_STATE;

inline ZamGameData& player() { return *ZamGameData::sharedData(); }
inline ZamRuleData& rules() { return *ZamRuleData::sharedData(); }
inline QuestBook& quests() { return *QuestBook::getInstance(); }

inline int playerLevel() { return player().getM_level(); }
inline bool atHome() { return player().m_place == Place::Home; }
inline bool inTutorial() { return quests().IsTutorialQuest(); }
/// The tutorial runs and is known to: before the quests have arrived every player seems to be in it.
inline bool inKnownTutorial() { return inTutorial() && quests().isQuestDataReceived(); }
inline bool pastTutorial() { return !inTutorial() && quests().isQuestDataReceived(); }
inline bool inPlay() { return isPlayState(ZamUtility::getGamePopupState()); }

inline constexpr int kHundredPercent = 100;
inline bool rollPercent(int chance) { return Random::below(kHundredPercent) < chance; }

}  // namespace shorthand

/// The player levels at which features open.
namespace unlock_level {
inline constexpr int kEventCat = 4;
inline constexpr int kOffers = 7;  // the mystery box, the monthly card and the first-purchase offer
inline constexpr int kBabies = 8;
inline constexpr int kRecycleGame = 8;
inline constexpr int kBoxGame = 9;
}  // namespace unlock_level
