/*
 * Runs the gift screen from the scene's clerk rows, which the static functions rewrite and the
 * open screen reads by index. The constructor refreshes those rows, builds the layout and the gift
 * list, then starts two repeating callbacks: a poll that handles buttons, the gauge and reactions,
 * and a one-second countdown. Stepping to another clerk goes through showRow, which reloads clerk,
 * points and rest time from the row. An accepted gift reaches the screen indirectly: acceptGift
 * changes the rows and leaves a reaction in the player data, and the next poll picks both up.
 */
#include "game/screens/social/GameSceneGiveGift.h"

#include <algorithm>

#include "game/core/ZamMath.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/player/ZamRuleData.h"
#include "game/data/staff/CNpcMentDataManager.h"
#include "game/data/staff/NpcGifts.h"
#include "game/data/staff/NpcInven.h"
#include "game/net/requests/ZamSendDataClerk.h"
#include "game/scene/GameScene.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/screens/social/UIGiveGift.h"
#include "game/ui/PopupXmlTwoButton.h"
#include "game/ui/cUICustomScroll.h"

namespace {

using State = GAME_POPUP_STATE;

// The values travel through the player's m_giftMentValue, where showReaction takes 0 to mean that
// no reaction is waiting, so Usual has to stay 0.
enum Talk { Usual = 0, Disappointed = 1, Delighted = 2 };

constexpr Color kLightText{213, 213, 213};
constexpr Color kIntroColor{233, 199, 146};
constexpr Color kBalanceColor{214, 214, 214};
constexpr Point kTimerPosition{362, 235};
constexpr Size kTimerBox{150, 20};
constexpr Point kIntroPosition{60, 255};
// A figure's box stands on its lower-left corner; this centres it in the clerk's card.
constexpr Point kClerkPosition{387, 60};
constexpr float kClerkScale = 2;
constexpr Point kNamePosition{402, 207};
// setMentData stops at this many lines, whatever talkLines returns.
constexpr std::array<Point, 3> kTalkPositions{{{374, 47}, {374, 32}, {374, 17}}};
constexpr Size kTalkBox{130, 10};
// On the design canvas.
constexpr Point kGoldPosition{785, 597};
constexpr Point kGemPosition{877, 597};

// In the panel's own coordinates; centreInWindow adds the panel's margin to get the place in the
// window.
constexpr Rect kListArea{10, -6, 345, 280};
constexpr int kVisibleColumns = 4;
constexpr int kCellsPerColumn = 2;
// The upper cell of a column stands at 137 and the lower one at 137 - 125 = 12.
constexpr float kUpperRow = 137;
constexpr float kRowStep = 125;

// May be null, so the code that reaches for the clerk rows tests it first.
GameScene* scene() { return ZamUtility::getGameScenePtr(); }
ZamGameData& player() { return *ZamGameData::sharedData(); }

std::string twoDigits(long long number) { return format(number < 10 ? "0%d" : "%d", static_cast<int>(number)); }

// The time text of a moment so many seconds after the last server time.
std::string serverTimeAfter(long long seconds) {
    // Counts from the server's clock rather than the device's. The result has two digits each for
    // year, month, day, hour, minute and second: 5 March 2024, 07:08:09 becomes "240305070809".
    // showRow later hands this text to calcRemainTime.
    const std::time_t when = ZamUtility::calcTotalSec(player().m_serverDate) + seconds;
    std::tm local{};
    localtime_r(&when, &local);
    return format("%02d%02d%02d%02d%02d%02d", local.tm_year % 100, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec);
}

}  // namespace

// ---- Rules

void GameSceneGiveGift::updateClerkRows() {
    // Rebuilds the list from the inventory, so clerks no longer owned drop out and new ones start
    // with 0 points and no rest time.
    GameScene* game = scene();
    if (!game) return;
    std::vector<GameScene::TextRow> rows;
    for (const InvenNpcInfo* clerk : NpcInven::getInstance()->getList()) {
        GameScene::TextRow row(kColumns);
        row[ClerkId] = row[TalkId] = IntToStr(clerk->key);
        // The clerk's own name wins; the name in its data replaces an empty one, provided that the
        // data is there.
        row[Name] = !clerk->name.empty() || !clerk->data ? clerk->name : clerk->data->npc_nm;
        row[Points] = "0";
        // Stops at the first match. The opening clerk has two rows, but the code that writes
        // points and times changes both copies, so either will do.
        const auto known = std::ranges::find_if(game->clerkRows(), [&](const GameScene::TextRow& old) {
            return old.size() >= kColumns && old[ClerkId] == row[ClerkId];
        });
        if (known != game->clerkRows().end()) {
            row[Points] = (*known)[Points];
            row[NextGift] = (*known)[NextGift];
        }
        rows.push_back(std::move(row));
    }
    // The first clerk is shown on opening and again among the others, which take turns from the second row on.
    if (!rows.empty()) rows.insert(rows.begin(), rows.front());
    // Replaced only now because the loop above still reads the old rows. Clerks 7 and 9 give the
    // rows 7, 7, 9. Pointers obtained from row() before this are no longer valid.
    game->clerkRows() = std::move(rows);
}

