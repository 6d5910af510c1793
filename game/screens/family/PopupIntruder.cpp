/*
 * Runs a short tapping game over the game layer. The constructor loads the layout, places the
 * figures, starts the closing timer and grants the first reward; each accepted tap then goes
 * through addReward, which makes one roll, shows the drop and adds it to the totals. The timer and
 * the last permitted tap both end in BackToGamePlay, which restores the state found at the start,
 * counts the quest and hands in the totals.
 */
#include "game/screens/family/PopupIntruder.h"

#include <algorithm>

#include "game/character/GCharacter.h"
#include "game/character/effect/EffectManager.h"
#include "game/character/effect/MaterialDrop.h"
#include "game/character/icon/MapPanel.h"
#include "game/data/level/LevelRewardManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/player/ZamRuleData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/staff/NpcManager.h"
#include "game/furniture/shop/PopupUpgradeNpcFur.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/Shorthands.h"

using namespace shorthand;

namespace {
struct Chase {
    const char* title;
    Sound cry;
};
// By intruder kind, from the thief on.
constexpr Chase kChases[] = {{"正在抓小偷", Sound::ChaseAtHome},
                             {"正在趕走醉漢", Sound::ChaseDrunk},
                             {"正在趕走推銷員", Sound::ChaseInSalon},
                             {"正在趕走送貨員", Sound::ChaseCarman}};

constexpr float kSeconds = 4;
// Used for the parts that a rule's text leaves out. They add up to 100, so with these alone no
// roll comes away empty.
constexpr std::array<int, 3> kDefaultChances{48, 48, 4};
constexpr int kOneInForCatMaterial = 3;
constexpr int kScatterX = 50;
constexpr int kScatterY = 25;

constexpr TextStyle kTitleText{12, kWhite, kAnchorBottom};
constexpr Point kTitlePosition{76, 7.5};
constexpr Point kOwnerPosition{180, 172};
constexpr Point kVisitorPosition{150, 150};
constexpr Point kSalesmanPosition{145, 150};
constexpr float kFigureScale = 1.3f;
constexpr Point kHintPosition{270.5, 115};
constexpr int kHintFrames = 2;

constexpr Point kHitShift{195, 168};
constexpr int kHitOpacity = 50;
constexpr float kHitSeconds = 0.15f;
constexpr float kJoltSeconds = 0.08f;
constexpr float kJoltScale = 1.2f;

// Kinds count from 1 and the table from 0, so kind 3 reads entry 2. The clamp puts a kind outside
// the table on the nearest end: 0 reads the first entry and 9 the fourth.
const Chase& chaseOf(IntruderKind kind) {
    return kChases[std::clamp<int>(static_cast<int>(kind), 1, std::ssize(kChases)) - 1];
}
}  // namespace

// The initialisers depend on the order of the fields in the header: the kind is read from
// m_visitor and the traits from m_kind, so those three must stay in that order. The character and
// its owner are read at once and must not be null. Only the place of the character is copied;
// drops appear there even if it moves on.
PopupIntruder::PopupIntruder(CzamCharacter* intruder)
    : m_visitor(intruder->getOwner()),
      m_kind(m_visitor->intruderKind()),
      m_traits(IntruderTraits::of(m_kind)),
      m_dropPoint(intruder->getPosition()),
      m_dropsCatMaterial(Random::below(kOneInForCatMaterial) == 0) {
    // An open offer is closed before the state is read below, so that m_stateBelow is not taken
    // while the offer is still up.
    if (PopupUpgradeNpcFur* offer = PopupUpgradeNpcFur::shown()) offer->BackToGamePlay();
    if (!load("UI_Resources/Xml/minigame_pop.xml")) return;
    playEffect(Sound::Intruder);
    // Must be read before the next line replaces it, since BackToGamePlay returns to it.
    m_stateBelow = ZamUtility::getGamePopupState();
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::IntruderGame);
    createHitAni();
    createNpc();
    setPositionCenter();
    // Uses the same kSeconds as the gauge, so the gauge is full when the time is up.
    runAction(act::sequence({act::delay(kSeconds), act::call(this, &PopupIntruder::BackToGamePlay)}));
    // Counts towards max_touch: with a limit of 5, four more taps are taken.
    addReward();  // the tap that opened it
}

PopupIntruder::~PopupIntruder() = default;

void PopupIntruder::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == (atHome() ? "home" : "office")) addSprite(*resource);
    if (id == "user_img") addLabel(addSprite(*resource), chaseOf(m_kind).title, kTitleText, kTitlePosition);
    if (id == "gauge_img") {
        ProgressBar* gauge = addGauge(this, *resource, ProgressType::LeftToRight);
        if (gauge) gauge->runAction(act::progressTo(kSeconds, kFullGauge));
    }
    // The assignment in the condition leaves m_hit null until this item yields a sprite, which is
    // why ccTouchesBegan checks it.
    if (id == "hit_sprite" && (m_hit = addSprite(*resource, zorder::kLabel))) {
        m_hit->setAnchorPoint(kAnchorCenter);
        m_hit->setPosition(resource->position + kHitShift);
        // Invisible until the first tap; the one sprite is then used again for each tap.
        m_hit->setOpacity(0);
    }
}

