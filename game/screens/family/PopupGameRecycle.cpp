/*
 * Runs a sliding-block puzzle in which a row or column of one kind becomes a pack, and packs
 * dragged to the bin make the score. The popup opens with a question; initGame clears it away and
 * builds the board, and RetryPopup brings it back after a win or a loss. The board object holds
 * the kinds and blockAt the sprites, so every slide or refill has to change both. All that belongs
 * to one game is in m_game, which flush resets as a whole, while m_earned counts wins across games
 * until GameQuit claims them.
 */
#include "game/screens/family/PopupGameRecycle.h"

#include "game/net/ZamSendData.h"
#include "game/scene/Screens.h"
#include "game/screens/family/PopupBabyGuide.h"

using namespace shorthand;
using Cell = RecycleBoard::Cell;
using Line = RecycleBoard::Line;

namespace {

constexpr int kRecycleReward = 0;  // the game's number in the reward request
constexpr const char* kHelpShown = "RECYCLE_HELP";

constexpr int kHelpZ = 1, kBlockZ = 3, kPackZ = 4, kEffectZ = 5, kBannerZ = 6;
// The question over the board is a window of its own, at the depth of a window's parts.
constexpr int kQuestionZ = zorder::kWindowPart;
constexpr int kStartBanner = 5, kCompleteBanner = 6;

constexpr int kBaseRows = 4;
constexpr int kLevelCuts = 3;
constexpr int kFewestKinds = 2;
constexpr int kMostKinds = 3;  // only these have a pack
constexpr int kMostPacks = 12;
constexpr int kMostSeconds = 60;
constexpr float kAlarmSeconds = 20;
constexpr float kRelievedSeconds = 15;  // a bonus with more than this left ends the alarm

constexpr float kBlockSide = 36;
constexpr Point kBoardTopLeft{93.5, 320.5};
constexpr Point kTray{95.5, 27};
constexpr float kTrayStep = 20;
// These are on the screen.
constexpr Rect kBoardArea{105, 91, 216, 216};

// The question before a game, in the two-button window's picture; its band takes the game's name.
constexpr Point kQuestionCentre{320, 200};
constexpr Point kQuestionWellCentre{125, 113};
constexpr Point kQuestionTextCentre{120, 124};
constexpr Point kQuestionTitleCentre{125, 172};
constexpr Point kQuitPosition{90, 50}, kOkPosition{150, 50};
constexpr TextStyle kQuestionText{12, kWhite};
constexpr const char* kGameName = "資源回收";
constexpr float kTrayReach = 27;  // past the last pack's place
constexpr Point kBinCorner{300, 180};

// One of the base rows by chance, plus the row of the player's level. The cuts fall, and the last row is the easiest.
RecycleData drawRules() {
    // The fewer cuts the player's level reaches, the later the row. With cuts of 30, 20 and 10,
    // say, level 25 reaches two of them, step falls from 3 to 1, and row 4 + 1 = 5 is added; a
    // level below 10 gets row 7.
    const RecycleDataManager& table = *RecycleDataManager::getInstance();
    int step = kLevelCuts;
    while (step > 0 && playerLevel() >= table.getLevelCut(step - 1)) --step;
    const RecycleData* base = table.getDataByNum(Random::below(kBaseRows));
    const RecycleData* level = table.getDataByNum(kBaseRows + step);
    const auto sum = [&](int RecycleData::*field) { return base && level ? base->*field + level->*field : 0; };
    const int seconds = sum(&RecycleData::Time_Max);
    // The limits keep a game playable when a row is absent and the sums are 0: one pack to score,
    // two kinds and 60 seconds. The count must be at least 1 because ScoreUp compares for equality
    // after adding one.
    return {.Trash_Count = std::max(sum(&RecycleData::Trash_Count), 1),
            .Trash_Types = std::clamp(sum(&RecycleData::Trash_Types), kFewestKinds, kMostKinds),
            .Trash_Types_Num = sum(&RecycleData::Trash_Types_Num),
            .Time_Max = seconds > 0 ? seconds : kMostSeconds,
            .Time_Increase = sum(&RecycleData::Time_Increase)};
}

// Rows count downwards while y grows upwards, so column 1 of row 2 has its top left corner at
// (129.5, 248.5).
Point positionOf(Cell cell) { return kBoardTopLeft + Point(cell.column, -cell.row) * kBlockSide; }

Point trayPlace(std::size_t index) { return kTray + Point(kTrayStep * index, 0); }

// Expects a point inside kBoardArea. A touch at (200, 250) is 95 from the left and 57 from the
// top, which gives column 2 and row 1. On the far edges 216 / 36 would be one cell too many, so
// the result is held to the last one.
Cell cellAt(Point onScreen) {
    const auto count = [](float distance) { return std::min<int>(distance / kBlockSide, RecycleBoard::kSide - 1); };
    return {count(onScreen.x - kBoardArea.x), count(kBoardArea.top() - onScreen.y)};
}

// Shows the node first and hides it last, so it also works for the hints, which createControl
// leaves hidden. The second action fills the time between the fades.
Action showBriefly(float fadeIn, Action meanwhile, float fadeOut) {
    return act::sequence({act::show(), act::fadeIn(fadeIn), std::move(meanwhile), act::fadeOut(fadeOut), act::hide()});
}

}  // namespace

