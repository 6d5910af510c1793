/*
 * Supplies the words for both kinds of numbered popup and keeps no state of its own.
 * systemPopupText tries the fixed table, then the retired numbers, then the texts composed from
 * player and scene data. If none of them knows the kind it returns nothing, and
 * PopupOneButton::init then opens no window. confirmPopupText instead gives a PopupText for
 * whatever kind it gets, an empty one if it has no case. Composed texts use the values at the time
 * of the call, so two calls can differ.
 */
#include "game/ui/PopupTexts.h"

#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/scene/GameScene.h"
#include "game/screens/legacy/deco/UIDecoShopNew.h"
#include "game/ui/ZamBaseLayer.h"

#include <algorithm>

namespace {

// The title comes last and has a default, so a row with a single string shows a message without a
// title.
struct SystemText {
    SystemPopup kind;
    const char* message;
    const char* title = "";
};

constexpr const char* kUnstableConnection = "目前連線狀態不穩定。";

// One row per kind: the search stops at the first match, so a second row for the same kind would
// never be read. A row with an empty message still opens a window, whose text can be set through
// PopupOneButton::setMainText.
constexpr SystemText kSystemTexts[] = {
    {SystemPopup::WingsBought, "完成購買翅膀道具。"},
    {SystemPopup::FreeWingsLimit, "免費翅膀道具無法連續使用。"},
    {SystemPopup::GemItemUnsellable, "寶石道具無法販賣。"},
    {SystemPopup::GoldBought, "金幣購買完成。"},
    {SystemPopup::ActionPointsCharged, "AP儲值完成。"},
    {SystemPopup::AlreadyMaking, "已在製作中～"},
    {SystemPopup::NotEnoughActionPoints, "AP不足。"},
    {SystemPopup::HangerFull, "吊衣架容量不足。"},
    {SystemPopup::NoSewingClerk, "如果沒有縫紉店員。\n縫紉機無法啟動。"},
    {SystemPopup::LevelUpToPlaceMore, "升級的話可以多放幾個。"},
    {SystemPopup::FurnitureLevelTooHigh, "高等級才能設置的家具。"},
    {SystemPopup::BasicFurnitureNeeded, "在商店基本需要縫紉機、吊衣架、門\n各一個。"},
    {SystemPopup::NeedsLevel2, "Lv2開始可以使用。"},
    {SystemPopup::NeedsLevel3, "Lv3開始可以使用。"},
    {SystemPopup::NeedsLevel4, "Lv4開始可以使用"},
    {SystemPopup::NeedsLevel5, "Lv5開始可以使用。"},
    {SystemPopup::FurnitureDownloading, "正在下載該家具，請稍候！"},
    {SystemPopup::DownloadFailed, "回到登入畫面。", "網路連線品質不佳，無法進行遊戲。"},
    {SystemPopup::NetworkError, "請稍後重試。", kUnstableConnection},
    {SystemPopup::DatabaseTypeError, "資料庫錯誤(invalid type)。\n請與遊戲廠商聯繫。"},
    {SystemPopup::DuplicateLogin, "因為重複登入，\n將結束遊戲。"},
    {SystemPopup::DatabaseSeqError, "資料庫錯誤(seq 重複)。\n請與遊戲廠商聯繫。"},
    {SystemPopup::ClerkBusy, "在製作衣服中無法變更\n店員的狀態。"},
    {SystemPopup::GemsCharged, "成功儲值寶石。"},
    {SystemPopup::GemChargeFailed, "儲值寶石失敗。\n請稍後再試試。"},
    {SystemPopup::ExtendNeedsCity, "Lv16級以後移動到城市地圖 \n才能擴張。"},
    {SystemPopup::AwaySales, "您不在商店的時候賣了這麼多！"},
    {SystemPopup::OrderSent, "成功完成\n訂做委託！"},
    {SystemPopup::NotEnoughGems, "擁有寶石不足。"},
    {SystemPopup::ServerDisconnected, "回到登入畫面。", "遊戲伺服器連線中斷。"},
    {SystemPopup::LoginExpired, "將回到登入畫面。", "登入已逾時。"},
    {SystemPopup::BusyMakingClothes, "正在進行製作衣服時不能使用。"},
    {SystemPopup::AccountClosed, "您已在其他遊戲中終止帳號。\n將回到登入畫面。"},
    {SystemPopup::GameInfoUnreadable, "無法讀取遊戲資訊。\n將回到登入畫面。"},
    {SystemPopup::MaterialBought, "完成購買材料道具。"},
    {SystemPopup::Blank, ""},
    {SystemPopup::InstantSaleDone, "完成立即販賣。"},
    {SystemPopup::MaterialsChanged, "今天的材料已變更，\n請再確認。"},
    {SystemPopup::EventEnded, "\n活動期間已截止。"},
    {SystemPopup::InvitationReward, ""},
    {SystemPopup::FunctionalFurnitureLimit, "\n已超過相關功能性家具的限制！"},
    {SystemPopup::GoToFurnitureShop, "縫紉機和吊衣架至少需要各一個。\n\n要移動到家具商店。"},
    {SystemPopup::FurnitureIcon, ""},
    {SystemPopup::NotEnoughBeautyMaterial, "美容材料不足！"},
};

/// Numbers that are no longer used but still open an empty window.
constexpr int kRetiredKinds[] = {63, 64, 65, 69, 70, 71, 72, 73, 74, 79, 81};

constexpr int kLevelsPerExtension = 5;
constexpr int kMannequinIds[] = {2000, 2001};

// Shared by the system alert and the two-button event notice, so both show the same two lines.
// Without a scene the text is empty.
std::string eventNoticeText() {
    GameScene* scene = ZamUtility::getGameScenePtr();
    return scene ? format("%s\n%s", scene->eventNotice().firstLine, scene->eventNotice().secondLine) : std::string();
}

PopupText message(std::string text) { return {.message = std::move(text)}; }

PopupText moreFromLevel(int level) { return message(format("Lv%d以後才能配置更多。", level)); }

// Texts that need a number or a name filled in. Only AccountError uses the detail.
std::optional<PopupText> composedSystemText(SystemPopup kind, const std::string& detail) {
    using Player = ZamGameData;
    const Player* player = Player::sharedData();
    const int level = player->getM_level();
    switch (kind) {
        case SystemPopup::InitError: return PopupText{kUnstableConnection, format("請稍後重試。 [Error: %s]", "init")};
        case SystemPopup::AccountError: {
            const std::string socialId = QmSocialUserData::sharedQmSocialUserData()->getSocialID();
            // Social id 42 and detail "-3" give "[42:ret:-3][Error:account]".
            return PopupText{kUnstableConnection, format("[%s:ret:%s][Error:%s]", socialId, detail, "account")};
        }
        case SystemPopup::ExtendAtNextFifthLevel:
            // The next multiple of five above the current level. The integer division drops the
            // remainder: level 12 gives (2 + 1) * 5 = 15, and level 15 itself gives 20, not 15.
            return message(format("Lv%d即可擴張商店。", (level / kLevelsPerExtension + 1) * kLevelsPerExtension));
        // This and the next three kinds feed the limit at the player's level into the matching
        // getLevel function. confirmPopupText uses the same functions but passes the player's slot
        // count.
        case SystemPopup::HangerLimit: return moreFromLevel(Player::getLevelHanger(Player::getHangerLimit(level)));
        case SystemPopup::DressRoomLimit:
            return moreFromLevel(Player::getLevelDressRoom(Player::getDressRoomLimit(level)));
        case SystemPopup::MannequinLimit:
            return moreFromLevel(Player::getLevelMannequin(Player::getMannequinLimit(level)));
        case SystemPopup::MachineLimit: return moreFromLevel(Player::getLevelMachine(Player::getMachineLimit(level)));
        case SystemPopup::ExtendFirst: {
            // Looks up the size for one extension beyond the present one. The shop is square, so a
            // side of 8 reads "8 X 8".
            const int side = UIDecoShopNew::getShopSizeWithShopLevel(player->m_mapExtendLevel + 1);
            return message(format("%d X %d 需要先進行擴張。", side, side));
        }
        case SystemPopup::CodyGameLevelUp:
            return PopupText{"搭配遊戲", format("恭喜！\n搭配遊戲 Lv%d了。", player->getm_nDPGameLevel())};
        case SystemPopup::ExtendNeedsLevel:
            return message(format("需先達到Lv%d才能擴張商店。", player->getM_shopExtendLv()));
        case SystemPopup::EventAlert: return message(eventNoticeText());
        // Not the same as an empty PopupText: nothing means that no window may open.
        default: return std::nullopt;
    }
}

PopupText question(const char* text) { return {"", text, "是", "不是"}; }

PopupText offerToCharge(const char* title, const char* text) { return {title, text, "儲值", "取消"}; }

// The word for buying goes into the cancel field here and so stands under the second button. In
// the plain purchase questions of confirmPopupText it is the caption of OK.
PopupText offerToBuy(std::string text) { return {"", std::move(text), "確認", "購買"}; }

PopupText offerPlacement(int level) {
    return offerToBuy(format("Lv%d以後才能配置更多。\n如果要多配置家具，\n請購買配置道具。", level));
}

}  // namespace

