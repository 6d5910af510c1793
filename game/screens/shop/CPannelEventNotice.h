// The advertisement of the running event, shown once after loading. It is one of the popup manager's windows.
#pragma once

#include "game/ui/ZamBaseLayer.h"

class CPannelEventNotice : public ZamBaseLayer {
public:
    // Starts the download of the picture, unless it is here and current.
    static void fetchAdvertisement();

    CPannelEventNotice() { takePanelTouches(PanelTouches::Swallow); }

    // Puts the panel on the game layer.
    void initWithScene();
    void showEventNotice();

    void BackToGamePlay() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    Sprite* addTextButton(const char* text, Point position);
    void addAdvertisement(Node* frame);
    void leave(bool toEventPage);

    Sprite* m_checkBox = nullptr;
    Sprite* m_checkMark = nullptr;
    Sprite* m_close = nullptr;
    Sprite* m_goNow = nullptr;
};
