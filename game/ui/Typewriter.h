// Writes a talk out character by character, and then allows a short pause for reading.
#pragma once

#include "game/core/Engine.h"

#include <string>

class Typewriter : public Node {
public:
    explicit Typewriter(std::string talk);

    /// The rest of the talk comes at the next tick.
    void fastForward() { m_fastForward = true; }
    bool isComplete() const { return m_position >= m_talk.size(); }
    /// True once the pause after the last character is over.
    bool mayClose() const { return m_mayClose; }

private:
    void tick();
    void writeCharacter();
    void endPause();

    std::string m_talk;
    std::size_t m_position = 0;
    Point m_pen;
    bool m_fastForward = false;
    bool m_mayClose = false;
};
