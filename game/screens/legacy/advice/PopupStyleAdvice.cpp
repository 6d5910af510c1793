/*
 * Runs the advice popup from the first question to the customer's reaction. Loading builds the
 * mannequin, the curtain, three shuffled options and a speech bubble. Picking an option plays the
 * curtain and swaps the mannequin's hair behind it, as often as the player likes; the main button
 * then starts a timed styling window, after which the reaction is shown and the same button closes
 * the popup. m_stage decides which buttons respond, and m_option carries the last pick through to
 * the real customer in close().
 */
#include "game/screens/legacy/advice/PopupStyleAdvice.h"

#include "game/character/GCharacterManager.h"
#include "game/data/world/TalkCatalogues.h"
#include "game/scene/GameScene.h"
#include "game/screens/legacy/HandBuilt.h"

namespace {

constexpr GAME_POPUP_STATE kState = GAME_POPUP_STATE::SystemMessage;
constexpr int kFallbackTop = 218;

/// By option, less one.
constexpr struct {
    int StyleAdviceData::*hair;
    std::string StyleAdviceData::*picture;
    const char* log;
} kOptions[] = {{&StyleAdviceData::good_key, &StyleAdviceData::good, "good: %d"},
                {&StyleAdviceData::notgood_key, &StyleAdviceData::notgood, "notgood: %d"},
                {&StyleAdviceData::bad_key, &StyleAdviceData::bad, "bad: %d"}};
constexpr Point kFirstOption{230, 200};
constexpr float kOptionIconScale = 0.8f;

// The kinds of talk; those of the reactions follow, in the order of the options.
constexpr int kAskingTalk = 0;
constexpr int kTryingTalk = 1;
constexpr Point kBubblePosition{105, 180};
constexpr Point kTalkShift{0, -35};
constexpr TextStyle kTalkText{10, color::kWalnut, kAnchorBottom, {170, 80}};
constexpr TextStyle kButtonText{10, color::kWalnut};

constexpr Point kMannequinPosition{55, 62};
constexpr Point kStagePosition{105, 127};
constexpr Point kGoodPosition{105, 170};
constexpr float kSecondsPerFrame = 0.1f;
constexpr int kCurtainFrames = 5;
constexpr int kStylingFrames = 5;
constexpr int kGoodFrames = 10;
constexpr int kBadFrames = 4;
constexpr float kCurtainClosedAfter = 0.5f;
constexpr float kCurtainDoneAfter = 1.2f;

constexpr Point kStylingTextShift{0, -50};
constexpr Point kStylingTitleShift{0, 60};
constexpr Point kGaugeBackShift{0, -60};
constexpr Point kGaugeShift{0, -60.5};
constexpr float kStylingTick = 0.1f;
// Fifteen ticks of 0.1 s make 1.5 s, longer than the 1.2 s of a curtain run. Styling may begin
// while the curtain still moves, and this keeps styleAnimationState() from replacing the reaction
// with the trying talk.
constexpr int kStylingTicks = 15;

void addStrip(Node* parent, const char* image, int frames, Point position) {
    Sprite* strip = makeLoopingStrip(image, frames, kSecondsPerFrame);
    if (!strip) return;
    strip->setAnchorPoint(kAnchorCenter);
    strip->setPosition(position);
    parent->addChild(strip);
}

}  // namespace

PopupStyleAdvice::PopupStyleAdvice(int characterIndex, int gender) : m_stateBelow(stateBelow(kState)) {
    // Must come before the layout is loaded, because load() reads the character index for the
    // mannequin and the gender for the talk.
    setCharacterInfo(characterIndex, gender);
    takePanelTouches();
    loadCentered("UI_Resources/styleadvice.xml");
    // Comes after loadCentered(), since the shade is placed against the panel's final position.
    hand_built::addShade(this, getPosition());
}

bool PopupStyleAdvice::load(const std::string& path) {
    if (!UIBase::load(path)) return false;
    // The mannequin comes first: the curtain is added after it so as to be drawn over it, and
    // styleAdviceSelect() reads the clothes it wears.
    showCharacter();
    curtainAni();
    styleAdviceSelect();
    styleAdviceMent();
    return true;
}

void PopupStyleAdvice::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "sub_back" || id == "aniback" || id == "title_styleadvice") addSprite(*resource);
    if (id == "btn_popup") m_button = addButton(*resource, "どうです？", kButtonText, &PopupStyleAdvice::onBtn);
}