// The rows are brought up to date first, so that a newly hired clerk already has a row to receive
// its gauge.
void GameSceneGiveGift::takeGauges(const std::vector<Gauge>& gauges) {
    GameScene* game = scene();
    if (!game) return;
    updateClerkRows();
    for (GameScene::TextRow& clerk : game->clerkRows()) {
        if (clerk.size() < kColumns) continue;
        const auto gauge = std::ranges::find(gauges, atoi(clerk[ClerkId].c_str()), &Gauge::clerk);
        clerk[Points] = IntToStr(gauge == gauges.end() ? 0 : gauge->points);
        clerk[NextGift] = gauge == gauges.end() ? std::string() : gauge->nextGift;
    }
}

// Has no early exit after a match, because the first clerk stands in two rows and both must agree.
void GameSceneGiveGift::acceptGift(int clerkId) {
    GameScene* game = scene();
    if (!game) return;
    const ZamRuleData& rules = *ZamRuleData::sharedData();
    for (GameScene::TextRow& clerk : game->clerkRows()) {
        if (clerk.size() < kColumns || clerk[ClerkId] != IntToStr(clerkId)) continue;
        // Held at the maximum: with 95 points, 10 a gift and a maximum of 100 the row gets 100,
        // not 105. gaugeWidth rejects points past the maximum, and the bar would then keep its old
        // width.
        clerk[Points] = IntToStr(std::min(leadingInt(clerk[Points]) + rules.npc_gift_point, rules.npc_gift_max));
    }
    // The open screen learns of the gift through this value, which showReaction reads on a later
    // poll.
    player().m_giftMentValue = Delighted;
}

// With `last` 3 the steps run 0, 1, 2, 3, 1; row 0 is not returned to.
int GameSceneGiveGift::nextRow(int row, int last) { return row < last ? row + 1 : 1; }

// Rows 0 and 1 both lead to the last one: with `last` 3 the steps run 0, 3, 2, 1, 3.
int GameSceneGiveGift::previousRow(int row, int last) { return row >= 2 ? row - 1 : last; }

// Seconds are dropped: 3900 gives hour 1 and 65 - 60 = 5 minutes, so "1:05". Anything below 60
// gives the empty text, on which Update hides the timer.
std::string GameSceneGiveGift::coolDownText(long long seconds) {
    const long long hours = seconds / 3600;
    const long long minutes = seconds / 60 - hours * 60;
    if (hours == 0 && minutes == 0) return {};
    return format("%d:%s 후 선물주기 가능", static_cast<int>(hours), twoDigits(minutes));
}

// The -1 tells UpdateDecoPointGauge to leave the bar alone, and the test on the maximum also
// prevents a division by zero. 50 points of 200 give 86 / 4 = 21.5.
float GameSceneGiveGift::gaugeWidth(int points, int maximum) {
    if (maximum <= 0 || points > maximum) return -1;
    return std::min(kGaugeWidth, static_cast<float>(points) / static_cast<float>(maximum) * kGaugeWidth);
}

// An unknown talk id gives no lines, and the clerk then says nothing.
std::vector<std::string> GameSceneGiveGift::talkLines(int talkId, int kind, int variant) {
    const NpcGiftMentData* talk = CNpcMentDataManager::getInstance()->getItemByID(talkId);
    if (!talk) return {};
    const NpcGiftMentData::Reaction& lines =
        kind == Usual ? talk->normal : (kind == Disappointed ? talk->bad : talk->good);
    const auto& chosen = lines[std::clamp(variant, 0, NpcGiftMentData::kVariants - 1)];
    return {chosen.begin(), chosen.end()};
}

// ---- The screen