// ---- The question

PopupGameRecycle::PopupGameRecycle() {
    // Touches and the clock take effect only in this state, so another popup's state suspends the
    // game.
    ZamUtility::setGamePopupState(State::RecycleGame);
    takePanelTouches();
    addQuestion();
    ask("剩餘的資源回收遊戲次數 : %d次\n是否要進行遊戲?");
    startPolling();
}

void PopupGameRecycle::addQuestion() {
    m_question = addImage(this, "UI_Resources/Image_PopUp/popup_2.png", kQuestionCentre, kAnchorCenter, kQuestionZ);
    // Without its picture the question becomes an empty node, so that the labels and buttons still
    // have a parent.
    if (!m_question) m_question = make<Node>();
    addImage(m_question, "UI_Resources/Image_PopUp/popup_2_well.png", kQuestionWellCentre);
    addLabel(m_question, kGameName, kQuestionText, kQuestionTitleCentre);
    m_questionText = addLabel(m_question, {}, kQuestionText, kQuestionTextCentre);
    m_quit = addQuestionButton("btn_close", "UI_Resources/Image_Common/btn_close.png", kQuitPosition,
                               &PopupGameRecycle::GameQuit);
    m_ok = addQuestionButton("btn_ok", "UI_Resources/Image_Baby/btn_ok.png", kOkPosition, &PopupGameRecycle::initGame);
}

cUIButton* PopupGameRecycle::addQuestionButton(const char* name, const char* image, Point position, Handler handler) {
    cUIButton* button = cUIButtonAction::createButton(image);
    button->setName(name);
    button->setPosition(position);
    button->setCallback(this, std::move(handler));
    m_question->addChild(button);
    return button;
}

void PopupGameRecycle::ask(const char* question) {
    m_questionText->setString(format(question, m_offer.gamesInARow()));
    // The tint only shows that no game is left; it is initGame that refuses to start one.
    tintUnless(m_offer.gamesInARow() >= 1, m_ok);
    // The question is attached already when the popup opens, but flush has taken it off by the
    // time a game ends.
    if (!m_question->getParent()) addChild(m_question, kQuestionZ);
}

void PopupGameRecycle::RetryPopup() {
    // The play is spent before the question is asked, so that the number shown no longer includes
    // the game just finished.
    m_offer.spendPlay();
    ask("可連續遊玩次數: %d次\n要再玩一次嗎？");
}

void PopupGameRecycle::GameQuit() {
    playEffect(Sound::Close);
    player().m_pendingSecTicks = 0;
    closeTo(State::Play);
    if (m_earned > 0) m_offer.storeStack();
    // Sends one request for each game won, across all retries in this popup. The loop leaves
    // m_earned at 0, so nothing can be claimed twice.
    for (; m_earned > 0; --m_earned) ZamSendData::callGetMiniGameReward(kRecycleReward);
}

void PopupGameRecycle::Onhelpbtn() {
    tryOpenScreen<PopupBabyGuide>(State::Help, zorder::kOverPopup, Entrance::None, PopupBabyGuide::Mode::Recycling);
}

// ---- Setting up

void PopupGameRecycle::initGame() {
    if (m_offer.gamesInARow() < 1) return;
    // The old game has to go before the layout is loaded, because createControl puts the new
    // controls into m_game as they are read.
    flush();
    if (!loadCentered("UI_Resources/Xml/pop_game3.xml")) return GameQuit();
    setUpGame();
    StartAni();
    // Counted only once the board is up, so a layout that fails to load does not use up one of the
    // day's plays.
    m_offer.countPlay();
    // The guide opens by itself only until the setting is stored.
    if (settings().getBool(kHelpShown)) return;
    Onhelpbtn();
    settings().setBool(kHelpShown, true);
}

