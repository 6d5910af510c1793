// A sprite on the map that knows the map object it shows.
#pragma once

#include "game/core/Engine.h"

class GameObject;

class GameIsoSprite : public Sprite {
public:
    explicit GameIsoSprite(GameObject* owner = nullptr) : m_gameObject(owner) {}

    GameObject* getGameObject() const { return m_gameObject; }
    /// An object that dies before its sprite takes itself off with null.
    void setGameObject(GameObject* owner) { m_gameObject = owner; }

private:
    GameObject* m_gameObject;
};
