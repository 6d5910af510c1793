// One row of the cash shop: a gem pack, a gold pack, a cleaning ticket, a package or the monthly card.
#pragma once

#include <variant>

#include "game/scene/ScreenArguments.h"
#include "game/ui/cUIScrollitem.h"

struct AllCleanData;
struct CashData_Qm;
struct GoldData_Qm;
struct PakageItemData;

class UICashGoldShop : public cUIScrollitem {
public:
    using Record = std::variant<const CashData_Qm*, const GoldData_Qm*, const AllCleanData*, const PakageItemData*>;

    explicit UICashGoldShop(tCashShop kind) : m_kind(kind) {}

    // The record is a catalogue's own, of the row's kind.
    void initDPBox(Record record, Point position);
    void initMonthlyDPBox(const CashData_Qm* pack, Point position) { initDPBox(pack, position); }

    // Null when the row is for another kind of record.
    template <class T>
    const T* record() const {
        const auto* held = std::get_if<const T*>(&m_record);
        return held ? *held : nullptr;
    }

    // Takes the first-purchase mark off once the offer has moved past this pack.
    void cashFirstBuyAfterSetting();

    int getItemWidth() override;
    void loadSprite() override;
    void createControl(UIResource* resource) override;
    bool touchEndedWithLocation(Point point) override { return fireIfInside(m_box, point); }

private:
    void fill(const CashData_Qm& pack);
    void fill(const GoldData_Qm& pack);
    void fill(const AllCleanData& ticket);
    void fill(const PakageItemData& package);
    void setSpriteInfo();
    void initIcon(const char* family, int index, const char* rate);
    Point boxCentre() const;

    tCashShop m_kind;
    Record m_record;
    Weak<Sprite> m_box;
    Weak<Sprite> m_rateCaption;
    Weak<Sprite> m_bonusBadge;
    Weak<Sprite> m_firstPurchaseTag;
};
