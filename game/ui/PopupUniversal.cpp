/*
 * Builds a small message popup from an XML layout and lends it the popup state for as long as it
 * is open. The constructor remembers the current states, sets Universal and loads the layout,
 * whose parts arrive in createControl and become texts and buttons. Polling then leads to onBtn,
 * which closes the popup before it runs the callback. The remembered states are given back once,
 * by suicide or else by the destructor.
 */
#include "game/ui/PopupUniversal.h"

#include "game/scene/GameScene.h"

namespace {

constexpr TextStyle kLineText{11, kWhite, kAnchorBottom};
// Lines are centred here: with a width of 212 they may reach from 16 to 228.
constexpr float kLineX = 122;
constexpr float kLineWidth = 212;
/// The heights of one, two and three lines.
constexpr std::size_t kMaxLines = 3;
// The row is the count of lines less one, the column the line's index. The second of two lines
// stands at kLineY[1][1], which is 96. The entries left at zero are not read, because the index
// stays below the count.
constexpr float kLineY[kMaxLines][kMaxLines] = {{106.5f}, {121, 96}, {130, 110, 90}};

// More lines than that make a list in small print.
constexpr TextStyle kListText{7, kWhite, kAnchorBottomLeft};
constexpr float kListX = 30;
constexpr float kListBelowTop = 53;
constexpr float kListGap = 0.5f;
// As far from the board's right edge as the list starts from its left one.
constexpr float kListWidth = 184;

// The boards under the texts: one for each count of lines, about their middle, and one under a list.
struct Board {
    const char* picture;
    Point centre;
};
// Indexed like kLineY, by the count of lines less one.
constexpr Board kLinesBoards[kMaxLines] = {{"UI_Resources/Image_PopUp/notice_board_lines_1.png", {kLineX, 114}},
                                           {"UI_Resources/Image_PopUp/notice_board_lines_2.png", {kLineX, 116}},
                                           {"UI_Resources/Image_PopUp/notice_board_lines_3.png", {kLineX, 117.5}}};
constexpr Board kListBoard{"UI_Resources/Image_PopUp/notice_board_list.png", {kLineX, 115}};

// One step of the waiting line is four characters long, so three dots make a text of twelve.
constexpr std::string_view kDot = ".   ";
constexpr std::size_t kMaxDots = 3;
constexpr float kDotSeconds = 0.2f;

// Used only for the three separate texts. A vector given by the caller keeps its empty entries,
// and each takes up a line.
std::vector<std::string> withoutEmpty(std::vector<std::string> texts) {
    std::erase(texts, "");
    return texts;
}

// Each label moves the next one down by its own height plus the gap. On a panel 200 high the first
// stands at 147, and after a label 9 high the second stands at 137.5.
void addList(Sprite* panel, const std::vector<std::string>& texts) {
    float y = panel->getContentSize().height - kListBelowTop;
    for (const std::string& text : texts) {
        Label* line = addLabel(panel, text, kListText, {kListX, y});
        shrinkToWidth(line, kListWidth);
        y -= line->getContentSize().height + kListGap;
    }
}

}  // namespace

PopupUniversal::PopupUniversal(ePOPUP_TYPE type, const std::string& text1, const std::string& text2,
                               const std::string& text3, Callback button1, Callback button2)
    : PopupUniversal(type, withoutEmpty({text1, text2, text3}), std::move(button1), std::move(button2)) {}

PopupUniversal::PopupUniversal(ePOPUP_TYPE type, std::vector<std::string> texts, Callback button1, Callback button2)
    : m_type(type),
      m_texts(std::move(texts)),
      m_onButton1(std::move(button1)),
      m_onButton2(std::move(button2)),
      m_savedState(ZamUtility::getGamePopupState()),
      m_savedOldState(ZamUtility::getGameOldPopupState()),
      m_gameLayer(ZamUtility::getGameLayer()) {
    // Both states were saved in the initialisers above; saving them after this line would keep
    // Universal as the state to give back.
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::Universal);
    setTag(GAME_POPUP_STATE::Universal);
    loadCentered(type == ePOPUP_TYPE::TwoButtons ? "UI_Resources/Xml/popup_small_twobtn.xml"
                                                 : "UI_Resources/Xml/popup_small_onebtn.xml");
    // The label comes into being while the layout loads, so this test has to follow loadCentered.
    if (m_waitingLabel) schedule(&PopupUniversal::showWating, kDotSeconds);
}

