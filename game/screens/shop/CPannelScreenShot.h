// Takes a picture of the game: a frame with a cancel button lies over the view, and a tap anywhere else saves the
// view, without the frame, to the device's picture folder.
#pragma once

#include <ctime>
#include <string>

#include "game/ui/ZamBaseLayer.h"

class CPannelScreenShot : public ZamBaseLayer {
public:
    // The last picture saved; empty while none is.
    static std::string sImagePath;

    // As the options screen opens it: over the game, with the HUD hidden.
    static CPannelScreenShot* open();

    // The file of a picture taken at that moment, in a folder that ends in a slash.
    static std::string fileName(const std::string& folder, const std::tm& when);

    void screenshot();
    void BackToGamePlay() override;
    void onEnter() override;
    bool ccTouchBegan(const Touch&) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    void ScreenSpritesUI();
    void showFrame(bool shown);
    void ShowUi() { showFrame(true); }
    void onPopupBtnYes();

    bool m_capturing = false;
    Node* m_frame = nullptr;
    Node* m_cancel = nullptr;
    Node* m_cancelLabel = nullptr;
};
