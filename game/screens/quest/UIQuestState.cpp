/*
 * Holds three badge pictures for one quest and shows at most one of them. AddSprite attaches them,
 * setMoveAni picks and places one and starts its bounce or its timer, and the page methods then
 * show or hide whatever m_shown points to. m_shown is null while no badge may be shown. A progress
 * badge ends in removeArrow, which takes the whole node off its parent.
 */
#include "game/screens/quest/UIQuestState.h"

#include <algorithm>

#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/screens/quest/QuestPictures.h"

namespace {

// Indexed by tUiQuestState through partOf, so the order must stay New, InProgress, Complete.
constexpr const char* kPictures[] = {"quest_mark_newq", "quest_progress_bg", "quest_mark_completeq"};

constexpr float kProgressGap = 13;
constexpr float kProgressSeconds = 5;
constexpr Point kBounce{0, 5};
constexpr float kBounceSeconds = 0.5f;

constexpr int kLongestName = 13;
constexpr Color kTextColor{68, 68, 94};
constexpr TextStyle kNameText{10, kTextColor, kAnchorBottomLeft};
constexpr TextStyle kCounterText{10, kTextColor, {1, 0}};
constexpr float kNameX = 13, kCounterX = 185;
constexpr float kOnlyRowY = 12.75f, kSecondRowY = 5;
// Above a second row the name sits a point higher than its counter.
constexpr float kFirstRowNameY = 20, kFirstRowCounterY = 19;

void addRow(Node* box, const QuestCondition& condition, float nameY, float counterY) {
    addLabel(box, cutStr(condition.title, kLongestName), kNameText, {kNameX, nameY});
    addLabel(box, format("(%d/%d)", condition.progress, condition.count), kCounterText, {kCounterX, counterY});
}

}  // namespace

UIQuestState::UIQuestState(int slot) : m_slot(slot) {
    std::ranges::transform(kPictures, m_parts.begin(),
                           [](const char* name) { return ZamUtility::initZamSprite(questPicture(name)); });
}

void UIQuestState::AddSprite(int /*unused*/) {
    for (cZamSprite* part : m_parts) addChild(part);
}

bool UIQuestState::setMoveAni(tUiQuestState state, Point icon, Point offset) {
    m_shown = nullptr;
    if (!std::ranges::all_of(m_parts, [](cZamSprite* part) { return part != nullptr; })) return false;
    // A badge can be set while an older one is still running: the old bounce would add to the new
    // one, and an old progress timer would remove the new badge early.
    stopAni();
    unschedule(&UIQuestState::removeArrow);

    const bool isProgress = state == tUiQuestState::InProgress;
    cZamSprite* badge = partOf(state);
    badge->setAnchorPoint(kAnchorCenter);
    // The badge is anchored at its centre, so half its width brings its left edge to the icon
    // point plus the offset. With a width of 40 the centre lies 20 to the right, or 33 for
    // progress.
    badge->setPosition(icon + offset + Point(badge->getContentSize().width / 2 + (isProgress ? kProgressGap : 0), 0));
    // While the quest window is open a progress badge stays hidden, but its text is written and
    // its timer runs all the same.
    if (!isProgress || ZamUtility::getGamePopupState() != GAME_POPUP_STATE::Quest) m_shown = badge;
    for (cZamSprite* part : m_parts) part->setVisible(part == m_shown);

    if (isProgress) {
        writeProgress();
        schedule(&UIQuestState::removeArrow, kProgressSeconds);
    } else {
        const Action up = act::moveBy(kBounceSeconds, kBounce);
        // The reverse brings the badge back down by the same 5 points, so endless repeats do not
        // make it drift.
        badge->runAction(act::forever(act::sequence({up, up.reverse()})));
    }
    return true;
}

void UIQuestState::writeProgress() {
    const QuestData* quest = QuestBook::getInstance()->get_cur_quest(m_slot);
    if (!quest) return;
    Node* box = partOf(tUiQuestState::InProgress);
    box->removeAllChildren();
    const auto& [first, second] = quest->conditions;
    if (!second.exists()) return addRow(box, first, kOnlyRowY, kOnlyRowY);
    addRow(box, first, kFirstRowNameY, kFirstRowCounterY);
    addRow(box, second, kSecondRowY, kSecondRowY);
}

void UIQuestState::SetPosArrage(int position) {
    SetVisibleAllIcon(quest_column::pageOf(position) == QuestBook::getInstance()->getCurrentPage());
}

void UIQuestState::SetShiftArrage(int position) { SetVisibleAllIcon(quest_column::pageOf(position) == 0); }

// Progress stays hidden for the first moments of a session, when every quest would show its own at once.
void UIQuestState::SetVisibleAllIcon(bool visible) {
    const bool tooEarly =
        m_shown == partOf(tUiQuestState::InProgress) && !ZamGameData::sharedData()->getm_bTenSecCheck();
    setShown(m_shown, visible && !tooEarly);
}

void UIQuestState::stopAni() {
    for (cZamSprite* part : m_parts) {
        if (part) part->stopAllActions();
    }
}

void UIQuestState::removeArrow() {
    stopAni();
    setShown(std::exchange(m_shown, nullptr), false);
    // Comes last, since leaving the parent may release this object.
    removeFromParent();
}

void UIQuestState::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    unschedule(&UIQuestState::removeArrow);
    // m_shown points at one of the parts without owning it, so it is cleared before they go.
    m_shown = nullptr;
    for (Ref<cZamSprite>& part : m_parts) discard(part);
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::Play);
}