GameSceneGiveGift::GameSceneGiveGift() {
    takePanelTouches();
    updateClerkRows();
    // Without a scene this is an empty list: m_lastRow becomes -1, row() finds nothing and
    // column() returns empty texts.
    const auto& rows = scene() ? scene()->clerkRows() : std::vector<GameScene::TextRow>{};
    m_lastRow = static_cast<int>(rows.size()) - 1;
    if (const auto* first = row(0)) player().m_giftClerk = leadingInt((*first)[ClerkId]);
    m_clerkId = player().m_giftClerk;
    m_points = leadingInt(column(0, Points));

    // Comes before the gauge is drawn below, since the bar and the buttons are members that
    // createControl fills.
    load("UI_Resources/gift.xml");
    m_timer = addLabel(this, {}, {8, kLightText, kAnchorBottomLeft, kTimerBox}, kTimerPosition, zorder::kLabel);
    setShown(m_timer, false);
    addLabel(this, "送禮物給NPC以獲得獎勵吧。", {10, kIntroColor, kAnchorBottomLeft, {250, 20}}, kIntroPosition);
    setGoldLabel();

    m_list = cUICustomScroll::addTo(this, kListArea, kVisibleColumns, kCellsPerColumn);
    // Needs m_list to exist, because it also moves the list's touch area.
    centreInWindow();
    setDPList();
    // The first clerk may be resting too: opening with no rest would offer gifts that the server refuses.
    m_coolDown = std::max(0LL, ZamUtility::calcRemainTime(column(0, NextGift)));
    // Records whether the clerk was resting when its row came up and is not changed as the
    // countdown runs; pollReward consults it before showing the reward button.
    m_coolDownAtStep = m_coolDown >= 1;
    UpdateDecoPointGauge(m_points);
    NpcLoad(0, Usual);
    setMentData(Usual);
    startPolling();
    // The interval has to stay one second, because Update takes 1 off the countdown at each call.
    schedule(&GameSceneGiveGift::Update, 1);
}

// The panel is smaller than the window, yet slides in to the window's origin like the others.
void GameSceneGiveGift::centreInWindow() {
    const Size size = getContentSize();
    // An empty size would make the anchor below a division by zero.
    if (size == Size()) return;
    const Point margin = ZamUtility::getPointCenterOfWindow() - size.center();
    setRelativeAnchorPoint(true);
    // A negative anchor shifts the contents by the margin while the node's position stays at the
    // window's origin. A 400 x 280 panel in a 480 x 320 window has the margin 40, 20, so the
    // anchor's x is -40 / 400 = -0.1.
    setAnchorPoint({-margin.x / size.width, -margin.y / size.height});
    const Rect onScreen(kListArea.origin() + margin, kListArea.size());
    // The list takes its touch and drawing areas in window coordinates, so they do not follow the
    // anchor and are moved by the same margin here.
    m_list->setTouchRect(onScreen);
    m_list->SetVisitPosition(onScreen.x * kContentScale, onScreen.y * kContentScale);
}

// Points into the scene's list, so use the result at once and do not keep it across
// updateClerkRows.
const std::vector<std::string>* GameSceneGiveGift::row(int index) const {
    GameScene* game = scene();
    if (!game || index < 0 || index >= std::ssize(game->clerkRows())) return nullptr;
    return &game->clerkRows()[index];
}

// A missing row or one too short for the column gives an empty text, which spares the callers a
// check.
std::string GameSceneGiveGift::column(int index, Column column) const {
    const auto* text = row(index);
    return text && std::ssize(*text) > column ? (*text)[column] : std::string();
}

int GameSceneGiveGift::maximum() const { return ZamRuleData::sharedData()->npc_gift_max; }

void GameSceneGiveGift::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_close") m_close = addButton(*resource, &GameSceneGiveGift::BackToGamePlay);
    if (id == "btn_left") m_left = addButton(*resource, &GameSceneGiveGift::onBtnLeft);
    if (id == "btn_right") m_right = addButton(*resource, &GameSceneGiveGift::onBtnRight);
    // Runs for each resource, so some of these buttons may not have been made yet.
    for (cUIButton* button : {m_close, m_left, m_right}) {
        if (button) button->setMinTouchSize(30);
    }
    if (id == "m_BtnReward") {
        m_reward = addButton(*resource, "領取禮物", kShopButtonText, &GameSceneGiveGift::onBtnReward);
        // Stays hidden until pollReward finds a full gauge.
        m_reward->setVisible(false);
    }
    if (id == "sp_bar") m_gauge = addSprite(*resource, zorder::kLabel);  // it stands on its left end
    if (id == "sp_bar_back") m_gaugeBack = addSprite(*resource);
    if (id == "sp_bar_icon") m_gaugeIcon = addSprite(*resource, zorder::kLabel);
    if (!id.empty() && id.front() == '_') addSprite(*resource);
}