// The clerk of the place on show does the chasing and is left out if there is no record of one.
// The intruder is drawn as a man in the clothes of its rule, and only a salesman stands at a place
// of his own.
void PopupIntruder::createNpc() {
    const auto addFigure = [this](int sex, const ClothIds& clothes, int motion, Point position) {
        CzamCharacter* figure = CzamCharacter::figure(sex, clothes, motion);
        figure->setScale(kFigureScale);
        figure->setPosition(position);
        addChild(figure);
    };
    const NpcData* owner =
        NpcManager::getInstance()->getItemByNpcID(atHome() ? tutorial::kHomeClerk : tutorial::kSalonClerk);
    if (owner) addFigure(owner->sex, owner->cloth, m_traits.motions.ownerChasing, kOwnerPosition);
    addFigure(kMan, m_traits.rules.cloth, m_traits.motions.stopped,
              m_kind == IntruderKind::Salesman ? kSalesmanPosition : kVisitorPosition);
}

void PopupIntruder::createHitAni() {
    Sprite* hint = makeLoopingStrip("UI_Resources/Image_Care/img_click", kHintFrames);
    if (hint) hint->setPosition(kHintPosition);
    addChild(hint);
}

void PopupIntruder::ccTouchesBegan(const Touches& touches) {
    // The limit has to be checked here as well as in addReward, because the popup can stay open
    // after its last tap while BackToGamePlay waits for another popup to close.
    if (touches.size() != 1 || m_taps >= m_traits.rules.max_touch) return;
    runAction(act::sequence({act::scaleTo(kJoltSeconds, kJoltScale), act::scaleTo(kJoltSeconds, 1)}));
    if (m_hit) {
        // The last flash ended at opacity 0 and scale 1.2, so both are set back before the next
        // one runs.
        m_hit->setOpacity(kHitOpacity);
        m_hit->setScale(1);
        m_hit->runAction(act::spawn({act::fadeOut(kHitSeconds), act::scaleTo(kHitSeconds, kJoltScale)}));
    }
    addReward();
}

// Reads up to three numbers parted by commas; an empty or absent part keeps its default. "30,60"
// gives 30, 60, 4, and ",20" gives 48, 20, 4.
std::array<int, 3> PopupIntruder::parseChances(const std::string& rule) {
    std::array<int, 3> chances = kDefaultChances;
    std::string_view rest = rule;
    for (int& chance : chances) {
        const std::string_view number = rest.substr(0, rest.find(','));
        if (!number.empty()) chance = leadingInt(number);
        // Drops the number and its comma. The last part has no comma, so with "4" left the step
        // would be 2 in a text of 1; the minimum keeps it from running past the end.
        rest.remove_prefix(std::min(number.size() + 1, rest.size()));
    }
    return chances;
}

void PopupIntruder::addReward() {
    const auto [goldChance, expChance, materialChance] = parseChances(m_traits.rules.reward_rate);
    // One roll decides between all outcomes. With chances 48, 48, 4, a roll of 0 to 47 gives gold,
    // 48 to 95 experience and 96 to 99 a material. If the chances add up to less than 100, the
    // rolls above their sum give nothing; if to more, the later ones are cut short.
    const int roll = Random::below(100);
    const Point scatter{Random::between(-kScatterX, kScatterX), Random::between(-kScatterY, kScatterY)};
    EffectManager& effects = *EffectManager::sharedMng();
    if (roll < goldChance) {
        const int gold =
            LevelRewardManager::getInstance()->getIntruderRewardGold(ZamGameData::sharedData()->getM_level());
        effects.addEffectActionGold(ZamUtility::getGameLayer(), gold, m_dropPoint, scatter, true);
        m_gold += gold;
    } else if (roll < goldChance + expChance) {
        effects.addEffectActionExp(ZamUtility::getGameLayer(), m_traits.rules.exp, m_dropPoint, scatter, true);
        m_exp += m_traits.rules.exp;
    } else if (roll < goldChance + expChance + materialChance) {
        dropMaterial();
    }
    playEffect(atHome() ? Sound::ChaseAtHome : Sound::ChaseInSalon);
    playEffect(chaseOf(m_kind).cry);

    // The tap counts whether or not it shook something out.
    if (++m_taps < m_traits.rules.max_touch) return;
    // Reached only when the taps are used up; a chase that ends by the timer does not set this
    // time. The pointer is weak, so the visitor may have gone by now.
    if (m_visitor) m_visitor->setM_delayTime(ZamUtility::getCurrentTime());
    runAction(
        act::call(this, &PopupIntruder::BackToGamePlay));  // once it is on screen, should the first tap be the last
}

// The flag was drawn once in the constructor and is passed again to claimMaterials, so the drops
// of one popup and their claim agree on the sort. When no material comes back, nothing is
// recorded.
void PopupIntruder::dropMaterial() {
    if (const std::optional<MtrlUnit> material = showMaterialDrop(m_dropsCatMaterial, m_dropPoint))
        m_materials.push_back(*material);
}

void PopupIntruder::BackToGamePlay() {
    // The timer and the last tap can both lead here. Once the popup has left its parent, a later
    // call stops before the quest and the rewards are counted again.
    if (!getParent()) return;
    // Under another popup it waits: that one restores this popup's state when it closes.
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::IntruderGame) {
        return runAction(act::sequence({act::delay(kHitSeconds), act::call(this, &PopupIntruder::BackToGamePlay)}));
    }
    // Counts however the chase ended, by taps or by time.
    QuestBook::getInstance()->Change_Quest_Value(QUEST_KIND::ChaseIntruder, static_cast<int>(m_kind));
    dropChoreEventStar(m_dropPoint);
    ZamBaseLayer::BackToGamePlay();
    closeTo(m_stateBelow);

    // Sends the sum of all taps in one request, and none if every roll gave a material or nothing.
    if (m_gold > 0 || m_exp > 0) ZamSendDataUser::callSaveActivityNew(m_gold, m_exp, 0, false, false);
    claimMaterials(m_dropsCatMaterial, m_materials);
}
