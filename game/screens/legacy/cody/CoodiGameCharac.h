// A mannequin: a large copy of a customer, for a panel.
#pragma once

#include "game/character/CzamCharacter.h"

class GameScene;

class CoodiGameCharac : public Object {
public:
    void initWithScene(GameScene* scene) { m_scene = scene; }
    /// Makes the copy; the caller adds it. There is none when the customer has left.
    void showCharacter(int characterIndex, Point position, int animation);
    /// Puts the copy on a new parent, in the pose it had.
    void updateClothes(Node* parent);
    CzamCharacter* getZamCharacter() const { return m_copy; }
    void updateFrame() {}  // the copy moves by itself

private:
    void strikePose();

    GameScene* m_scene = nullptr;
    Point m_position;
    int m_animation = anim::kIdle;
    Ref<CzamCharacter> m_copy;
    Weak<CzamCharacter> m_original;
};
