// A sprite on the map that knows the map object it shows.
#pragma once

#include "game/core/Engine.h"

class GameObject;

class GameIsoSprite : public Sprite {
public:
    explicit GameIsoSprite(GameObject* owner = nullptr) : m_gameObject(owner) { noteMapChange(); }

    GameObject* getGameObject() const { return m_gameObject; }
    /// An object that dies before its sprite takes itself off with null.
    void setGameObject(GameObject* owner) {
        m_gameObject = owner;
        noteMapChange();
    }

    /// Counts what can change the depth order of the map's sprites: a new sprite, another owner, an object that goes
    /// to another tile or becomes another kind. Until the count moves, an order once settled stays right.
    static unsigned mapChanges() { return s_mapChanges; }
    static void noteMapChange() { ++s_mapChanges; }
    /// A person who steps onto another tile is a change, and also counted apart: where the changes since a sort are
    /// all such steps, only the people's tiles need reading again.
    static unsigned mapSteps() { return s_mapSteps; }
    static void noteStep() {
        ++s_mapSteps;
        noteMapChange();
    }

private:
    GameObject* m_gameObject;
    inline static unsigned s_mapChanges = 0;
    inline static unsigned s_mapSteps = 0;
};
