// The guest book's question: a PopupClever that keeps all other touches from what lies below.
#pragma once

#include "game/ui/PopupClever.h"

class PopupCleverQm : public PopupClever {
public:
    PopupCleverQm(std::string message, POPUP_BTN_CNT buttons) : PopupClever(std::move(message), buttons) {
        takePanelTouches(PanelTouches::Swallow);
    }

    void onEnter() override {
        constexpr Point kMessagePosition{122, 106.5};
        setMainLabelPosition(kMessagePosition);
        PopupClever::onEnter();
    }
};
