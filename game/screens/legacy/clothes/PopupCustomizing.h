// Lets a new player put a look together, tab by tab, and asks for the account with it.
#pragma once

#include "game/data/RecordTypes.h"
#include "game/ui/UITabControl.h"
#include "game/ui/cUIScrollitem.h"

#include <array>

class CzamCharacter;
class cUICustomScroll;
struct CustomizeData;

/// What a new character of that sex wears to begin with.
ClothIds defaultLook(int sex);

/// The box of one part.
class PopupCustomizingDP : public cUIScrollitem {
public:
    void initCreateDP(const CustomizeData* record, Point position);
    // Null if the cell was set up without a record, so callers have to check it.
    const CustomizeData* getRecord() const { return m_record; }
    void setSelected() { setShown(m_frame, true); }
    void setSelectedCreateMode() { setSelected(); }
    void setUnselected() { setShown(m_frame, false); }
    // Also false before the layout has made the frame.
    bool getVisible() const { return m_frame && m_frame->isVisible(); }
    void onBtnAction() {}

    int getItemWidth() override { return kWidth; }
    void createControl(UIResource* resource) override;
    void loadSprite() override;
    // Tests the box and not the whole cell, so a tap beside the picture does not count. The box
    // must have been loaded for a tap to hit.
    bool touchEndedWithLocation(Point point) override { return fireIfInside(m_box, point); }

private:
    static constexpr int kWidth = 70;

    void setDPBox() { initIcon(); }
    void initIcon();

    // Borrowed from the list that CustomizeDataManager returns. The cell neither copies nor frees
    // it.
    const CustomizeData* m_record = nullptr;
    Weak<Sprite> m_box;
    Weak<Sprite> m_frame;
};

class PopupCustomizing : public UIBasePopup {
public:
    /// Sets its popup state itself.
    explicit PopupCustomizing(int sex);

    bool load(const std::string& path) override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    static constexpr int kKinds = 7;

    void addTab(const UIResource& resource, int index);
    void InitScrollView();
    void setDPList();
    void showCharacter();
    void onMenuItem(Node* tab);
    void onSelectDP(PopupCustomizingDP* cell);
    void onBtnOk();
    void onBtnCancle();
    void onPopupBtnYes();
    void onPopupBtnNo();

    int m_sex;
    int m_tab = 0;
    // The highest tab that can be tapped. It starts at 0, so the second tab opens after the first
    // choice.
    int m_lastOpenTab = 0;
    // One type for each kind, with the kind as index. kNoId marks a kind without a part, and
    // onBtnOk() refuses to go on while one is left.
    std::array<int, kKinds> m_parts = slotsOf<kKinds>(kNoId);

    cUIButtonAction* m_ok = nullptr;
    cUIButtonAction* m_cancel = nullptr;
    // Made together with the popup, because addTab() needs it while the layout is still loading.
    Ref<UITabControl> m_tabControl = make<UITabControl>();
    std::array<cUIButtonTab*, kKinds> m_tabs{};
    // Read from the pos_dummy control of the layout, so it is valid for InitScrollView() only
    // after loading.
    Point m_listPosition;
    cUICustomScroll* m_list = nullptr;
    CzamCharacter* m_preview = nullptr;
};
