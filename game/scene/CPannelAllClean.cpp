/*
 * Shows the images of an all-clean, rolls and books its reward, and closes itself once the light
 * has swung twice. The constructor takes over the popup state and remembers the one below.
 * initWithScene has to come before initIcons, which uses the scene for its images and the top bar.
 * BackToGamePlay then picks what continues: a screen still open, a visit or normal play.
 */
#include "game/scene/CPannelAllClean.h"

#include "engine/Particles.h"
#include "game/data/level/LevelRewardManager.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/CleaningController.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/Shorthands.h"
#include "game/screens/social/QmPopupProfile.h"
#include "game/ui/Widgets.h"

using namespace shorthand;

namespace {

constexpr TextStyle kGoldText{22.5, {247, 255, 25}};
constexpr Point kSparkPosition = kWindowSize.center() - Point{50, 135};
constexpr int kSparkZ = 10;

// 1.4 s of swinging.
Action swing() {
    // Ten steps of 0.1 s and four repeats of turn(0) add up to the total. The repeats bring the
    // light upright and hold it there before the next round.
    constexpr float kStep = 0.1f;
    const auto turn = [](float degrees) { return act::rotateTo(kStep, degrees); };
    return act::sequence({turn(-15), turn(13), turn(-11), act::scaleTo(kStep, 1.3f), turn(-7), turn(5), turn(-3),
                          turn(1), turn(1), act::scaleTo(kStep, 1), act::repeat(turn(0), 4)});
}

}  // namespace

CPannelAllClean::CPannelAllClean() {
    // The profile is closed before the state is read, or the panel would remember a screen that is
    // gone.
    if (auto* profile = ZamUtility::findScreen<QmPopupProfile>(State::Profile)) profile->BackToGamePlay();
    m_stateBelow = ZamUtility::getGamePopupState();
    ZamUtility::setGamePopupState(State::AllClean);
}

void CPannelAllClean::initIcons() {
    const std::string folder = kAllCleanFolder;
    m_light = addImage(m_scene, folder + "allclean_light-hd", kWindowSize.center(), kAnchorCenter, zorder::kIcon);
    m_title = addImage(m_scene, folder + "text_allclean", {155, 126}, kAnchorBottomLeft, zorder::kIcon);
    m_goldText = addImage(m_scene, folder + "allclean_txt_gold", {212, 106}, kAnchorBottomLeft, zorder::kIcon);
    const Action show = act::repeat(swing(), 2);
    if (m_light) m_light->runAction(show);
    // Two swings take 2.8 s, and reading the duration from the action keeps the closing in step
    // with it. It runs on the panel itself, so the panel closes even without the light image.
    runAction(act::sequence({act::delay(show.duration()), act::call(this, &CPannelAllClean::BackToGamePlay)}));
    if (Particles* sparks = m_title ? ZamUtility::particleWithFile("Particles/AllClean.plist") : nullptr) {
        // The sparks are a child of the title and so leave the screen together with it.
        sparks->setPosition(kSparkPosition);
        m_title->addChild(sparks, kSparkZ);
    }

    const int levelGold = LevelRewardManager::getInstance()->getAllcleanRewardGold(playerLevel());
    addLabel(m_goldText, std::to_string(levelGold), kGoldText, {150, 10});
    // Gold and experience are rolled separately, so the player can get both, one or neither.
    const int gold = rollPercent(cleaningValue(CleaningValue::AllCleanGoldChance)) ? levelGold : 0;
    const int exp =
        rollPercent(cleaningValue(CleaningValue::AllCleanExpChance)) ? cleaningValue(CleaningValue::AllCleanExp) : 0;
    if (gold > 0) player().addGold(gold, false);
    if (exp > 0) player().addEXP(exp, false);
    // Not forced, so the gains normally wait in the batch. A call with two zeros still counts
    // towards the next send.
    ZamSendDataUser::callSaveActivityNew(gold, exp, 0, false, false);
    m_scene->getGameUI()->updateTopInfo();
}

void CPannelAllClean::RemoveSpritesFromScene() {
    // The images are put on the scene and not on this layer, so removing the panel alone would
    // leave them behind.
    for (Ref<Sprite>* part : {&m_light, &m_title, &m_goldText}) discard(*part);
}

void CPannelAllClean::BackToGamePlay() {
    RemoveSpritesFromScene();
    // A screen that opened over the celebration keeps its state, or nothing on it would take a tap.
    if (m_scene->getGamePopupState() != State::AllClean) {
        removeFromParent();
        return;
    }
    // The last trash can be tapped beside an open screen, which is still there.
    Node* layer = ZamUtility::getGameLayer();
    // Play and Visiting are not screens, so no child is looked up for them. If another screen has
    // closed in the meantime, its tag is not found and the normal ending below applies.
    const bool fromScreen = !isOneOf(m_stateBelow, {State::Play, State::Visiting});
    if (fromScreen && layer && layer->childByTag(tagOf(m_stateBelow))) {
        m_scene->setGamePopupState(m_stateBelow);
        removeFromParent();
        return;
    }
    if (m_scene->isVisiting()) {
        m_scene->setGamePopupState(State::Visiting);
    } else {
        m_scene->setGamePopupState(State::Play);
        m_scene->getGameUI()->addMainMenuTouchDelegate();
        // Puts the controller back in play mode and clears the finished all-clean, so that trash
        // can appear by timer again.
        m_scene->getCleaningController()->startCleaningModeAtGamePlaying();
    }
    removeFromParent();
}
