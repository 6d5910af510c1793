// The bubble over a clerk that shows a part-time offer, a running job or the friend concerned.
#pragma once

#include <string>

#include "game/core/Engine.h"

class GCharacter;

enum class eICON_ALBA_STATE { None = 0, MayRequest = 1, Accepted = 4, Photo = 5 };

class CIconAlba : public Node {
public:
    CIconAlba();
    ~CIconAlba() override;

    // Unless `isUpdate`, the bubble stays hidden until the clerk takes a step.
    void setIconSpriteWithType(eICON_ALBA_STATE state, GCharacter* character, const std::string& userId, bool isUpdate);
    void InitIconWithType(eICON_ALBA_STATE state, int furnitureId, bool isUpdate);
    void setIconSprite(GCharacter* character);
    void chagneIconSpriteWithState(eICON_ALBA_STATE state);
    void ClearSprite();

    Sprite* GetSprite() const { return m_bubble.get(); }
    eICON_ALBA_STATE getState() const { return m_state; }
    GCharacter* getCharacter() const;
    int getFurnitureId() const { return m_furnitureId; }
    const std::string& getUserId() const { return m_userId; }
    bool getIsUpdate() const { return m_isUpdate; }
    void setIsUpdate(bool isUpdate) { m_isUpdate = isUpdate; }

    void showPopup();
    void getFriendProfile();

    void update(float) override;

private:
    Sprite* makeBubble();
    void addBalloonToLayer(GCharacter& character);

    eICON_ALBA_STATE m_state = eICON_ALBA_STATE::None;
    int m_furnitureId = 0;
    bool m_isUpdate = false;
    Weak<GCharacter> m_character;
    Point m_characterPosition;
    Ref<Sprite> m_bubble;
    std::string m_userId;
};
