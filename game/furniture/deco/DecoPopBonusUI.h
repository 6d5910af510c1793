// The popularity bonus on the screen: a round gauge with a box button that claims the bonus once it is full, a hint
// bubble, a bubble with the count, and the box that pops out with sparkles.
#pragma once

#include "game/core/Engine.h"

namespace engine {
class ProgressBar;
}  // namespace engine

class DecoPop;
class cUIButton;

class DecoPopBonusUI : public Layer {
public:
    ~DecoPopBonusUI() override;

    bool initVariable(DecoPop* owner);
    void loopCheckTouched(float);
    // Claims a full bonus; otherwise shows or hides the count.
    void onBonusBox();

    void showDecoBonusTalk();
    void hideDecoBonusTalk();
    // For two seconds.
    void showDecoBonusCount();
    void hideDecoBonusCount(float = 0);
    bool isCountShown() const { return m_isCountShown; }

    void setProgressBarGauge();
    void setProgressBarToMaxGauge();
    float getPercentageOfBonus() const { return 0; }
    void setProgressBarPercentageByAction() {}

    void makeAndShowBonusBox();
    void removeBonusBox();
    Sprite* getBonusBox() const { return m_bonusBox; }

private:
    void LabelTTFWithDecoPopTalk();
    void LabelTTFWithDecoPopCount() {}

    DecoPop* m_owner = nullptr;
    cUIButton* m_bonusButton = nullptr;
    Ref<Sprite> m_gaugeSprite;
    ProgressBar* m_gaugeTimer = nullptr;
    Sprite* m_talkBubble = nullptr;
    Label* m_talkLabel = nullptr;
    Sprite* m_countBubble = nullptr;
    Label* m_countLabel = nullptr;
    bool m_isCountShown = false;
    Sprite* m_decoIcon = nullptr;
    Sprite* m_bonusBox = nullptr;
};