// The question goes too, so that its buttons take no touches from the board; it is kept for the end of the game.
void PopupGameRecycle::flush() {
    removeAllChildren();
    // The sprites have just been removed, so the pointers to them are dropped along with the
    // score, the clock and the board.
    m_game = {};
}

void PopupGameRecycle::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "help") {
        m_game.help = addButton(*resource, &PopupGameRecycle::Onhelpbtn);
        reorderChild(m_game.help, kHelpZ);
    }
    if (id == "time_bar") m_game.timeBar = addSprite(*resource);
    if (id == "time_alarm") setShown(m_game.timeAlarm = addSprite(*resource), false);
    if (id == "hint_pack") setShown(m_game.hintPack = addSprite(*resource, kEffectZ), false);
    if (id == "hint_pointer") setShown(m_game.hintPointer = addSprite(*resource, kEffectZ), false);
}

void PopupGameRecycle::setUpGame() {
    // The rules come first because the bonus kind and the board both depend on the number of
    // kinds. The running flag comes last, as it lets the clock and the touches in.
    const RecycleData& rules = m_game.rules = drawRules();
    m_game.timeLeft = static_cast<float>(rules.Time_Max);
    m_game.scoreLabel = addLabel(this, "0", {20, kWhite, kAnchorBottomLeft}, {360.5, 274});
    addLabel(this, IntToStr(rules.Trash_Count), {10, kWhite}, {398, 304});
    drawBonusKind();
    m_game.board.emplace(rules.Trash_Types);
    for (int row = 0; row < RecycleBoard::kSide; ++row) drawLine({true, row});
    m_game.running = true;
}

// Rebuilds the sprites of one line from the board's kinds and leaves an empty cell without one.
// The variant changes the picture alone: kind 0 in variant 2 shows g2_block1-2.png, and lines are
// matched by kind.
void PopupGameRecycle::drawLine(Line line) {
    for (int along = 0; along < RecycleBoard::kSide; ++along) {
        const Cell cell = line.cell(along);
        const int kind = m_game.board->at(cell);
        discard(blockAt(cell));
        if (kind == RecycleBoard::kEmpty) continue;
        const int variant = Random::below(m_game.rules.Trash_Types_Num) + 1;
        blockAt(cell) = addImage(this, format("UI_Resources/Image_Game3/g2_block%d-%d.png", kind + 1, variant),
                                 positionOf(cell), kAnchorTopLeft, kBlockZ);
    }
}

Node* PopupGameRecycle::addPackPicture(int kind, Point position, int z) {
    const UIResource* pack = getScript()->find(format("pack%d", kind + 1));
    return pack ? addImage(this, pack->img, position, kAnchorBottomLeft, z) : nullptr;
}

void PopupGameRecycle::showBanner(int number, const Action& action) {
    const UIResource* resource = getScript()->find(format("txt%d", number));
    Node* banner = resource ? addSprite(*resource, kBannerZ) : nullptr;
    if (!banner) return;
    // Kept unseen until the fade, since the start banner waits a second before its own begins.
    banner->setOpacity(0);
    banner->runAction(action);
}

void PopupGameRecycle::StartAni() {
    // The banner is gone after 1 + 0.5 + 0.5 + 0.5 = 2.5 seconds. The clock does not wait for it.
    showBanner(kStartBanner, act::sequence({act::delay(1), showBriefly(0.5f, act::delay(0.5f), 0.5f)}));
}

// ---- The clock

void PopupGameRecycle::loopCheckTouched(float dt) {
    // A frame in which a button was handled does not advance the game, as its handler may have
    // changed the screen or the state.
    if (pollButtonsIn(State::RecycleGame, {m_game.help, m_quit, m_ok})) return;
    if (m_game.running) Update(dt);
}

