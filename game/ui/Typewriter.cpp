#include "game/ui/Typewriter.h"

#include "game/core/Text.h"
#include "game/ui/Widgets.h"

namespace {

constexpr float kCharacterSeconds = 0.08f;
constexpr float kFadeSeconds = 0.7f;
constexpr float kPauseSeconds = 0.8f;

constexpr TextStyle kCharacterText{11, {71, 66, 94}, kAnchorCenter, {50, 16}, Align::Left};
constexpr Point kStart{70, 90};
constexpr float kWideStep = 11;
constexpr float kNarrowStep = 6;
constexpr float kLineStep = 13;

}  // namespace

Typewriter::Typewriter(std::string talk) : m_talk(std::move(talk)), m_pen(kStart) {
    schedule(&Typewriter::tick, kCharacterSeconds);
}

void Typewriter::tick() {
    do {
        writeCharacter();
    } while (m_fastForward && !isComplete());
    if (!isComplete()) return;
    unschedule(&Typewriter::tick);
    schedule(&Typewriter::endPause, kPauseSeconds);
}

// A character is as long as UTF-8 says, and every one-byte character is narrow: taking three bytes for a Latin
// letter or a colon would swallow the two characters after it.
void Typewriter::writeCharacter() {
    const std::string character = m_talk.substr(m_position, utf8CharLength(m_talk, m_position));
    m_position += character.size();
    if (character == "\n") {
        logLine("%s", m_talk.substr(m_position, 3));
        m_pen = {kStart.x, m_pen.y - kLineStep};
        return;
    }
    if (!character.empty() && character != " ") {
        Label* label = addLabel(this, character, kCharacterText, m_pen);
        label->setOpacity(0);
        label->runAction(act::fadeIn(kFadeSeconds));
    }
    m_pen.x += character.size() == 1 ? kNarrowStep : kWideStep;
}

void Typewriter::endPause() {
    unschedule(&Typewriter::endPause);
    m_mayClose = true;
}
