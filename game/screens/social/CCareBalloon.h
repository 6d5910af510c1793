// A balloon over furniture that asks a visitor for care, or shows who gave it. It is a child of the piece's sprite.
#pragma once

#include "game/core/Engine.h"

class QmCarePopup;

class CCareBalloon : public Node {
public:
    CCareBalloon(int furnitureKey, int objectNum) : m_furnitureKey(furnitureKey), m_objectNum(objectNum) {}

    // The two looks.
    void CareBalloonWithKind();
    void CareProfileWithKind(const std::string& carerMemberNo);
    void showCareBubble(bool visible);
    void showProfileBubble(bool visible);
    void ClearSprite();

    /// The bubble's rectangle as the map's touch rules take it, and as it is drawn. Empty without a bubble.
    Rect screenRect() const;
    Rect drawnRect() const;
    bool isBalloonVisible() const;

    // Taps: on a request for care, and on a carer's photo at a friend's place and at the player's own.
    void showCareFurniture();
    void getFriendProfile();
    void onTouchProfile();
    /// Starts the care that the player has confirmed.
    void onTouchBalloon();
    /// The server's answer: above 0 for success.
    void setResult(int result, int gold);

private:
    Sprite* bubble() const { return m_careBubble ? m_careBubble : m_profileBubble; }
    void progress();
    void EndProgress();
    void finish();

    int m_furnitureKey;
    int m_objectNum;
    std::string m_carerMemberNo;
    Sprite* m_careBubble = nullptr;
    Sprite* m_profileBubble = nullptr;
    Weak<QmCarePopup> m_popup;
    int m_percent = 0;
    int m_result = 0;
    int m_gold = 0;
};