void PopupGameRecycle::Update(float dt) {
    if (m_game.timeLeft <= 0) {
        playEffect(Sound::GameLost);
        m_game.running = false;
        // A pack in the player's hand goes back to the tray, which also ends the drag before the
        // question appears.
        putPackBack();
        return RetryPopup();
    }
    // The blinking flag makes the warning sound and the blinking start once, not on every frame
    // below the limit.
    if (m_game.timeLeft <= kAlarmSeconds && !m_game.blinking) {
        TimebarBlink(true);
        playEffect(Sound::TimeWarning);
    }
    // Time stands still while another popup state is set, as when the guide is open.
    if (ZamUtility::getGamePopupState() == State::RecycleGame) m_game.timeLeft -= dt;
    if (!m_game.timeBar) return;
    const Size full = m_game.timeBar->getTexture()->getContentSize();
    // With 15 of 60 seconds left, a quarter of the picture is shown. A bonus can lift the time
    // above Time_Max when that is less than 60; the bar then simply stays full.
    const float share = std::clamp(m_game.timeLeft / m_game.rules.Time_Max, 0.0f, 1.0f);
    m_game.timeBar->setTextureRect({0, 0, full.width * share, full.height});
}

void PopupGameRecycle::TimebarBlink(bool on) {
    m_game.blinking = on;
    setShown(m_game.timeAlarm, on);
    for (Node* part : std::initializer_list<Node*>{m_game.timeBar, m_game.timeAlarm}) {
        if (!part) continue;
        // Stopping a fade halfway would leave the part dim, so full opacity is restored whether
        // the blinking starts or ends.
        part->stopAllActions();
        part->setOpacity(kOpaque);
        if (on) part->runAction(act::forever(act::sequence({act::fadeIn(0.3f), act::delay(0.2f), act::fadeOut(0.3f)})));
    }
}

void PopupGameRecycle::TimeUp() {
    // Judged by the time before the bonus: at 18 seconds the alarm ends, at 12 it goes on. If the
    // bonus leaves 20 seconds or less, the next Update starts the alarm afresh.
    if (m_game.timeLeft > kRelievedSeconds && m_game.timeLeft < kAlarmSeconds) TimebarBlink(false);
    m_game.timeLeft = std::min<float>(m_game.timeLeft + m_game.rules.Time_Increase, kMostSeconds);
}

// ---- The board

bool PopupGameRecycle::ccTouchBegan(const Touch& touch) {
    // A second touch is refused during a drag, so a held pack stays with the first. The tray is
    // tried before the board.
    if (!m_game.running || m_game.dragging || ZamUtility::getGamePopupState() != State::RecycleGame) return false;
    if (grabPack(touch.location)) return true;
    if (!kBoardArea.contains(touch.location)) return false;
    playEffect(Sound::RecycleSlide);
    Move(cellAt(touch.location));
    return true;
}

// slideTowards yields one slide at a time until there is none left towards the goal. The sprites
// are swapped after each, so that blockAt matches the board before the line is checked, and a line
// completed on the way is replaced before the next slide.
void PopupGameRecycle::Move(Cell goal) {
    while (const auto slide = m_game.board->slideTowards(goal)) {
        std::swap(blockAt(slide->from), blockAt(slide->to));
        if (Node* block = blockAt(slide->to)) block->setPosition(positionOf(slide->to));
        if (!m_game.board->isComplete(slide->line)) continue;
        Effect_start(slide->line);
        ResetLine(slide->line);
    }
}

void PopupGameRecycle::Effect_start(Line line) {
    constexpr float kFadeSeconds = 0.2f, kQuarterTurn = 90;
    playEffect(Sound::RecycleLine);
    const float shift = kBlockSide * line.index;
    // The streak runs along the line: for row 2 it lies at y = 295 - 72 = 223, and for a column it
    // is turned by 90 degrees from the top of the board.
    const Point position = line.isRow ? Point(kBoardTopLeft.x, 295 - shift) : Point(101 + shift, kBoardTopLeft.y);
    Node* streak = addImage(this, "UI_Resources/Image_Game3/eff_line", position, kAnchorBottomLeft, kEffectZ);
    if (!streak) return;
    streak->setRotation(line.isRow ? 0 : kQuarterTurn);
    streak->setOpacity(0);
    streak->runAction(act::sequence({act::fadeIn(kFadeSeconds), act::fadeOut(kFadeSeconds), act::removeSelf()}));
}

void PopupGameRecycle::ResetLine(Line line) {
    // The pack has to be made before the refill, which overwrites the kinds. Any cell would do, as
    // a complete line has a single kind.
    MakePack(m_game.board->at(line.cell(0)));
    m_game.board->refill(line);
    drawLine(line);
}

// ---- The packs

void PopupGameRecycle::MakePack(int kind) {
    // With twelve packs in the tray a completed line is still refilled, but yields no pack.
    if (std::ssize(m_game.packs) >= kMostPacks) return;
    Node* sprite = addPackPicture(kind, trayPlace(m_game.packs.size()), kPackZ);
    if (!sprite) return;
    sprite->setName("pack");
    m_game.packs.push_back({kind, sprite});
    showDragAni();
}

