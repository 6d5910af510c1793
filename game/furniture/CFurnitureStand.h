// A sale stand: it earns its reward over a fixed time, and shows a bubble with the time left and the takings. It
// keeps its key, tile and time apart from its row. The furniture manager makes none at present.
#pragma once

#include <array>

#include "game/furniture/FurnitureFunc.h"

class CFurnitureStand : public FurnitureFunc {
public:
    // With its row; then the bubble is made.
    bool init(const FurnitureSetup& setup) override;
    // The bubble follows the stand.
    void moveByTile(TilePos tile, bool moveLinked, bool selected) override;

    // Hours, minutes and seconds.
    std::array<int, 3> getFormattedLeftTime() const;

    int getKeyForDB() const override { return m_key; }
    int getPosXForDB() const override { return m_tileX; }
    int getPosYForDB() const override { return m_tileY; }
    void setKeyForDB(int key) override { m_key = key; }
    void setPosXForDB(int x) override { m_tileX = x; }
    void setPosYForDB(int y) override { m_tileY = y; }
    // The seconds left; never below 0.
    std::int64_t getTimeForDB() const override { return std::max<std::int64_t>(m_timeLeft, 0); }
    void setTimeForDB(std::int64_t time) override { m_timeLeft = time; }

    std::int64_t m_rewardTime = 0;  // seconds
    int m_rewardValue = 0;

private:
    int m_key = kNoObject;
    int m_tileX = kNoObject;
    int m_tileY = kNoObject;
    std::int64_t m_timeLeft = 0;
};
