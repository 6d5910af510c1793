// The currency bar along the top of the shops and the staff screens.
#pragma once

#include "game/ui/UIBase.h"

class GameSceneTopAccumUI : public UIBase {
public:
    GameSceneTopAccumUI(bool withHearts, bool withDecoPoints);

    void createControl(UIResource* resource) override;
    /// Call after any change of money.
    void resetLabel();

private:
    bool m_withHearts;
    bool m_withDecoPoints;
    std::string m_decoPoints;  // as they stood when the bar was built
    Label* m_gold = nullptr;
    Label* m_gems = nullptr;
    Label* m_hearts = nullptr;
    Label* m_deco = nullptr;
};