std::optional<PopupText> systemPopupText(SystemPopup kind, const std::string& detail) {
    // The table comes first, so a kind listed there never reaches the two steps below.
    const auto fixed = std::ranges::find(kSystemTexts, kind, &SystemText::kind);
    if (fixed != std::end(kSystemTexts)) return PopupText{fixed->title, fixed->message};
    // An empty PopupText is still a value, so the window opens, with OK to close it.
    if (std::ranges::count(kRetiredKinds, static_cast<int>(kind))) return PopupText();
    return composedSystemText(kind, detail);
}

// Gives only title, message and button captions. Icons, prices and item lines are added by
// PopupTwoButton.
PopupText confirmPopupText(ConfirmPopup kind) {
    using enum ConfirmPopup;
    using Player = ZamGameData;
    const Player* player = Player::sharedData();
    switch (kind) {
        case ChargeGems: return offerToCharge("請儲值寶石", "寶石不足，是否要儲值？");
        case ChargeGold: return offerToCharge("金幣", "金幣不足，\n是否要儲值？");
        case ChargeActionPoints: return offerToCharge("動作點數儲值", "動作點數不足，\n是否要儲值？");
        case ChargeGoldOrGems: return offerToCharge("儲值", "金幣或寶石不足，\n是否要儲值？");
        // The eight purchase kinds share their words; what tells them apart is the icon that
        // PopupTwoButton picks from its own table.
        case BuyMaterialForGems:
        case BuyMaterialForGold:
        case BuyFurnitureForGems:
        case BuyFurnitureForGold:
        case BuyWideForGems:
        case BuyWideForGold:
        case BuyWithPointsForGold:
        case BuyWithPointsForGems: return {"購買道具", "是否要購買此道具？", "購買", "取消"};
        case SellForGold:
        case SellForGems: return {"道具販賣", "是否要販賣此道具？", "販賣", "取消"};
        case BuyAll: return {"購買道具", "是否要目前所選取的的所有道具？", "購買", "取消"};
        case CashShopQuestion:
        case CashShopSecondQuestion:
        case LearnLicense: return question("");
        case ActionPointsForGems: return question("會扣掉寶石，\n是否要儲值AP？");
        case WingsForGems: return question("會扣掉寶石，\n是否要購買翅膀？");
        case UseFreeItem: return question("不需要扣掉寶石的免費道具，\n是否要使用？");
        case FireClerk: return question("確定要解僱嗎？");
        case QuitGame: return question("是否要結束遊戲？");
        case HangerLimit: return offerPlacement(Player::getLevelHanger(player->getM_slotHanger()));
        case DressRoomLimit: return offerPlacement(Player::getLevelDressRoom(player->getM_slotDressRoom()));
        case MannequinLimit: return offerPlacement(Player::getLevelMannequin(player->getM_slotMannequin()));
        case MachineLimit: return offerPlacement(Player::getLevelMachine(player->getM_slotSewing()));
        case ExtendLimit: return offerToBuy(format("Lv%d以後\n才能擴張商店。", player->getM_shopExtendLv()));
        case EventNotice: return {"", eventNoticeText(), "馬上前往", "關閉"};
        // No cancel caption, because PopupTwoButton builds only the OK button for this kind.
        case ScreenshotSaved: return {"", "截圖已完成儲存，\n請在相本裡確認。", "確認"};
        case FinishQuestForGems: return message("是否要使用寶石立即完成任務？");
        // The three licences end here too: their picture and price come from
        // PopupTwoButton::addIcons.
        default: return {};
    }
}

// The id goes into the name in both cases: 2000 gives MannequinIcon2000.png and 35 gives
// FurnitureIcon35.png.
std::string popupFurnitureIconFile(int furnitureId) {
    return format(std::ranges::count(kMannequinIds, furnitureId) ? "MannequinIcon%d.png" : "FurnitureIcon%d.png",
                  furnitureId);
}