void PopupStyleAdvice::loopCheckTouched(float) {
    // Nothing responds during styling. The main button is polled before the options, and a press
    // on it ends the poll, as its handler may have changed the stage or closed the popup.
    if (m_stage == Stage::Styling || pollButtonsIn(kState, {m_button})) return;
    if (m_stage == Stage::Choosing) pollButtonsIn(kState, m_options);
}

void PopupStyleAdvice::showCharacter() {
    m_mannequin = make<CoodiGameCharac>();
    m_mannequin->initWithScene(ZamUtility::getGameScenePtr());
    m_mannequin->showCharacter(m_vars.getUser().characterIndex, kMannequinPosition, anim::kIdle);
    addChild(m_mannequin->getZamCharacter());
}

void PopupStyleAdvice::curtainAni() {
    const auto closing = SpriteFrame::grid(ZamUtility::initTexture("curtain", "UI_Resources/"), kCurtainFrames);
    if (closing.empty()) return;
    auto frames = closing;
    // The closing frames are followed by the same frames backwards. Five frames give ten of 0.1 s,
    // so the curtain is fully shut from 0.4 s to 0.6 s and open again at 1.0 s. The hair changes
    // at 0.5 s, within the shut span; kCurtainClosedAfter must move with the frame count or the
    // frame time.
    frames.insert(frames.end(), closing.rbegin(), closing.rend());
    m_curtainAction = act::animate(frames, kSecondsPerFrame);
    m_curtain = make<Sprite>(closing.front().get());
    m_curtain->setPosition(kStagePosition);
    addChild(m_curtain);
}

void PopupStyleAdvice::styleAdviceSelect() {
    const CzamCharacter* customer = m_mannequin->getZamCharacter();
    const int top = customer ? customer->getClothesInfo()[part::kTop] : 0;
    logLine("현재 손님 상의 [%d] 검색 시작", top);
    m_advice = StyleAdviceManager::getInstance()->getItemByType(top);
    if (!m_advice) {
        logLine("현재 손님 상의 [%d] 검색 실패", top);
        // A top without advice of its own borrows that of kFallbackTop. If this finds nothing
        // either, m_options stays empty and onBtn() closes the popup at once.
        m_advice = StyleAdviceManager::getInstance()->getItemByType(kFallbackTop);
    }
    if (!m_advice) return;

    std::array order{kGood, kNotGood, kBad};
    // Shuffles in place, each order being equally likely. If i = 1 draws 0 and i = 2 draws 1,
    // good, not good, bad becomes not good, good, bad and then not good, bad, good.
    for (int i = 1; i < std::ssize(order); ++i) std::swap(order[i], order[Random::below(i + 1)]);

    Point position = kFirstOption;
    for (const Option option : order) {
        auto* button = hand_built::addButton(this, "UI_Resources/styleadvice_box.png", position,
                                             {this, &PopupStyleAdvice::onSelectAdvice});
        // The tag keeps the option's identity, since its place in the column says nothing after
        // the shuffle.
        button->setTag(option);
        const std::string icon = format("Icon_%s", m_advice->*kOptions[option - 1].picture) + ".png";
        button->addChild(make<DownloadedIcon>("/UI_Resources/Icon_License", icon, button->getContentSize().center(),
                                              kOptionIconScale));
        m_options.push_back(button);
        position.y -= button->getContentSize().height;
    }
}

void PopupStyleAdvice::styleAdviceMent() {
    Sprite* bubble = addImage(this, "UI_Resources/styleadvice_bubble", kBubblePosition, kAnchorBottom, 1);
    if (bubble) m_talk = addLabel(bubble, {}, kTalkText, bubble->getContentSize().center() + kTalkShift);
    say(kAskingTalk);
}

void PopupStyleAdvice::say(int talkKind) {
    const auto talks = StyleAdviceMentManager::getInstance()->getListByKind(talkKind, m_vars.getUser().gender);
    // Without a line for this kind and gender, the bubble keeps its previous text.
    if (!talks.empty()) setText(m_talk, talks[Random::below(std::ssize(talks))]->ment);
}

