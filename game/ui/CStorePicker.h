// One cell of a category picker: a box with the category's name, and perhaps a "new" mark or a lock.
#pragma once

#include "game/ui/cUIScrollitem.h"

class CStorePicker : public cUIScrollitem {
public:
    enum class LockPlace { Below = 0, Middle = 1 };

    CStorePicker();
    ~CStorePicker() override;

    void initDPBox(int index, Point position);
    int getIndex() const { return m_index; }
    void SetItemText(const std::string& text);
    /// Only the first call counts.
    void SetItemLabel(const std::string& text, float fontSize, Color color);
    /// The text given to SetItemLabel.
    std::string getItemLabel() const { return m_label ? m_label->getString() : std::string(); }
    void SetNewIcon(bool show);
    void SetLockIcon(bool show, LockPlace place);
    void SetTransItemBox(int opacity) { m_box->SetImageTrans(opacity); }
    /// The picker chooses by position; a cell reports taps only when it is given an area for them.
    void setTapArea(Sprite* area) { m_tapArea = area; }
    void SetVisible(bool show) { setShown(m_tapArea, show); }

    int getItemWidth() override { return kWidth; }
    void loadSprite() override { m_bLoaded = true; }
    void removeSprites() override {}
    bool touchEndedWithLocation(Point point) override { return fireIfInside(m_tapArea, point); }

private:
    static constexpr int kWidth = 116;

    void showMark(cZamSprite*& mark, bool show, const char* image, Point position);

    int m_index = 0;
    UIBase* m_box;
    Label* m_label = nullptr;
    cZamSprite* m_newMark = nullptr;
    cZamSprite* m_lockMark = nullptr;
    Weak<Sprite> m_tapArea;
};
