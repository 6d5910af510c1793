/*
 * Reveals a text character by character in a bubble and turns taps into tutorial steps.
 * setSpriteWithText resets the cursor and schedules loopSetMent, which draws one character per
 * tick until showWholeText stops it and marks the text complete. That mark decides what the next
 * tap does: finish the text, or hide the bubble and move the quest book on. Taps arrive through
 * onBtnNext in the kArriveAtSalon step and through ccTouchBegan in the others.
 */
#include "game/screens/quest/UITutorialGuide.h"

#include "game/data/quest/QuestBook.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/UIMain.h"

namespace {

constexpr float kSecondsPerCharacter = 0.005f;
constexpr float kFadeSeconds = 0.3f;
constexpr int kFontSize = 11;
constexpr Color kTextColor{71, 66, 94};
constexpr Point kTextOrigin{50, 78};
constexpr int kWideStep = 11, kNarrowStep = 6, kLineHeight = 13;
constexpr float kOffCentre = 60, kTopMargin = 10;

bool endsSentence(const std::string& character) { return character == "." || character == "?" || character == "!"; }

void offerMenuButton() {
    // With the submenu open, the menu button is left as it is.
    const GameSceneUI* hud = ZamUtility::getGameScenePtr()->getGameUI();
    if (!hud->isSubMenuOpen()) setShown(hud->getMainMenu()->controls().btn_menu, true);
}

}  // namespace

UITutorialGuide::UITutorialGuide() {
    takePanelTouches();
    loadCentered("UI_Resources/Xml/tutorial_pop.xml");
}

void UITutorialGuide::createControl(UIResource* resource) {
    if (resource->id == "sp_bubble") m_bubble = addSprite(*resource);
    if (resource->id == "btn_next") m_next = addButton(*resource, &UITutorialGuide::onBtnNext);
}

// A button takes taps even when its parent is hidden.
void UITutorialGuide::setVisible(bool visible) {
    UIBase::setVisible(visible);
    setShown(m_next, visible);
}

void UITutorialGuide::clearBubble() {
    if (m_bubble) m_bubble->removeAllChildren();
}

void UITutorialGuide::setSpriteWithText(const std::string& text, TUTO_GUIDE_POPUP_POS position) {
    m_text = text;
    // The cursor and the mark are reset before the schedule starts, so a new text replaces a
    // half-shown one from its first character.
    m_cursor = {};
    m_complete = false;
    clearBubble();
    logLine("UITutorialGuide::setSpriteWithText MENT>>> %s", text);
    schedule(&UITutorialGuide::loopSetMent, kSecondsPerCharacter);

    setPositionCenter();
    if (position == TUTO_GUIDE_POPUP_POS::Centre) return;
    // Top and Bottom both sit 60 left of the centre. With a window 320 high and a bubble 100 high,
    // Top gives y = 320 - 100 - 10 = 210, and Bottom gives 0.
    const float top = ZamUtility::getWindowSizeHeight() - getContentSize().height - kTopMargin;
    setPosition({getPosition().x - kOffCentre, position == TUTO_GUIDE_POPUP_POS::Top ? top : 0});
}

// The mark is set on the tick after the last character, so a tap between the two still counts as
// one that completes the text.
void UITutorialGuide::loopSetMent() { m_cursor.byte < m_text.size() ? aniStringMent(kFontSize) : showWholeText(); }

void UITutorialGuide::showWholeText() {
    // On a text already fully drawn the loop below does nothing, and just the schedule and the
    // mark change.
    unschedule(&UITutorialGuide::loopSetMent);
    while (m_cursor.byte < m_text.size()) aniStringMent(kFontSize);
    m_complete = true;
}

std::string UITutorialGuide::nextCharacter(const std::string& text, Cursor& cursor) {
    if (cursor.byte >= text.size()) return {};
    // Takes all the bytes of a UTF-8 character at once, so that a multi-byte one is not split into
    // broken labels.
    std::string character = text.substr(cursor.byte, utf8CharLength(text, cursor.byte));
    cursor.byte += character.size();
    if (character == "\n") {
        // Naming just byte and line sets both column counts back to 0 for the new line.
        cursor = {.byte = cursor.byte, .line = cursor.line + 1};
        return character;
    }
    // Columns are counted by kind because the two widths differ. In "Hi. A" the H and i are wide,
    // the stop is narrow and the space after it is skipped without a column, so A lands at 2 * 11
    // + 1 * 6 = 28 from the text's origin.
    ++(character == " " || endsSentence(character) ? cursor.narrowColumn : cursor.wideColumn);
    // Only a space is swallowed after a stop: the byte there may begin the next character.
    if (endsSentence(character) && cursor.byte < text.size() && text[cursor.byte] == ' ') ++cursor.byte;
    return character;
}

void UITutorialGuide::aniStringMent(int fontSize) {
    // Copied before nextCharacter moves the cursor on: the character belongs where the cursor
    // stood, not after itself.
    const Cursor at = m_cursor;
    const std::string character = nextCharacter(m_text, m_cursor);
    if (character.empty() || character == "\n" || character == " ") return;
    const Point step{kWideStep * at.wideColumn + kNarrowStep * at.narrowColumn, -kLineHeight * at.line};
    const TextStyle style{static_cast<float>(fontSize), kTextColor, kAnchorBottomLeft};
    fadeInFromClear(addLabel(m_bubble, character, style, kTextOrigin + step), kFadeSeconds);
}

void UITutorialGuide::advanceTutorial() {
    QuestBook& book = *QuestBook::getInstance();
    clearBubble();
    setVisible(false);
    // The step moves on before the checks below, so they test the step just entered and not the
    // one the bubble belonged to.
    book.set_next_tuto_sub_step();
    if (book.IsOnTutorial(tutorial::kPlaceFurniture)) {
        book.m_arrow_sub = tutorial::arrow::kConfirmPlacement;
        book.SetArrowPosition();
    }
    book.SetTutorialGuide(true);
    if (book.IsOnTutorial(tutorial::kOpenMenu)) {
        offerMenuButton();
        book.SetArrowPosition();
    }
}

void UITutorialGuide::onBtnNext() {
    playEffect(Sound::Open);
    // The tap sound has already played by now, even for a press that is ignored here.
    if (!isVisible() || !QuestBook::getInstance()->IsOnTutorial(tutorial::kArriveAtSalon)) return;
    m_complete ? advanceTutorial() : showWholeText();
}

// The tap that closes the bubble goes on to whatever lies under it.
bool UITutorialGuide::ccTouchBegan(const Touch&) {
    const QuestBook& book = *QuestBook::getInstance();
    // Leaves the touch unclaimed, since in this step onBtnNext does the work.
    if (book.IsOnTutorial(tutorial::kArriveAtSalon)) return false;
    if (book.IsOnTutorial(tutorial::kTapSalonClerk) || book.IsOnTutorial(tutorial::kTapHomeClerk)) {
        playEffect(Sound::Open);
    }
    if (!isVisible()) return false;
    if (m_complete) {
        advanceTutorial();
        return false;
    }
    // A tap that just completes the text is claimed, so it does not also act on what lies under
    // the bubble.
    showWholeText();
    return true;
}

void UITutorialGuide::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    // Stops a reveal that is still running, so it does not go on drawing after the guide is left.
    unschedule(&UITutorialGuide::loopSetMent);
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::Play);
}
