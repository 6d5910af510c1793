/*
 * Plays a quest's talk page by page, writing each line one character at a time. load builds a page
 * afresh and schedules loopSetMent, which calls aniStringMent on each tick until the line is
 * complete; after a pause delayTime then sets m_ready. A touch during the writing asks for the
 * rest at once, and a touch that ends once m_ready is set turns the page, or on the last page
 * closes the panel and opens the episode menu. m_reveal keeps the place within the line.
 */
#include "game/screens/quest/CPannelQuestNpcTalk.h"

#include "game/data/quest/QuestBook.h"
#include "game/screens/quest/QuestPictures.h"

namespace {

constexpr Color kShadow{0, 0, 0, 128};

constexpr TextStyle kEpisodeText{20, kWhite, kAnchorBottomLeft};
constexpr TextStyle kTitleText{15, kWhite, kAnchorBottomLeft};
constexpr TextStyle kNameText{23, kWhite, kAnchorBottom};
constexpr Point kEpisodePosition{25, 40}, kTitlePosition{25, 20}, kNamePosition{35.5, 14};
constexpr Point kLeftSpeaker{-37.5, -130}, kRightSpeaker{475, -130};

constexpr float kTickSeconds = 0.08f;
constexpr float kPauseSeconds = 0.8f;
constexpr float kFadeSeconds = 0.7f;
constexpr int kTicksPerBlink = 6;

constexpr int kFontSize = 13;
constexpr Color kTextColor{57, 57, 57};
constexpr float kLetterBoxWidth = 50, kLetterBoxPadding = 5;
constexpr int kWideStep = 12, kNarrowStep = 8, kRowHeight = 19;
constexpr double kWideWidth = 11.7, kNarrowWidth = 4.875;
// From the centre of the panel. The rows end at the right when the speaker stands on the left.
constexpr float kRowsEndX = 305, kRowsStartX = -275, kFirstRowY = -110;

}  // namespace

// The slot must already hold a quest, since the pointer got for it is dereferenced here.
CPannelQuestNpcTalk::CPannelQuestNpcTalk(int slot)
    : m_slot(slot), m_quest(*QuestBook::getInstance()->get_cur_quest(slot)) {
    playEffect(Sound::Tap);
    takePanelTouches(PanelTouches::Swallow);
    CPannelQuestNpcTalk::load("UI_Resources/Xml/quest_talk.xml");
}

bool CPannelQuestNpcTalk::load(const std::string& path) {
    resetQuestNpcTalk();
    // Added before the layout so that it lies beneath everything else on the panel.
    addChild(make<ColorLayer>(kShadow));
    const bool loaded = UIBase::load(path);
    // The labels made here hang on the title area and name tab that createControl finds during the
    // load, so it cannot come earlier.
    createControlsNoXml();
    schedule(&CPannelQuestNpcTalk::loopSetMent, kTickSeconds);
    return loaded;
}

void CPannelQuestNpcTalk::resetQuestNpcTalk() {
    removeAllChildren();
    // These pointed at children just removed and must not outlive them. The fresh m_reveal also
    // drops a showAll left from the page before.
    m_titleArea = m_textArea = m_nameTab = m_arrow = nullptr;
    m_reveal = {};
}

void CPannelQuestNpcTalk::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    // The layout holds the arrow, tab and character twice. With the speaker on the right only the
    // ids ending in 1, such as _sp_tab1, are used.
    const std::string side = speakerIsOnLeft() ? "" : "1";
    if (id == "top_mask") m_titleArea = addSprite(*resource);
    if (id == "_sub_back") m_textArea = addSprite(*resource);
    if (id == "_btn_arrow" + side) m_arrow = addSprite(*resource);
    if (id == "_sp_tab" + side) m_nameTab = addSprite(*resource);
    if (id == "_sp_char" + side) addSpeaker();
}

void CPannelQuestNpcTalk::addSpeaker() {
    const std::string& picture = page().picture;
    if (picture.empty() || picture == "empty") return;
    const Point position = speakerIsOnLeft() ? kLeftSpeaker : kRightSpeaker;
    if (Sprite* speaker = addImage(this, questPicture(picture), position, kAnchorBottomLeft)) {
        speaker->setFlipX(!speakerIsOnLeft());
    }
}

void CPannelQuestNpcTalk::createControlsNoXml() {
    setTitleText();
    addLabel(m_nameTab, page().speaker, kNameText, kNamePosition);
}

void CPannelQuestNpcTalk::setTitleText() {
    addLabel(m_titleArea, format("%d. %s", m_quest.questNumber, m_quest.episodeTitle), kEpisodeText, kEpisodePosition);
    addLabel(m_titleArea, m_quest.title, kTitleText, kTitlePosition);
}

void CPannelQuestNpcTalk::blinkArrow() {
    m_blinkTicks = (m_blinkTicks + 1) % kTicksPerBlink;
    // The arrow changes every 6 ticks of 0.08 seconds, so about twice a second.
    if (m_arrow && m_blinkTicks == 0) m_arrow->setVisible(!m_arrow->isVisible());
}

