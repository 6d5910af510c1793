// One row of the server's table of functional furniture, kept as the reply's texts.
#pragma once

#include "game/core/Saturating.h"
#include "game/core/Text.h"
#include "game/core/TilePos.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

enum class FurnitureField {
    Key = 0,
    ObjectNum = 1,
    Level = 2,
    Map = 3,  // 0 while the piece is in storage
    TileX = 4,
    TileY = 5,
    ClerkKey = 8,
    WorkTime = 9,
    WorkValue1 = 10,
    WorkValue2 = 11,
    Licence = 12,
    CarerUserId = 13,
    CarerPhoto = 17,
    CarerMemberNo = 18,
    CompleteTime = 19,  // "0" once a baby box is installed
    Count = 20
};

class FurnitureDbRow {
public:
    static constexpr int kSize = static_cast<int>(FurnitureField::Count);
    static constexpr int kUnsavedKey = -1;
    static constexpr int kInStorage = 0;

    // The row of a piece that the server has not seen yet.
    FurnitureDbRow() { m_values.fill(std::to_string(kUnsavedKey)); }

    const std::string& text(FurnitureField field) const { return m_values.at(static_cast<std::size_t>(field)); }
    std::int64_t number64(FurnitureField field) const { return boundedLong(leadingLongLong(text(field))); }
    int number(FurnitureField field) const { return boundedInt(leadingLongLong(text(field))); }
    void set(FurnitureField field, std::string text) { m_values.at(static_cast<std::size_t>(field)) = std::move(text); }
    void set(FurnitureField field, int number) { set(field, std::to_string(number)); }

    int key() const { return number(FurnitureField::Key); }
    int objectNum() const { return number(FurnitureField::ObjectNum); }
    int level() const { return number(FurnitureField::Level); }
    int map() const { return number(FurnitureField::Map); }
    TilePos tile() const { return {number(FurnitureField::TileX), number(FurnitureField::TileY)}; }
    bool isInstalled() const { return text(FurnitureField::CompleteTime) == "0"; }

    void setTile(TilePos tile) {
        set(FurnitureField::TileX, tile.x);
        set(FurnitureField::TileY, tile.y);
    }

private:
    std::array<std::string, kSize> m_values;
};
