// The openers of the two styling popups, which no control leads to any more.
#include "game/scene/GameScene.h"
#include "game/scene/Screens.h"
#include "game/screens/legacy/advice/PopupStyleAdvice.h"
#include "game/screens/legacy/advice/PopupStylebook.h"

void GameScene::onStartStyleAdvice(int characterIndex, int gender) {
    tryOpenPopup<PopupStyleAdvice>(GAME_POPUP_STATE::SystemMessage, characterIndex, gender);
}

void GameScene::onStartStyleBookPopup(int clerkPosition) {
    tryOpenPopup<PopupStylebook>(GAME_POPUP_STATE::Confirm, clerkPosition);
}
