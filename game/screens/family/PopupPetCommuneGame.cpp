/*
 * Joins a guessing round to the swipe game of the base class. The constructor picks a quiz, deals
 * the icons and loads the layout, whose items arrive in createControl; a right guess then swaps
 * the buttons for an icon that follows the finger. The base reports motions and results through
 * the on... methods, and BackToGamePlay pays if the sequence was completed.
 */
#include "game/screens/family/PopupPetCommuneGame.h"

#include <numeric>

#include "game/character/CzamCharacter.h"
#include "game/character/effect/EffectManager.h"
#include "game/data/family/CommPetManager.h"
#include "game/data/level/LevelRewardManager.h"
#include "game/data/world/PetDataManager.h"
#include "game/net/replies/ReplyActions.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/screens/family/FamilyWidgets.h"

namespace {

constexpr int kCareIcons = 8;
constexpr int kPlacesOfTheAnswer = 2;  // it is never on the last button
constexpr float kSecondsToStart = 20;
constexpr float kSecondsAfterWrongChoice = 1;
constexpr float kSecondsAfterWinning = 2;

constexpr TextStyle kHintText{12, color::kNight};
constexpr Point kHintShares{0.5f, -0.15f};
constexpr Point kChosenIconShares{0.5f, 0.35f};
constexpr float kPetX = 30;
constexpr float kPetScale = 4;

std::string careIcon(int number) { return format("UI_Resources/Image_Care/care_icon_%d", number); }

}  // namespace

// The order matters: drawIcons comes before the layout, because createControl puts m_icons on the
// buttons, and the hint and the pet come after it, because they are placed by m_stage. Without a
// quiz for this kind nothing is built and the game does not begin.
PopupPetCommuneGame::PopupPetCommuneGame(int objectNumber, FurnitureKind kind)
    : m_quiz(CommPetManager::getInstance()->getItemRandom(kind)) {
    if (!m_quiz) return;
    drawIcons();
    if (!loadCentered("UI_Resources/Xml/game.xml")) return;
    m_hint = addLabel(m_stage, m_quiz->hint1, kHintText, pointOf(m_stage, kHintShares));
    addPet(objectNumber);
    begin(m_quiz->type, m_quiz->ani_ok, kSecondsToStart);
}

// Fills all buttons with different wrong icons and then lays the answer over one of them. If the
// answer is 3, the draw is from 0, 1, 2, 4, 5, 6 and 7; after drawing 5, 0 and 7 with place 1, the
// buttons show 5, 3 and 7.
void PopupPetCommuneGame::drawIcons() {
    std::vector<int> others(kCareIcons);
    std::iota(others.begin(), others.end(), 0);
    std::erase(others, m_quiz->correct);
    for (int& icon : m_icons) {
        icon = others[Random::below(std::ssize(others))];
        // Taking the drawn icon out keeps it from showing up on two buttons.
        std::erase(others, icon);
    }
    m_correctChoice = Random::below(kPlacesOfTheAnswer);
    m_icons[m_correctChoice] = m_quiz->correct;
}

void PopupPetCommuneGame::createControl(UIResource* resource) {
    if (resource->id == "btn_x") m_close = addButton(*resource, &PopupPetCommuneGame::BackToGamePlay);
    if (resource->id == "sp_bg") m_stage = addSprite(*resource);
    // Keeps only the picture whose number matches the quiz's pet type, hidden until onFailed shows
    // it.
    if (resource->indexIn("sp_fail_%d") == m_quiz->pet_type) m_sadPet = hidden(addSprite(*resource));
    // The bounds keep an item with another number from writing outside m_choices and m_icons.
    if (const int choice = resource->indexIn("btn_unselected_%d"); choice >= 0 && choice < kChoices) {
        cUIButton* button = m_choices[choice] = addButton(*resource, [this, choice] { onBtnChoice(choice); });
        addImage(button, careIcon(m_icons[choice]), pointOf(button, kAnchorCenter));
    }
    SwipeGame::createControl(resource);
}

void PopupPetCommuneGame::addPet(int objectNumber) {
    const PetData* pet = PetDataManager::getInstance()->getPetDataByObjtNum(objectNumber);
    // Without data for the object the game goes on with no figure, so m_figure can be null in
    // onWrong.
    if (!pet) return;
    CzamCharacter* figure =
        pet->baby ? babyFigure(0, 1, m_quiz->ani_ready) : petFigure(pet->Pet_Feather, m_quiz->ani_ready);
    m_figure = addFigure(this, figure, {kPetX, pointOf(m_stage, kAnchorCenter).y}, kPetScale);
}

void PopupPetCommuneGame::loopCheckTouched(float) {
    // The close button is asked first; when it takes the press, the choices are not polled in that
    // frame.
    if (!pollButtonsIn(GAME_POPUP_STATE::PetGame, {m_close}) && m_isListening)
        pollButtonsIn(GAME_POPUP_STATE::PetGame, m_choices);
}

void PopupPetCommuneGame::onBtnChoice(int choice) {
    if (choice != m_correctChoice) {
        // Stops the polling of the choices, so the guess cannot be changed during the second
        // before the failure.
        m_isListening = false;
        return failIn(kSecondsAfterWrongChoice);
    }
    // Set only by a right guess; until then onFingerMoved has nothing to move.
    m_chosenIcon = addImage(this, careIcon(m_icons[choice]), pointOf(this, kChosenIconShares));
    setText(m_hint, m_quiz->explain);
    for (cUIButton* button : m_choices) setShown(button, false);
}

void PopupPetCommuneGame::onFingerDown() { setText(m_hint, m_quiz->hint2); }

void PopupPetCommuneGame::onFingerMoved(Point point) {
    if (m_chosenIcon) m_chosenIcon->setPosition(point);
}

void PopupPetCommuneGame::onWrong(MotionDir motion) {
    // Circles get no bad mark, and neither does a motion that the sequence does not count as a
    // miss.
    if (sequence().pattern() == SwipePattern::Circle || !sequence().isMiss(motion)) return;
    if (m_figure) m_figure->setAnimationById(m_quiz->ani_fail);
    popBadMark();
}

void PopupPetCommuneGame::onWon() { finish(kSecondsAfterWinning); }

void PopupPetCommuneGame::onFailed() { setShown(m_sadPet, true); }

void PopupPetCommuneGame::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    closeTo(GAME_POPUP_STATE::Play);
    // The close button leads here too, so the pay depends on the completed sequence and not on how
    // the popup was closed. Closing within the two seconds after a win still pays.
    if (!sequence().isComplete()) return;
    const int gold = LevelRewardManager::getInstance()->getPetMinigameRewardGold(playerRecord().getM_level());
    EffectManager::sharedMng()->addEffectActionGold(ZamUtility::getGameLayer(), gold, rewardOrigin(), {}, true);
    ZamSendDataUser::callSaveActivityNew(gold, 0, 0, false, false);
}
