// One clerk of the album: owned, for hire, still locked, or to be had from a collection.
#pragma once

#include "game/screens/staff/UIEmployeesDP.h"

class UIEmployeesAlbumDP : public UIEmployeesDP {
public:
    explicit UIEmployeesAlbumDP(const NpcData& clerk);

    bool getHaveNpcInfo() const { return m_offer == Offer::Owned; }

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;
    bool touchEndedWithLocation(Point point) override { return fireIfInside(m_base, point); }

private:
    enum class Offer { None, Owned, ForHire, Locked, FromCollection };

    static Offer offerOf(const NpcData& clerk);
    bool showsPicture(const std::string& id) const;
    void setDPBox() override;
    void setTaskGoldExp();
    void setLockDP();
    void setCost(Node* priceBar) const;
    void onBtnOpen();
    void onBtnGradeYes();

    Offer m_offer;
    Node* m_base = nullptr;
    ZamSpriteTouch* m_open = nullptr;
};
