// The album: a page for each child who has grown up, with its farewell picture and what it sends every week.
#pragma once

#include <vector>

#include "game/screens/family/BabyNotePage.h"

struct babyCharacterData;

class PopupBabyNoteAlbum : public BabyNotePage {
public:
    /// Open at its first page, or locked when no child has grown up yet.
    static PopupBabyNoteAlbum* create() { return make<PopupBabyNoteAlbum>(); }
    PopupBabyNoteAlbum();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void initPage();
    void setLockState();
    void initCutScene(int babyType);
    void showReward(const babyCharacterData& child);
    void turnPage(int step);
    void onBtnLetter();

    int m_pageIndex = 0;
    std::vector<Node*> m_arrows;
    Node* m_cutScene = nullptr;
    Sprite* m_emptyMark = nullptr;
    Sprite* m_rewardPlate = nullptr;
    Sprite* m_rewardIcon = nullptr;
    Sprite* m_letterOff = nullptr;
    Label* m_weekday = nullptr;
    Label* m_amount = nullptr;
    Label* m_name = nullptr;
    Label* m_pageNumber = nullptr;
    Label* m_future = nullptr;
    cUIButton* m_close = nullptr;
    cUIButton* m_letter = nullptr;
    cUIButton* m_next = nullptr;
    cUIButton* m_previous = nullptr;
    cUIButton* m_stamps = nullptr;
    cUIButton* m_profile = nullptr;
};
