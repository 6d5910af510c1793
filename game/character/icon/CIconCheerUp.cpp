/*
 * Shows a gauge over a clerk for a fixed time and then sends the clerk on to the next AI step. The
 * manager owns the gauges, and each one asks to be removed when its time is up. The filling of the
 * bar and the closing action are separate actions that share kFillSeconds, so they end together.
 */
#include "game/character/icon/CIconCheerUp.h"

#include "game/character/GCharacterManager.h"
#include "game/character/icon/MapPanel.h"
#include "game/scene/GameScene.h"

namespace {
constexpr float kFillSeconds = 2.5f;
constexpr Point kTextPosition{25, 292};
constexpr Point kAboveCharacter{0, 140};

GCharacter* characterAt(int index) {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    return scene ? scene->getM_charManager()->getM_character(index) : nullptr;
}
}  // namespace

CIconCheerUp::CIconCheerUp(IconCheerUpType type, int characterIndex)
    : m_type(type), m_character(characterAt(characterIndex)) {
    load("CH_UI_Resources/Xml/care_gage.xml");
    runAction(act::sequence({act::delay(kFillSeconds), act::call(this, &CIconCheerUp::BackToGamePlay)}));
}

CIconCheerUp::~CIconCheerUp() = default;

void CIconCheerUp::createControl(UIResource* resource) {
    if (resource->id == "img_back") addSprite(*resource);
    if (resource->id == "img_progress") {
        ProgressBar* gauge = addGauge(this, *resource, ProgressType::LeftToRight);
        if (gauge) gauge->runAction(act::progressTo(kFillSeconds, kFullGauge));
        addImage(this, format("CH_UI_Resources/Image_Care/gage_text%d", m_type), kTextPosition);
    }
}

void CIconCheerUp::BackToGamePlay() {
    // Copied first, because the manager holds the reference that keeps this gauge alive, and
    // removing it can destroy the member.
    GCharacter* clerk = m_character;
    CIconCheerUpMng::sharedMng()->removeIconCheerUp(this);
    if (!clerk) return;
    // A clerk who is to be cheered up again goes back to asking and skips the refreshed animation
    // and the change of work.
    if (clerk->getM_curAIWork() == AI_CHEER_UP_AGAIN) return clerk->setM_AIState(AIStep::AskCheerUp);

    clerk->getM_zamCharacter()->setAnimationAndLoopCount(anim::kRefreshed, 0);
    // Cleared so that the end of an earlier animation is not taken for the end of this one.
    clerk->getM_zamCharacter()->m_isAnimationEnd = false;
    clerk->enterStep(AIStep::StepAside);
    clerk->setM_curAIWork(AI_NEED_WORK);
}

void CIconCheerUpMng::createIconCheerUp(IconCheerUpType type, int characterIndex) {
    const GCharacter* clerk = characterAt(characterIndex);
    // With no scene or no such character there is nowhere to place a gauge, so none is made.
    if (!clerk) return;
    m_icons.push_back(makeRef<CIconCheerUp>(type, characterIndex));
    standOnMap(m_icons.back(), clerk->getM_zamCharacter()->getPosition() + kAboveCharacter);
}

void CIconCheerUpMng::DeleteIconAll() {
    logLine("%s: %d care gauges", __func__, static_cast<int>(m_icons.size()));
    removeAll();
}
