// Advises a waiting customer on a hairstyle: try any of three behind the curtain, then see how the choice goes down.
#pragma once

#include "game/screens/legacy/cody/CoodiGameCharac.h"
#include "game/screens/legacy/cody/SmainVars.h"
#include "game/ui/UIBase.h"

#include <vector>

struct StyleAdviceData;

// The trial happens on m_mannequin, a separate figure; the real customer is looked up again by
// index only when the popup closes. Stages run one way, from Choosing through Styling to Done.
class PopupStyleAdvice : public UIBase {
public:
    PopupStyleAdvice(int characterIndex, int gender);

    void setCharacterInfo(int characterIndex, int gender) { m_vars.setUser({characterIndex, gender}); }
    bool load(const std::string& path) override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    // The values matter: they serve as button tags, less one as indices into kOptions, and added
    // to kTryingTalk as the kind of reaction talk.
    enum Option { kNoOption, kGood, kNotGood, kBad };
    enum class Stage { Choosing, Styling, Done };

    void showCharacter();
    void curtainAni();
    void styleAdviceSelect();
    void styleAdviceMent();
    void say(int talkKind);

    void onSelectAdvice(Node* button);
    void changeHair();
    void styleAnimationState();
    void onBtn();
    void howStyling();
    void timeTick();
    void goodAni();
    void badAni();
    void close();

    SmainVars m_vars;
    GAME_POPUP_STATE m_stateBelow;
    Ref<CoodiGameCharac> m_mannequin;
    // Null when neither the customer's top nor the fallback has advice; no option buttons exist
    // then.
    const StyleAdviceData* m_advice = nullptr;

    Stage m_stage = Stage::Choosing;
    int m_option = kNoOption;
    int m_hair = 0;
    // True from a pick until the curtain run ends.
    bool m_animating = false;
    int m_ticks = 0;

    cUIButtonAction* m_button = nullptr;
    std::vector<ZamSpriteTouch*> m_options;
    Label* m_talk = nullptr;
    Sprite* m_curtain = nullptr;
    Action m_curtainAction;
    Sprite* m_stylingBox = nullptr;
    Sprite* m_gauge = nullptr;
};
