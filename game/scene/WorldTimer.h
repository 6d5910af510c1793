// A clock of the living world: it counts play time towards the next event of its kind.
#pragma once

struct WorldTimer {
    float elapsed = 0;
    float period = 0;

    bool isDue() const { return elapsed >= period; }
    /// Counts `dt` and tells whether the period is over.
    bool advance(float dt) {
        elapsed += dt;
        return isDue();
    }
    void restart(float newPeriod) { *this = {0, newPeriod}; }
};
