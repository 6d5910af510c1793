// Offers an upgrade for which the last material has just arrived. It leaves the popup state alone, and goes by itself.
#pragma once

#include "game/data/RecordTypes.h"
#include "game/ui/UIBase.h"

#include <vector>

struct CatMtrlData;
struct FurnitureData;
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

    /// Separate offers of the first of the list, for the caller to add; null for an empty list.
    static PopupUpgradeNpcFur* create(const std::vector<InvenFurnitureInfo*>& pieces);
    static PopupUpgradeNpcFur* create(const std::vector<InvenNpcInfo*>& clerks);

    /// The subject is the clerk's id or the key of the piece.
    PopupUpgradeNpcFur(UPGRADE_POPUP_KIND kind, int subject);
    /// An offer that closes unseen still leads to the shop, when it was asked to.
    ~PopupUpgradeNpcFur() override;

    /// Closes, and leads to the clerk's screen or to the piece among the player's furniture.
    void onSelectGoShop();
    void disable();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtons({m_close, m_upgrade}); }
    void BackToGamePlay() override;

private:
    static void initialize(PopupUpgradeNpcFur* popup);
    void showMaterial(int slot, const CatMtrlData* material);
    void onSeleteUpgrade();
    void timeEnd();
    void goToShop(bool fromDecoration);

    UPGRADE_POPUP_KIND m_kind;
    int m_subject;
    const FurnitureData* m_piece = nullptr;
    bool m_goToShop = false;
    cUIButton* m_close = nullptr;
    cUIButton* m_upgrade = nullptr;
};
