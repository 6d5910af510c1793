// Offers an upgrade for which the last material has just arrived. It leaves the popup state alone, and goes by itself.
#pragma once

#include "game/data/RecordTypes.h"
#include "game/ui/UIBase.h"

#include <vector>

struct CatMtrlData;
struct InvenFurnitureInfo;
struct InvenNpcInfo;

enum class UPGRADE_POPUP_KIND { Clerk = 0, Furniture = 1 };

class PopupUpgradeNpcFur : public UIBase {
public:
    /// These offer the first of the list, unless the list is empty or an offer is showing.
    static void offer(const std::vector<InvenFurnitureInfo*>& pieces);
    static void offerClerk(const std::vector<InvenNpcInfo*>& clerks);
    /// The offer on screen, or null.
    static PopupUpgradeNpcFur* shown();

    /// The subject is the clerk's id or the key of the piece.
    PopupUpgradeNpcFur(UPGRADE_POPUP_KIND kind, int subject);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtons({m_close, m_upgrade}); }
    void BackToGamePlay() override;

private:
    static PopupUpgradeNpcFur* initialize(UPGRADE_POPUP_KIND kind, int subject);
    void showMaterial(int slot, const CatMtrlData* material);
    void onSeleteUpgrade();
    void timeEnd();

    UPGRADE_POPUP_KIND m_kind;
    int m_subject;
    cUIButton* m_close = nullptr;
    cUIButton* m_upgrade = nullptr;
};
