/*
 * Draws one form of a clerk as a strip item and handles the taps on it. The elements of the loaded
 * layout pass through createControl, which picks what to show from the clerk's grade and from
 * whether the player owns the form. Ownership is looked up once, in the constructor, and steers
 * both the drawing and the bonus figure. A tap inside the background fires the item, while the
 * open button is polled and leads to the clerk's collection set.
 */
#include "game/screens/quest/UITaskNpcDP.h"

#include "game/character/CzamCharacter.h"
#include "game/data/items/CollectionSetManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/NpcManager.h"
#include "game/scene/GameScene.h"
#include "game/screens/quest/UITask.h"

namespace {
constexpr const char* kGradeFrames[] = {"none_bg", "rare_bg", "unique_bg", "epic_bg", "legend_bg"};
constexpr TextStyle kNameText{7, {77, 68, 50}};
constexpr Point kNamePosition{33.5, 21.5};
constexpr TextStyle kBonusText{8};
constexpr Point kFigurePosition{7.5, 3};

// Grades 1 to 4 have a frame of their own and any other value falls back to the first: 3 gives
// epic_bg, while 0, -1 and 5 give none_bg.
const char* frameOf(int grade) { return kGradeFrames[grade > 0 && grade < std::ssize(kGradeFrames) ? grade : 0]; }
}  // namespace

UITaskNpcDP::UITaskNpcDP(const NpcData& clerk)
    : m_clerk(clerk), m_owned(NpcInven::getInstance()->getInvenNpcInfoFromId(clerk.npc_id)) {
    loadSprite();
}

void UITaskNpcDP::loadSprite() {
    if (!beginLoading()) return;
    load("UI_Resources/Xml/task_npc_info.xml");
    startPolling();
}

void UITaskNpcDP::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "bg") {
        m_background = addSprite(*resource);
        addLabel(m_background, m_clerk.npc_nm, kNameText, kNamePosition);
    } else if (id == frameOf(m_clerk.grade)) {
        // Frames named for the other grades match no branch and stay undrawn. A form that is not
        // owned gets its frame without the figure.
        Node* frame = addSprite(*resource);
        if (!frame || !m_owned) return;
        CzamCharacter* figure = CzamCharacter::figure(m_clerk.sex, m_clerk.cloth);
        figure->setPosition(kFigurePosition);
        frame->addChild(figure);
    } else if (id == "sp_up") {
        if (Node* badge = addSprite(*resource)) {
            addLabel(badge, format("%d%%", bonusPercent()), kBonusText, badge->getContentSize().center());
        }
    } else if (id == "openbtn" && !m_owned) {
        m_open = addButton(*resource, &UITaskNpcDP::onBtnOpen);
    } else if (id == "sp_gold" || id == "sp_bubble" || (id == "shadow" && !m_owned)) {
        addSprite(*resource);
    } else if (m_owned) {
        // An owned form shows one of two marks: use_on when CheckMapInfo finds the clerk at the
        // current place, selectbtn otherwise.
        const bool isHere = NpcInven::getInstance()->CheckMapInfo(m_clerk.npc_id, ZamGameData::sharedData()->m_place);
        if (id == (isHere ? "use_on" : "selectbtn")) addSprite(*resource);
    }
}

// A graded form shares the level of the first form.
int UITaskNpcDP::bonusPercent() const {
    const bool graded = m_clerk.grade > 0;
    const InvenNpcInfo* levelled =
        graded ? NpcInven::getInstance()->getInvenCatId(firstClerkFormOf(m_clerk.npc_id)) : m_owned;
    // Level 1 adds nothing, hence level - 1. With upgrade_bonus 2 and level 4, an ungraded form
    // gives 2 * 3 = 6, and a graded one with reward_rate 10 gives 16. When the form that supplies
    // the level is not owned, that part is 0.
    return (graded ? m_clerk.reward_rate : 0) + (levelled ? m_clerk.upgrade_bonus * (levelled->level - 1) : 0);
}

void UITaskNpcDP::loopCheckTouched(float) {
    // During a tutorial quest the open button is not polled, so it cannot lead the player away.
    if (!QuestBook::getInstance()->IsTutorialQuest()) pollButtonsIn(GAME_POPUP_STATE::Task, {m_open});
}

bool UITaskNpcDP::touchEndedWithLocation(Point point) {
    if (!fireIfInside(m_background, point)) return false;
    playEffect(Sound::Tap);
    return true;
}

void UITaskNpcDP::onBtnOpen() {
    if (auto* panel = ZamUtility::findScreen<UITask>(GAME_POPUP_STATE::Task)) panel->TeskUIExit();
    ZamUtility::getGameScenePtr()->onStartCollectionSet(m_clerk.npc_id, static_cast<int>(eConditionType::Furniture),
                                                        true);
}
