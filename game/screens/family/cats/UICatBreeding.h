// The breeding window: the player picks a first cat from one list, and a partner for it from the other.
#pragma once

#include <array>

#include "game/screens/family/cats/CatBreedingPopups.h"

class QmScroll;
struct NpcData;

// One cat in a list. The cell reports a touch but does not mark itself: the window decides and
// calls showSelectImg() on every cell of the list.
class UICatBreedingDP : public cUIScrollitem {
public:
    UICatBreedingDP(const NpcData& cat, bool enabled) : m_cat(cat), m_canBreed(enabled) {}

    const NpcData& cat() const { return m_cat; }
    bool isChosen() const { return m_isChosen; }
    void showSelectImg(bool chosen);

    int getItemHeight() override;
    void loadSprite() override;
    void createControl(UIResource* resource) override;
    bool touchEndedWithLocation(Point point) override;

private:
    // Held by reference, so the record must outlive the cell.
    const NpcData& m_cat;
    bool m_canBreed;
    bool m_isChosen = false;
    // Both sprites are set while the cell's layout loads, not in the constructor.
    Weak<Sprite> m_card;
    Weak<Sprite> m_mark;
};

class UICatBreeding : public CatBreedingScreen {
public:
    UICatBreeding();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    // The values also index m_sides and the table of list positions, so their order matters.
    enum SideIndex { First, Partner };
    struct Side {
        QmScroll* list = nullptr;
        Sprite* box = nullptr;
        // The chosen cat as it stands in the box; choose() replaces it.
        CzamCharacter* figure = nullptr;
        // 0 means that no cat is chosen. For the partner it also keeps the breeding button hidden.
        int chosenId = 0;
    };

    void InitScrollView();
    std::vector<UICatBreedingDP*> firstCatCells() const;
    std::vector<UICatBreedingDP*> partnerCells() const;
    void setBoxDP(SideIndex index);
    /// False when the cell was chosen already.
    bool choose(SideIndex index, UICatBreedingDP* cell);
    void onSelectDPMain(UICatBreedingDP* cell);
    void onSelectDPSub(UICatBreedingDP* cell) { choose(Partner, cell); }
    void sendServerBreeding();

    std::array<Side, kPair> m_sides;
    Sprite* m_listBack = nullptr;
    // Shared by both lists; it stands at the one filled last.
    Sprite* m_emptyMark = nullptr;
    cUIButton* m_close = nullptr;
    cUIButton* m_breed = nullptr;
};