// Covers a popup that is removed without suicide(). After suicide() the saved state is empty and
// this does nothing.
PopupUniversal::~PopupUniversal() { restoreState(); }

// The type decides which buttons of the layout are used: none while waiting, btn_yes for the
// others, and btn_no only with two buttons.
void PopupUniversal::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "sp_main") addTexts(addSprite(*resource));
    if (id == "btn_yes" && m_type != ePOPUP_TYPE::Waiting)
        m_button1 = addAnswerButton(*resource, &PopupUniversal::onBtn);
    if (id == "btn_no" && m_type == ePOPUP_TYPE::TwoButtons)
        m_button2 = addAnswerButton(*resource, &PopupUniversal::onBtn);
}

void PopupUniversal::addTexts(Sprite* panel) {
    if (!panel) return;
    const bool waiting = m_type == ePOPUP_TYPE::Waiting;
    if (waiting) {
        // Leaves room for the dots, which are always the last line. Of three texts the third is
        // dropped; with no text the dots stand alone.
        m_texts.resize(std::min(m_texts.size(), kMaxLines - 1));
        m_texts.emplace_back(kDot);
    }
    if (m_texts.empty()) return;
    const bool list = m_texts.size() > kMaxLines;
    const Board& board = list ? kListBoard : kLinesBoards[m_texts.size() - 1];
    addImage(panel, board.picture, board.centre);
    if (list) return addList(panel, m_texts);

    // After the loop this is the last line, which for a waiting popup is the one with the dots. It
    // cannot be null, as an empty list has already returned.
    Label* line = nullptr;
    for (std::size_t index = 0; index < m_texts.size(); ++index) {
        line = addLabel(panel, m_texts[index], kLineText, {kLineX, kLineY[m_texts.size() - 1][index]});
        shrinkToWidth(line, kLineWidth);
    }
    if (!waiting) return;

    // The dots grow to the right, from where all three together stand centred.
    const float allDots =
        (kMaxDots - 1) * line->getContentSize().width + Label::measure(".", kGameFont, kLineText.size).width;
    // With its left edge fixed, the label keeps its place while the text grows.
    line->setAnchorPoint(kAnchorBottomLeft);
    // The spaces after the third dot are left out of the width. If a step were 10 wide and a bare
    // dot 3, all would be 23 wide and start at 110.5.
    line->setPositionX(kLineX - allDots / 2);
    m_waitingLabel = line;
}

// The length runs 4, 8, 12 and then 4 again: a full text is replaced by a single dot. It is
// scheduled only when the label exists.
void PopupUniversal::showWating() {
    const std::string& dots = m_waitingLabel->getString();
    m_waitingLabel->setString((dots.size() < kMaxDots * kDot.size() ? dots : "") + std::string(kDot));
}

void PopupUniversal::loopCheckTouched(float) { pollButtons({m_button1, m_button2}); }

// Any sender other than m_button1 gets the second callback. The callback receives this popup after
// it has closed, so the object must still exist then.
void PopupUniversal::onBtn(cUIButtonAction* sender) {
    // Closed first, so that a screen or popup which the answer opens keeps the state it sets.
    suicide();
    (sender == m_button1 ? m_onButton1 : m_onButton2)(this);
}

void PopupUniversal::suicide() {
    leaveScreen();
    restoreState();
}

// Taking the saved state out makes a second call harmless. Nothing is written either when the game
// scene has gone or been replaced since the popup opened, because the saved states belong to the
// former scene.
void PopupUniversal::restoreState() {
    const std::optional<GAME_POPUP_STATE> saved = std::exchange(m_savedState, std::nullopt);
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!saved || !scene || scene != m_gameLayer.get()) return;
    scene->setGamePopupState(*saved);
    // Written last, so that it holds whatever setGamePopupState does to the old state.
    scene->SetGameOldPopupState(m_savedOldState);
}
