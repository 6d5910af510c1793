// The magazine of cats: a picker of names, and a page on the chosen cat that a swipe turns.
#pragma once

#include "game/ui/UIBase.h"

#include <optional>
#include <vector>

class CStorePicker;
class cUIPickerScroll;
struct InvenAlbumInfo;

class UIAlbum : public UIBase {
public:
    UIAlbum();

    bool load(const std::string& path) override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::CatAlbum, {m_close, m_move}); }
    void BackToGamePlay() override;

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    void InitPickerView();
    void onMenuItem(CStorePicker* cell);
    void checkShownMenuItem(int position);
    void loadDPLayer(int position);
    void makeSetDP() {}  // the pages have no pictures yet
    void turnPage(int step);
    void onBtnX() { BackToGamePlay(); }
    /// Leaves the album for the licence screen.
    void onBtnMove();

    std::vector<InvenAlbumInfo*> m_pages;
    int m_current = 0;
    std::optional<Point> m_swipeStart;

    cUIButtonAction* m_close = nullptr;
    cUIButtonAction* m_move = nullptr;
    cUIPickerScroll* m_picker = nullptr;
    Sprite* m_nameBack = nullptr;
    Sprite* m_kindBack = nullptr;
    Sprite* m_textBack = nullptr;
};