void CPannelQuestNpcTalk::loopSetMent() {
    if (lineIsComplete()) {
        unschedule(&CPannelQuestNpcTalk::loopSetMent);
        schedule(&CPannelQuestNpcTalk::delayTime, kPauseSeconds);
        // Blinking may have stopped while the arrow was hidden, so it is shown outright.
        return setShown(m_arrow, true);
    }
    blinkArrow();
    // Normally the body runs once, for one character per tick; with showAll it runs on until the
    // line is complete, all within the same tick.
    do {
        aniStringMent(kFontSize);
    } while (m_reveal.showAll && !lineIsComplete());
}

void CPannelQuestNpcTalk::delayTime() {
    unschedule(&CPannelQuestNpcTalk::delayTime);
    m_ready = true;
}

std::string CPannelQuestNpcTalk::characterAt(const std::string& line, std::size_t byte) {
    return byte < line.size() ? line.substr(byte, utf8CharLength(line, byte)) : std::string();
}

CPannelQuestNpcTalk::CharacterClass CPannelQuestNpcTalk::CheckEtcString(const std::string& character) {
    if (character.empty()) return CharacterClass::End;
    if (character == "\n") return CharacterClass::NewLine;
    if (character == " ") return CharacterClass::Space;
    // Judged by the length in bytes: an ASCII letter takes one and is narrow, a Chinese character
    // takes three and is wide. A two-byte accented letter counts as wide too.
    return character.size() == 1 ? CharacterClass::Narrow : CharacterClass::Wide;
}

int CPannelQuestNpcTalk::countingString() const { return rowWidth(page().line, m_reveal.byte); }

// Measures from the given byte to the next line break or the end, a space counting as narrow. Two
// wide characters, a space and two ASCII letters give 2 * 11.7 + (3 + 1) * 4.875 = 42.9, cut to
// 42. Past the end characterAt returns an empty string, which is the End class and stops the loop.
int CPannelQuestNpcTalk::rowWidth(const std::string& line, std::size_t from) {
    int wide = 0, narrow = 0;
    for (std::size_t byte = from;; byte += characterAt(line, byte).size()) {
        const CharacterClass kind = CheckEtcString(characterAt(line, byte));
        // Counted first and multiplied once: a running sum of 11.7 falls a point short on some rows.
        if (kind == CharacterClass::End || kind == CharacterClass::NewLine)
            return static_cast<int>(wide * kWideWidth + (narrow + 1) * kNarrowWidth);
        ++(kind == CharacterClass::Wide ? wide : narrow);
    }
}

void CPannelQuestNpcTalk::aniStringMent(int fontSize) {
    // Both counters are zero only before a row's first character, so the width is measured there,
    // while byte still points at the start of the row.
    if (m_reveal.wideInRow + m_reveal.narrowInRow == 0) m_reveal.rowWidth = countingString();
    const std::string character = characterAt(m_reveal.byte);
    const CharacterClass kind = CheckEtcString(character);
    // Moves on before the line break returns, or the same break would be read again on every call.
    m_reveal.byte += character.size();
    if (kind == CharacterClass::NewLine) {
        m_reveal.wideInRow = m_reveal.narrowInRow = 0;
        ++m_reveal.row;
        return;
    }
    if (kind == CharacterClass::Wide || kind == CharacterClass::Narrow) {
        // A right-hand speaker's rows start at a fixed x. For one on the left, the row's width is
        // taken off the right end: a width of 42 starts it at 305 - 42 = 263.
        const float rowStart = speakerIsOnLeft() ? kRowsEndX - static_cast<float>(m_reveal.rowWidth) : kRowsStartX;
        // After two wide characters and one narrow, the next stands 2 * 12 + 8 = 32 right of the
        // row's start; in row 2 it lies at -110 - 38 = -148.
        const Point offset{rowStart + kWideStep * m_reveal.wideInRow + kNarrowStep * m_reveal.narrowInRow,
                           kFirstRowY - kRowHeight * m_reveal.row};
        const TextStyle style{.size = static_cast<float>(fontSize),
                              .color = kTextColor,
                              .box = {kLetterBoxWidth, fontSize + kLetterBoxPadding},
                              .align = Align::Left};
        // Each character is a label of its own, so that it can fade in separately.
        fadeInFromClear(addLabel(m_textArea, character, style, getContentSize().center() + offset), kFadeSeconds);
    }
    // A space draws nothing but still takes a narrow step, which leaves the gap.
    ++(kind == CharacterClass::Wide ? m_reveal.wideInRow : m_reveal.narrowInRow);
}

bool CPannelQuestNpcTalk::ccTouchBegan(const Touch&) {
    if (!lineIsComplete()) {
        // Only sets the flag; the remaining characters are written by the next tick of
        // loopSetMent.
        m_reveal.showAll = true;
        playEffect(Sound::Tap);
    }
    return true;
}

void CPannelQuestNpcTalk::ccTouchEnded(const Touch&) {
    // Reads the flag and clears it in one step: a touch ending before the pause is over does
    // nothing, and the next page has to earn its own m_ready.
    if (!std::exchange(m_ready, false)) return;
    // Pages count from 0, so the last one is kTalkPages - 1.
    if (m_page + 1 == QuestData::kTalkPages) return BackToGamePlay();
    ++m_page;
    load();
}

void CPannelQuestNpcTalk::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    leaveScreen();
    restoreMainMenuTouches();
    playEffect(Sound::Close);
    QuestBook::getInstance()->OpenEpisodeMenu(m_slot);
}
