// The guest book's question: a PopupClever that keeps all other touches from what lies below.
#pragma once

#include "game/ui/PopupClever.h"

class PopupCleverQm : public PopupClever {
public:
    PopupCleverQm(std::string message, POPUP_BTN_CNT buttons) : PopupClever(std::move(message), buttons) {
        takePanelTouches(PanelTouches::Swallow);
    }

    void onEnter() override;
    /// Sounds as a closing; during the hiring tutorial quest the popup stays open.
    void onSelectNo() override;
};
