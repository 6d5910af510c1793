// A sprite on the map that knows the map object it shows.
#pragma once

#include <array>

#include "game/core/Engine.h"
#include "game/core/TilePos.h"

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
    /// A person who steps onto another tile is a change, and also counted apart with who stepped from where: where
    /// the changes since a sort are all such steps, only those who stepped need placing again.
    static unsigned mapSteps() { return s_mapSteps; }
    static void noteStep(const GameObject* who, TilePos from) {
        s_steps[s_mapSteps % kStepsKept] = {who, from};
        ++s_mapSteps;
        noteMapChange();
    }

    struct Step {
        const GameObject* who;
        TilePos from;
    };
    /// The last kStepsKept steps are kept: the one taken when mapSteps() gave `count` is `stepAt(count)` until
    /// kStepsKept more have been taken.
    static constexpr unsigned kStepsKept = 256;
    static const Step& stepAt(unsigned count) { return s_steps[count % kStepsKept]; }

private:
    GameObject* m_gameObject;
    inline static unsigned s_mapChanges = 0;
    inline static unsigned s_mapSteps = 0;
    inline static std::array<Step, kStepsKept> s_steps{};
};
