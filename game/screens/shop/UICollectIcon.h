// A collection's icon on the main screen, between two glowing effects; a tap opens the collection's page.
#pragma once

#include "game/ui/UIBase.h"

class UICollectIcon : public UIBase {
public:
    UICollectIcon(int collectionId, Point position);

    void setView(bool visible);
    void moveShowIcon() { setView(true); }
    void moveHideIcon() { setView(false); }

    void BackToGamePlay() override;
    void loopCheckTouched(float) override;

private:
    void LoadIconCompleted();
    void loadOwnPicture();
    Sprite* addEffect(const char* file);

    int m_id;
    Point m_position;
    cUIButton* m_icon = nullptr;
    Sprite* m_firstEffect = nullptr;
    Sprite* m_secondEffect = nullptr;
    float m_iconX = 0;
    float m_firstEffectX = 0;
    float m_secondEffectX = 0;
};