void PopupGameRecycle::showDragAni() {
    constexpr float kFadeSeconds = 0.4f, kMoveSeconds = 1.2f;
    if (!m_game.hintPack || !m_game.hintPointer) return;
    const Action drag = act::bezierBy(kMoveSeconds, {40, 15}, {80, 30}, {110, 50});
    m_game.hintPack->stopAllActions();
    m_game.hintPack->runAction(showBriefly(kFadeSeconds, act::delay(kMoveSeconds), kFadeSeconds));
    m_game.hintPointer->stopAllActions();
    // The drag is a relative movement, so a hint interrupted halfway would otherwise start the
    // next one from where it stopped.
    m_game.hintPointer->setPosition(getPositionControl("hint_pointer"));
    m_game.hintPointer->runAction(showBriefly(kFadeSeconds, drag, kFadeSeconds));
}

// Wherever the tray is touched, it is the newest pack that comes along.
bool PopupGameRecycle::grabPack(Point point) {
    if (m_game.packs.empty()) return false;
    Node* pack = m_game.packs.back().sprite;
    // The tray's reach grows with the packs: three of them give a right edge of 95.5 + 60 + 27 =
    // 182.5.
    const Point farCorner = trayPlace(m_game.packs.size()) + Point(kTrayReach, pack->getContentSize().height);
    if (point.x <= kTray.x || point.x >= farCorner.x || point.y >= farCorner.y) return false;
    m_game.dragging = true;
    // Held by its centre, the pack sits under the finger; putPackBack restores the corner anchor
    // that the tray places are meant for.
    pack->setAnchorPoint(kAnchorCenter);
    pack->setPosition(convertToNodeSpace(point));
    return true;
}

void PopupGameRecycle::ccTouchMoved(const Touch& touch) {
    if (m_game.dragging) m_game.packs.back().sprite->setPosition(convertToNodeSpace(touch.location));
}

void PopupGameRecycle::ccTouchEnded(const Touch& touch) {
    const bool overBin = touch.location.x > kBinCorner.x && touch.location.y < kBinCorner.y;
    // Touches that began on the board end here too. They hold no pack, so putPackBack returns
    // without doing anything.
    m_game.dragging&& overBin ? ScoreUp() : putPackBack();
}

void PopupGameRecycle::putPackBack() {
    if (!std::exchange(m_game.dragging, false)) return;
    Node* pack = m_game.packs.back().sprite;
    pack->setAnchorPoint(kAnchorBottomLeft);
    pack->setPosition(trayPlace(m_game.packs.size() - 1));
}

void PopupGameRecycle::ScoreUp() {
    playEffect(Sound::RecycleScore);
    // Copied because the list entry is gone after pop_back, while the sprite and the kind are
    // still needed.
    const Pack pack = m_game.packs.back();
    m_game.packs.pop_back();
    m_game.dragging = false;
    pack.sprite->removeFromParent();
    // The bonus kind earns extra time and is then drawn anew; the same kind can come up again. Any
    // other kind earns just the point.
    if (pack.kind == m_game.bonusKind) {
        drawBonusKind();
        TimeUp();
    }
    m_game.scoreLabel->setString(IntToStr(++m_game.score));
    if (m_game.score == m_game.rules.Trash_Count) GameComplete();
}

void PopupGameRecycle::drawBonusKind() {
    m_game.bonusKind = Random::below(m_game.rules.Trash_Types);
    discard(m_game.bonusPack);
    m_game.bonusPack = addPackPicture(m_game.bonusKind, {338.5, 186.5}, kBlockZ);
}

void PopupGameRecycle::GameComplete() {
    playEffect(Sound::GameWon);
    // Stops the clock and new touches while the banner is up, so the time cannot run out on a game
    // already won.
    m_game.running = false;
    ++m_earned;
    player().countChallenge(ChallengeCounter::RecycleComplete);
    const Action banner = showBriefly(0.3f, act::delay(1), 0.7f);
    showBanner(kCompleteBanner, banner);
    // The wait is the banner's own length, 0.3 + 1 + 0.7 = 2 seconds. It runs on the popup rather
    // than the banner, so the question comes even if the banner's picture is absent.
    runAction(act::sequence({act::delay(banner.duration()), act::call(this, &PopupGameRecycle::RetryPopup)}));
}
