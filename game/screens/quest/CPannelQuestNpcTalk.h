// The conversation before a story quest: six lines, spoken in turn from either side and shown letter by letter.
// The quest's window opens after the last.
#pragma once

#include <string>

#include "game/data/quest/QuestData.h"
#include "game/ui/UIBase.h"

class CPannelQuestNpcTalk : public UIBase {
public:
    enum class CharacterClass { Wide = 0, Narrow = 1, NewLine = 2, Space = 3, End = 4 };

    explicit CPannelQuestNpcTalk(int slot);

    // Sets up the current page.
    bool load(const std::string& path = {}) override;
    void createControl(UIResource* resource) override;
    void createControlsNoXml();
    void setTitleText();
    void resetQuestNpcTalk();

    void loopSetMent();
    // Shows the next character.
    void aniStringMent(int fontSize);
    // The width of the row that starts at the next character.
    int countingString() const;
    // The width of the row of `line` that starts at byte `from`, up to its new line or end.
    static int rowWidth(const std::string& line, std::size_t from);
    static CharacterClass CheckEtcString(const std::string& character);
    void delayTime();

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void BackToGamePlay() override;

private:
    struct Reveal {
        std::size_t byte = 0;
        int row = 0;
        int wideInRow = 0;
        int narrowInRow = 0;
        int rowWidth = 0;
        bool showAll = false;
    };

    bool speakerIsOnLeft() const { return m_page % 2 == 0; }
    const QuestTalkPage& page() const { return m_quest.talk.at(m_page); }
    std::string characterAt(std::size_t byte) const { return characterAt(page().line, byte); }
    static std::string characterAt(const std::string& line, std::size_t byte);
    bool lineIsComplete() const { return m_reveal.byte >= page().line.size(); }
    void addSpeaker();
    void blinkArrow();

    int m_slot;
    QuestData m_quest;
    int m_page = 0;
    Reveal m_reveal;
    int m_blinkTicks = 0;
    bool m_ready = false;  // a tap turns the page

    cZamSprite* m_titleArea = nullptr;
    cZamSprite* m_textArea = nullptr;
    cZamSprite* m_nameTab = nullptr;
    cZamSprite* m_arrow = nullptr;
};
