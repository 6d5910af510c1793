/*
 * Copies a customer's figure for a panel and keeps the position and animation, so that the same
 * pose can be struck again on a new parent.
 */
#include "game/screens/legacy/cody/CoodiGameCharac.h"

#include "game/character/GCharacterManager.h"
#include "game/core/Layers.h"
#include "game/scene/GameScene.h"

void CoodiGameCharac::showCharacter(int characterIndex, Point position, int animation) {
    m_position = position;
    m_animation = animation;
    const GCharacterManager& characters = *m_scene->getM_charManager();
    m_copy = characters.copyCharacterWithIndex(characterIndex);
    // Without a copy nothing else is set, and updateClothes() then does nothing.
    if (!m_copy) return;
    m_original = characters.getM_character(characterIndex)->getM_zamCharacter();
    m_copy->setScale(kContentScale);
    strikePose();
}

void CoodiGameCharac::updateClothes(Node* parent) {
    if (!m_copy || !parent) return;
    // The customer's own figure is taken out only if it hangs directly on the scene.
    if (m_original && m_original->getParent() == m_scene) m_original->removeFromParent();
    parent->addChild(m_copy, zorder::kIcon);
    strikePose();
}

// Needs a copy; both callers check for one first.
void CoodiGameCharac::strikePose() {
    m_copy->setPosition(m_position);
    m_copy->setAnimationById(m_animation);
}