void GameSceneGiveGift::setGoldLabel() {
    // Creates the label on the first call and afterwards only changes its text, so setGoldLabel
    // can be called again whenever the balance changes.
    const auto balance = [this](Label*& label, const std::string& text, Size box, Point position) {
        if (!label) label = createDefaultTTF({}, box, Align::Right, position, 10, kBalanceColor);
        setText(label, text);
    };
    balance(m_gold, format("%qi", player().getM_gold()), {120, 10}, kGoldPosition);
    balance(m_gems, format("%d", player().getM_cash()), {70, 10}, kGemPosition);
}

void GameSceneGiveGift::setDPList() {
    const NpcGiftInven::List held = NpcGiftInven::getInstance()->getList();
    m_list->resizeScroll(static_cast<int>(held.size()));
    for (const InvenNpcGiftInfo* gift : held) {
        // Read before the cell is added, so it is the new cell's place. Cells fill downwards, then
        // to the right: index 3 falls in column 3 / 2 = 1, lower row 3 % 2 = 1.
        const int index = m_list->getItemCount();
        auto* cell = make<UIGiveGift>();
        cell->initDPBox(*gift, {static_cast<float>(index / kCellsPerColumn * UIGiveGift::kWidth),
                                kUpperRow - static_cast<float>(index % kCellsPerColumn) * kRowStep});
        cell->setCommand(this, &GameSceneGiveGift::onSelectDP);
        m_list->addItem(cell);
    }
}

void GameSceneGiveGift::onSelectDP(UIGiveGift* cell) {
    // One selection at a time, and none while the clerk rests or its gauge is full: a full gauge
    // has to be collected first.
    if (m_itemSelected || m_coolDown >= 1 || m_points >= maximum()) return;
    m_itemSelected = true;
    cell->setSelVisible(true);
    if (cell->getAmount() < 1) return;
    openScreen<PopupXmlTwoButton>(State::Confirm, zorder::kPopup, Entrance::PopIn, cell, column(m_row, Name));
}

void GameSceneGiveGift::showRow(int index) {
    discard(m_clerk);
    discard(m_clerkName);
    m_row = index;
    m_clerkId = leadingInt(column(index, ClerkId));
    // Kept in the player data as well, because onBtnReward sends the request for the clerk named
    // there.
    player().m_giftClerk = m_clerkId;
    m_points = leadingInt(column(index, Points));

    // An empty or past time may leave less than one second; the branch below sets that to 0, so
    // that m_coolDown >= 1 is the single test for resting.
    m_coolDown = ZamUtility::calcRemainTime(column(index, NextGift));
    if (m_coolDown < 1) {
        m_coolDown = 0;
        setShown(m_timer, false);
        // With a full gauge the reward button is left to pollReward, which hides the bar's parts
        // and shows the button at the next poll.
        if (m_points < maximum()) {
            setShown(m_reward, false);
            setShown(m_gaugeBack, true);
            setShown(m_gaugeIcon, true);
        }
        setShown(m_gauge, true);
    } else {
        setShown(m_timer, true);
        for (Node* part : std::initializer_list<Node*>{m_reward, m_gaugeBack, m_gaugeIcon, m_gauge})
            setShown(part, false);
    }
    UpdateDecoPointGauge(m_points);
    m_coolDownAtStep = m_coolDown >= 1;
    NpcLoad(index, Usual);
    setMentData(Usual);
}

void GameSceneGiveGift::UpdateDecoPointGauge(int points) {
    const float width = gaugeWidth(points, maximum());
    if (!m_gauge || width < 0 || !m_gauge->getTexture()) return;
    const Size full = m_gauge->getTexture()->getContentSize();
    // Crops the picture instead of scaling it: the left end stays in place and the bar is not
    // squeezed.
    m_gauge->setTextureRect({0, 0, width, full.height});
}

void GameSceneGiveGift::NpcLoad(int index, int) {
    discard(m_clerk);
    discard(m_clerkName);
    m_clerk = addClerkFigure(this, leadingInt(column(index, ClerkId)), kClerkPosition);
    if (m_clerk) m_clerk->setScale(kClerkScale);
    m_clerkName = addLabel(this, column(index, Name), {10, kLightText, kAnchorBottomLeft, {70, 20}}, kNamePosition,
                           zorder::kLabel);
}

