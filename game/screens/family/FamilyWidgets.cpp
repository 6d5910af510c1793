/*
 * Helpers for the screens of cats, babies and pets: they make figures, split time spans, look up
 * pictures and names, and offer gems. Several return null when a table has no entry, and
 * addFigure() accepts a null figure, so a lookup such as catFigure() can be passed straight into
 * it. The helpers keep no state of their own between calls.
 */
#include "game/screens/family/FamilyWidgets.h"

#include <algorithm>

#include "game/character/CzamCharacter.h"
#include "game/data/family/BabyManager.h"
#include "game/data/items/MtrlManager.h"
#include "game/data/player/ZamRuleData.h"
#include "game/data/staff/NpcManager.h"
#include "game/ui/PopupClever.h"

CzamCharacter* babyFigure(int sex, int growthStep, int animation) {
    const ZamRuleData& rules = *ZamRuleData::sharedData();
    // Picks the outfit by sex, but below kLastGrowingStep the figure gets an empty set of clothes
    // instead.
    const ClothIds& clothes = sex == babyCharacterData::kBoy ? rules.cloth_boy : rules.cloth_girl;
    return CzamCharacter::figure(sex != 0, growthStep >= kLastGrowingStep ? clothes : ClothIds{}, animation);
}

CzamCharacter* petFigure(int coat, int animation) {
    auto* figure = make<CzamCharacter>();
    figure->setContentNumber(CzamCharacter::kPetContent);
    figure->readyToRender(0, animation);
    figure->setPetClothes(coat, false);
    return figure;
}

CzamCharacter* catFigure(int npcId, int animation) {
    const NpcData* cat = NpcManager::getInstance()->getItemByNpcID(npcId);
    return cat ? CzamCharacter::figure(cat->sex, cat->cloth, animation) : nullptr;
}

// Without a parent the figure is not added, and null comes back even if a figure was given, so the
// result tells whether it is on screen.
CzamCharacter* addFigure(Node* parent, CzamCharacter* figure, Point position, float scale, int z) {
    if (!parent || !figure) return nullptr;
    figure->setPosition(position);
    figure->setScale(scale);
    parent->addChild(figure, z);
    return figure;
}

// Shares of (0.5, 0.35) on a node of 200 by 100 give the point (100, 35).
Point pointOf(const Node* node, Point shares) {
    const Size size = node ? node->getContentSize() : Size{};
    return {size.width * shares.x, size.height * shares.y};
}

// One full beat takes 1.2 seconds, half of it to reach each scale. The action has no end, so it
// runs until it is stopped or its node goes.
Action pulse(float large, float small) {
    constexpr float kHalfBeat = 0.6f;
    return act::forever(act::sequence({act::scaleTo(kHalfBeat, large), act::scaleTo(kHalfBeat, small)}));
}

TimeLeft::TimeLeft(long long totalSeconds) {
    // Clamping first matters: rounding a negative span down to whole days would give -1 day and a
    // positive rest.
    const std::chrono::seconds total(std::max(totalSeconds, 0LL));
    const auto wholeDays = std::chrono::floor<std::chrono::days>(total);
    // Less than a day remains here, so the hours stay below 24. 93784 seconds become 1 day, 2
    // hours, 3 minutes and 4 seconds.
    const std::chrono::hh_mm_ss rest(total - wholeDays);
    days = static_cast<int>(wholeDays.count());
    hours = static_cast<int>(rest.hours().count());
    minutes = static_cast<int>(rest.minutes().count());
    seconds = static_cast<int>(rest.seconds().count());
}

std::string TimeLeft::clock() const { return format("%02d:%02d:%02d", hours, minutes, seconds); }

// Shows three parts at a time: with a day or more left the seconds are dropped, otherwise the
// days. The width of two pads with a space, not with a zero as in clock().
std::string TimeLeft::inWords() const {
    return days > 0 ? format("%2d日:%2d小時:%2d分", days, hours, minutes)
                    : format("%2d小時:%2d分:%2d秒", hours, minutes, seconds);
}

const char* babyRewardIcon(BabyRewardType kind) {
    switch (kind) {
        case BabyRewardType::Gold: return "UI_Resources/Image_ShopDeco/icon_bonus_gold.png";
        case BabyRewardType::Exp: return "UI_Resources/Image_ShopDeco/icon_bonus_exp.png";
        case BabyRewardType::Heart: return "UI_Resources/Image_Friend/icon_friend_heart1.png";
        case BabyRewardType::Cash: return "UI_Resources/Image_Common/icon_cash.png";
        default: return nullptr;
    }
}

std::string materialName(int id) {
    const MtrlData* material = MtrlManager::getInstance()->getItemByID(id);
    return material ? material->name : std::string();
}

Node* addFarewellPicture(Node* parent, int babyType, Point position, Point anchor) {
    const babyRoadMap* future = BabyManager::instance()->getBabyRoadMapByBabyID(babyType);
    if (!parent || !future) return nullptr;
    auto* picture = make<DownloadedIcon>("/Icon_Resources/Baby_Cut", future->farewell_cutScene, position,
                                         [anchor](Sprite& arrived) { arrived.setAnchorPoint(anchor); });
    parent->addChild(picture, zorder::kIcon);
    return picture;
}

// "Yes" closes the screen before the shop opens, and the callback does not touch the screen after
// that. "No" just runs the given callback, which is empty by default.
void offerGemsInsteadOf(ZamBaseLayer* screen, Callback no) {
    const auto leaveForShop = [screen] {
        screen->BackToGamePlay();
        openCashShop(tCashShop::Gems);
    };
    PopupClever::askToChargeGems({screen, leaveForShop}, std::move(no));
}
