// Decides what a tap on the map means: an icon, a balloon, a piece of furniture or a person.
#pragma once

#include <optional>

#include "game/core/Engine.h"
#include "game/data/player/Place.h"
#include "game/map/MapTypes.h"

class Furniture;
class GameScene;
class GCharacter;

/// Collects what waits in the post box.
void checkPostBox();

class GameSceneTouch {
public:
    explicit GameSceneTouch(GameScene& scene) : m_scene(scene) {}

    void touchBeganGameTouch(Point point);
    /// The finger has moved: this touch is no tap any more.
    void touchMovedGameTouch() { m_moved = true; }
    /// True when something on the map took the tap.
    bool touchEndedGameTouch(Point point);
    /// Turns a long press on a character into a drag.
    void updateFrame(float dt);

    void resetRelocateModeValue();
    void setRelocateModeValue(Point point);

    bool isSelectFurnitureWithX(TilePos tile, StackLayer layer, Point point) const;
    bool isEnableTouchFurniture() const;
    bool isSelectFurnitureWait() const;
    void onTouchFurniture();
    bool onTouchAlbaIcon(Point point);

    /// Whether the character's balloon shows under the point.
    bool hitsBalloonOf(const GCharacter& character, Point point) const;
    /// The character whose balloon shows under the point; of several, the last in the manager's list.
    GCharacter* balloonOwnerAt(Point point) const;
    static bool hitsBodyOf(const GCharacter& character, Point point);
    /// True when the character is a clerk at work and the point lies on the furniture it works at.
    bool hitsWorkplaceOf(GCharacter& character, Point point) const;

    /// False while a request to collect a task is on its way; working clerks then open no task popup.
    bool isCollectReady() const { return m_collectReady; }
    void setCollectReady(bool ready) { m_collectReady = ready; }

    void setOrder() {}
    void setCallOrder() {}
    static int getBpKey() { return 1; }

private:
    bool tapCareBalloons(Point point);
    bool tapPostBoxBalloon(Point point);
    bool tapMiniGameBalloon(Point point);
    void playMiniGame(Place place);
    bool tapFurniture(Point point);
    bool tapRepairBalloons(Point point);
    bool tapRepairBalloon(Furniture& piece, Point point);
    /// Whether a balloon over a person or a piece of furniture shows under the point.
    bool isOnBalloon(Point point) const;
    bool tapOutdoorObject(Furniture& piece);
    void tapMiniGameObject(Place place);

    bool tapPeople(Point point);
    bool tapVisitor(GCharacter& character);
    bool tapAtOwnPlace(GCharacter& character);
    void tapQuestGiver(GCharacter& character);
    void playWith(GCharacter& character);
    void tapBaby(GCharacter& baby);
    bool tapClerk(GCharacter& clerk);
    bool tapIdleClerk(GCharacter& clerk);
    bool tapWorkingClerk(GCharacter& clerk);
    bool tapIntruder(GCharacter& intruder);
    void openTaskPopup(GCharacter& clerk);

    GameScene& m_scene;
    bool m_moved = false;
    bool m_collectReady = true;
    float m_holdTime = 0;
    Point m_touchBegan;
    std::optional<Point> m_relocationCandidate;
};