void GameSceneGiveGift::setMentData(int kind) {
    for (Label*& line : m_talk) discard(line);
    m_talk.clear();
    // A draw of 0 picks the first variant and any other draw the second.
    const int variant = ZamMath::randomWithMinMax(0, 2) == 0 ? 0 : 1;
    const std::vector<std::string> lines = talkLines(leadingInt(column(m_row, TalkId)), kind, variant);
    for (std::size_t i = 0; i < lines.size() && i < kTalkPositions.size(); ++i) {
        m_talk.push_back(addLabel(this, lines[i], {8, color::kWalnut, kAnchorBottomLeft, kTalkBox, Align::Left},
                                  kTalkPositions[i], zorder::kLabel));
    }
}

void GameSceneGiveGift::loopCheckTouched(float) {
    // While the confirmation popup opened by onSelectDP holds the popup state, nothing here runs,
    // so a reaction to a gift waits until the state is GiveGift again.
    if (ZamUtility::getGamePopupState() != State::GiveGift) return;
    // Ends this poll once a button was handled, since its action may have closed the screen or
    // changed the clerk.
    if (pollButtons({m_close, m_left, m_right})) return;
    if (m_coolDown >= 1) {
        setShown(m_timer, true);
        for (Node* part : std::initializer_list<Node*>{m_gaugeBack, m_gaugeIcon, m_gauge}) setShown(part, false);
    } else {
        setShown(m_timer, false);
        pollReward();
    }
    showReaction();
}

void GameSceneGiveGift::pollReward() {
    if (m_points < maximum()) return;
    if (m_gauge && m_gauge->isVisible()) {
        for (Node* part : std::initializer_list<Node*>{m_gaugeBack, m_gaugeIcon, m_gauge}) setShown(part, false);
    }
    if (!m_coolDownAtStep) setShown(m_reward, true);
    pollButtons({m_reward});
}

// A reaction is shown for one frame's worth of state: the next frame forgets it, and the talk stays.
void GameSceneGiveGift::showReaction() {
    // A reference, so that clearing it below clears the player's value. Without m_reactionShown
    // the same reaction would rebuild the clerk and draw new lines at every poll.
    int& reaction = player().m_giftMentValue;
    if (m_reactionShown) {
        reaction = 0;
        m_reactionShown = false;
        return;
    }
    if (reaction == 0) return;
    setMentData(reaction);
    NpcLoad(m_row, reaction);
    m_reactionShown = true;
    // acceptGift changed only the rows, so the screen's own copy of the points is read again
    // before the bar is redrawn.
    m_points = leadingInt(column(m_row, Points));
    UpdateDecoPointGauge(m_points);
}

void GameSceneGiveGift::onBtnReward() {
    ZamSendDataClerk::callMyClerkRewardlike(player().m_giftClerk);
    // The screen changes at once, without waiting for an answer: 0 points keep pollReward from
    // showing the button again, and the new countdown makes the next poll show the timer.
    setShown(m_reward, false);
    m_points = 0;
    m_coolDown = kCoolDownSeconds;
    // The list remembers it, so that the clerk is still resting after a step to another one and back.
    if (GameScene* game = scene()) {
        for (GameScene::TextRow& clerk : game->clerkRows()) {
            if (clerk.size() < kColumns || clerk[ClerkId] != IntToStr(m_clerkId)) continue;
            clerk[Points] = "0";
            clerk[NextGift] = serverTimeAfter(kCoolDownSeconds);
        }
    }
    UpdateDecoPointGauge(0);
}

void GameSceneGiveGift::Update(float) {
    // The text is made before the second is taken off, so a full day starts at "24:00" and turns
    // to "23:59" a second later.
    const std::string text = coolDownText(m_coolDown);
    discard(m_timer);
    m_timer = addLabel(this, text, {8, kLightText, kAnchorBottomLeft, kTimerBox}, kTimerPosition, zorder::kLabel);
    if (m_coolDown > 0) --m_coolDown;
    setShown(m_timer, !text.empty());
}

void GameSceneGiveGift::BackToGamePlay() {
    // Both repeating callbacks are stopped before the screen closes, so that neither works on a
    // panel that is going away.
    unschedule(&GameSceneGiveGift::Update);
    stopPolling();
    closeToPlay();
}