void PopupStyleAdvice::onSelectAdvice(Node* button) {
    // Ignores further picks until styleAnimationState() clears the flag, so two curtain runs never
    // overlap and m_hair cannot change before changeHair() has used it.
    if (std::exchange(m_animating, true)) return;
    m_option = button->getTag();
    m_hair = m_advice->*kOptions[m_option - 1].hair;
    logLine(kOptions[m_option - 1].log, m_hair);

    // Without curtain pictures the action is skipped, but the two timers below still change the
    // hair and release the flag.
    if (m_curtain) m_curtain->runAction(m_curtainAction);
    runAction(act::sequence({act::delay(kCurtainClosedAfter), act::call(this, &PopupStyleAdvice::changeHair)}));
    runAction(act::sequence({act::delay(kCurtainDoneAfter), act::call(this, &PopupStyleAdvice::styleAnimationState)}));
}

void PopupStyleAdvice::changeHair() {
    if (CzamCharacter* customer = m_mannequin->getZamCharacter()) customer->setClothesWithSubParts(part::kHair, m_hair);
}

void PopupStyleAdvice::styleAnimationState() {
    m_animating = false;
    say(kTryingTalk);
}

void PopupStyleAdvice::onBtn() {
    // With nothing to choose from, the button is the only way out.
    if (m_stage == Stage::Done || m_options.empty()) return close();
    // Before the first pick the button does nothing.
    if (m_option != kNoOption) howStyling();
}

void PopupStyleAdvice::howStyling() {
    m_stage = Stage::Styling;
    // Started before the window is built, so that the stage still reaches Done if the window's
    // picture cannot be added.
    schedule(&PopupStyleAdvice::timeTick, kStylingTick);
    // A small window of its own over the panel, for as long as the styling takes.
    m_stylingBox =
        addImage(this, "UI_Resources/stylebook_boxpop", getContentSize().center(), kAnchorCenter, zorder::kWindowPart);
    if (!m_stylingBox) return;
    ZamUtility::setPopupAnimation(m_stylingBox, {}, true);

    const Point centre = m_stylingBox->getContentSize().center();
    addImage(m_stylingBox, "UI_Resources/styleadvice_pop", centre + kStylingTextShift);
    addImage(m_stylingBox, "UI_Resources/titleP_styling", centre + kStylingTitleShift);
    addStrip(m_stylingBox, "UI_Resources/styling", kStylingFrames, centre);
    addImage(m_stylingBox, "UI_Resources/styleadvice_gageback", centre + kGaugeBackShift);
    m_gauge = addImage(m_stylingBox, "UI_Resources/styleadvice_gage", centre + kGaugeShift, kAnchorLeft);
    // Anchored at its left edge, the gauge fills rightwards. Its full width is read here, before
    // the cut to nothing below, to centre it: 100 wide around 120 starts at 70.
    if (m_gauge) m_gauge->setPositionX(centre.x - m_gauge->getContentSize().width / 2);
    hand_built::cutWidth(m_gauge, 0);
}

void PopupStyleAdvice::timeTick() {
    // The third tick shows 3/15, a fifth of the gauge.
    hand_built::cutWidth(m_gauge, static_cast<float>(++m_ticks) / kStylingTicks);
    if (m_ticks < kStylingTicks) return;

    unschedule(&PopupStyleAdvice::timeTick);
    // The gauge is a child of the window, so the pointer is dropped before the window is
    // discarded.
    m_gauge = nullptr;
    discard(m_stylingBox);
    m_stage = Stage::Done;
    m_button->setLableString("確認");
    m_button->setUnselected();
    // Only kBad plays the bad strip; kNotGood shares the good one and differs in its talk. The
    // talk kinds come out as 2, 3 and 4 for kGood, kNotGood and kBad.
    m_option == kBad ? badAni() : goodAni();
    say(kTryingTalk + m_option);
}

void PopupStyleAdvice::goodAni() { addStrip(this, "UI_Resources/good", kGoodFrames, kGoodPosition); }

void PopupStyleAdvice::badAni() { addStrip(this, "UI_Resources/bad", kBadFrames, kStagePosition); }

// Closes over whatever screen it was opened on: closing only over plain play would leave its one button dead, and
// the popup up for good, anywhere else. Only a customer still waiting for the advice is moved on.
void PopupStyleAdvice::close() {
    closeTo(m_stateBelow);
    const GCharacterManager& characters = *ZamUtility::getGameScenePtr()->getM_charManager();
    GCharacter* customer = characters.getM_character(m_vars.getUser().characterIndex);
    if (!customer) return;
    customer->setM_waypointFlag(true);
    // Passes kNoOption when the popup closes with nothing to choose from. The customer is set to
    // Arrived only if the state change is accepted.
    if (customer->ChangeState_ADVICE_DONE(m_option)) customer->setM_state(MoveState::Arrived);
}
