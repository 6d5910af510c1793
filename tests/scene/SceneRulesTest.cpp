// The parts of the game scene that need no running game. The rest is played in tests/journeys.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "engine/Renderer.h"
#include "game/core/GameIsoSprite.h"
#include "game/core/cZamPlistManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/map/GameObject.h"
#include "game/scene/CleaningData.h"
#include "game/scene/DepthOrder.h"
#include "game/scene/Gauge.h"
#include "game/scene/HashStr.h"
#include "game/scene/LoadingScreen.h"
#include "tests/support/BakedTables.h"

namespace {

TEST(HashStr, MatchesKnownValues) {
    EXPECT_EQ(hashStr(""), 5381u);
    EXPECT_EQ(hashStr("a"), 177604u);
    EXPECT_EQ(hashStr("abc"), 193415941u);
    EXPECT_EQ(hashStr("btn_menu"), 3538792785u);
    EXPECT_EQ(hashStr("xbtn_friend", 1), 1854196464u);
}

struct Thing : GameObject {
    Thing(MapObjectType type, TilePos tile) : type(type), tile(tile) {}
    void moveTo(TilePos to) {
        tile = to;
        GameIsoSprite::noteMapChange();
    }
    void stepTo(TilePos to) {  // as a person walks
        GameIsoSprite::noteStep(this, tile);
        tile = to;
    }
    int getIso_Y() const override { return tile.y; }
    Sprite* getIso_Sprite() const override { return nullptr; }
    MapObjectType getObjectType() const override { return type; }
    TilePos getTilePos() const override { return tile; }

    MapObjectType type;
    TilePos tile;
};

struct ShadedSprite : GameIsoSprite {
    using GameIsoSprite::GameIsoSprite;
};

// The map's own sprite, one of a class built on it, and a node that is no map sprite.
enum class Shape { MapSprite, ShadedSprite, PlainNode };

struct Placed {
    char name;
    std::optional<MapObjectType> type;  // none: a node that shows no map object
    TilePos tile;
    Shape shape = Shape::MapSprite;
};

std::string drawingOrder(const std::vector<Placed>& things, int passes = 1) {
    std::vector<Ref<Node>> sprites;
    for (const Placed& thing : things) {
        GameObject* object = thing.type ? make<Thing>(*thing.type, thing.tile) : nullptr;
        if (thing.shape == Shape::MapSprite) sprites.push_back(make<GameIsoSprite>(object));
        if (thing.shape == Shape::ShadedSprite) sprites.push_back(make<ShadedSprite>(object));
        if (thing.shape == Shape::PlainNode) sprites.push_back(make<Node>());
        sprites.back()->setName({thing.name});
    }
    while (passes-- > 0) sortByDepth(sprites);
    std::string order;
    for (const Ref<Node>& sprite : sprites) order += sprite->getName();
    return order;
}

TEST(DepthOrder, DrawsBackToFrontAndSettles) {
    using enum MapObjectType;
    const struct {
        std::vector<Placed> things;
        const char* order;
    } cases[] = {
        {{{'a', Character, {5, 31}}, {'b', Furniture, {5, 30}}, {'c', Furniture, {5, 32}}}, "bac"},
        {{{'a', Furniture, {4, 30}}, {'b', Furniture, {6, 30}}}, "ba"},
        {{{'a', Character, {5, 30}}, {'b', Furniture, {5, 30}}}, "ba"},
        {{{'a', Character, {5, 30}}, {'b', Window, {5, 30}}}, "ba"},
        {{{'a', Wall, {5, 30}}, {'b', Character, {5, 30}}}, "ba"},
        {{{'a', Wall, {5, 30}}, {'b', Wall, {5, 30}}, {'c', Character, {5, 31}}, {'d', Character, {5, 31}}}, "abcd"},
        {{{'a', Furniture, {5, 33}}, {'x', std::nullopt, {}}, {'b', Furniture, {5, 30}}}, "bxa"},
        {{{'a', Furniture, {5, 33}, Shape::ShadedSprite},
          {'x', std::nullopt, {}, Shape::PlainNode},
          {'b', Furniture, {5, 30}, Shape::ShadedSprite},
          {'c', Character, {5, 31}},
          {'y', std::nullopt, {}, Shape::PlainNode}},
         "bxcay"},
    };
    for (const auto& [things, order] : cases) {
        EXPECT_EQ(drawingOrder(things), order);
        EXPECT_EQ(drawingOrder(things, 2), order) << "a second frame must not flicker";
    }
}

std::string names(const std::vector<Ref<Node>>& sprites) {
    std::string order;
    for (const Ref<Node>& sprite : sprites) order += sprite->getName();
    return order;
}

// A layer of map sprites, kept in depth order as the game's object layer is.
struct MapLayer {
    Thing* add(char name, TilePos tile, MapObjectType type) {
        Thing* thing = make<Thing>(type, tile);
        layer->addChild(make<GameIsoSprite>(thing));
        layer->getChildren().back()->setName({name});
        return thing;
    }
    // The children as whole sorts of the same list order them.
    std::vector<Ref<Node>> sortedAfresh(int passes = 1) const {
        std::vector<Ref<Node>> sprites = layer->getChildren();
        while (passes-- > 0) sortByDepth(sprites);
        return sprites;
    }
    std::string names() const { return ::names(layer->getChildren()); }

    Ref<Node> layer = makeRef<Node>();
    DepthOrder order;
};

// Frame after frame the order follows the map: a move, a newcomer, a sprite put elsewhere in the list.
TEST(DepthOrder, FollowsEveryChangeFromFrameToFrame) {
    MapLayer map;
    std::vector<Thing*> things;
    const auto add = [&](char name, TilePos tile) { things.push_back(map.add(name, tile, MapObjectType::Furniture)); };
    add('a', {5, 30});
    add('b', {5, 31});
    add('c', {5, 32});
    map.order.keep(*map.layer);
    ASSERT_EQ(map.names(), "abc");

    things[0]->moveTo({5, 33});
    map.order.keep(*map.layer);
    EXPECT_EQ(map.names(), "bca") << "a move";
    map.order.keep(*map.layer);
    EXPECT_EQ(map.names(), "bca");

    add('d', {5, 29});
    map.order.keep(*map.layer);
    EXPECT_EQ(map.names(), "dbca") << "a newcomer";
    map.order.keep(*map.layer);

    map.layer->reorderChildren([](std::vector<Ref<Node>>& sprites) {
        std::swap(sprites[0], sprites[3]);
        return true;
    });
    map.order.keep(*map.layer);
    EXPECT_EQ(map.names(), "dbca") << "a sprite out of its place";

    map.order.keep(*map.layer);
    things[1]->tile = {5, 40};  // unnoted, as nothing in the game moves an object
    map.order.keep(*map.layer);
    EXPECT_EQ(map.names(), "dbca") << "a settled order is not sorted again until something changes";

    MapLayer other;
    other.add('e', {5, 31}, MapObjectType::Furniture);
    other.add('f', {5, 30}, MapObjectType::Furniture);
    map.order.keep(*other.layer);
    EXPECT_EQ(other.names(), "fe") << "another layer";
}

// People walk among the furniture: their steps alone are followed from what the last sort knew, and whatever else
// changed in the same frame is followed too.
TEST(DepthOrder, FollowsPeopleStepByStepAndWhatElseChanged) {
    MapLayer map;
    std::vector<Thing*> things;
    const auto add = [&](char name, TilePos tile, MapObjectType type) { things.push_back(map.add(name, tile, type)); };
    using enum MapObjectType;
    add('a', {5, 30}, Furniture);
    add('p', {5, 31}, Character);
    add('b', {5, 32}, Furniture);
    add('q', {5, 33}, Character);
    map.layer->addChildBelow(make<Node>(), map.layer->getChildren()[2]);
    map.layer->getChildren()[2]->setName({'x'});
    map.order.keep(*map.layer);
    ASSERT_EQ(map.names(), "apxbq");

    // The order after each change is the one that a whole sort of the same list gives.
    const auto expectOrder = [&](const char* expected) {
        const std::vector<Ref<Node>> sortedAfresh = map.sortedAfresh(2);
        map.order.keep(*map.layer);
        map.order.keep(*map.layer);
        EXPECT_EQ(map.names(), expected);
        EXPECT_EQ(map.names(), names(sortedAfresh));
    };
    using Goes = std::vector<std::pair<int, TilePos>>;  // which thing, and where to
    const struct {
        Goes steps, moves;
        const char* order;
    } changes[] = {
        {{{1, {5, 32}}}, {}, "abxpq"},
        {{{1, {5, 34}}}, {}, "abxqp"},
        {{{3, {5, 30}}}, {}, "aqxbp"},
        {{{3, {5, 32}}}, {}, "abxqp"},
        {{{3, {5, 35}}}, {{0, {5, 36}}}, "bpxqa"},
    };
    for (const auto& [steps, moves, expected] : changes) {
        for (const auto& [thing, to] : steps) things[thing]->stepTo(to);
        for (const auto& [thing, to] : moves) things[thing]->moveTo(to);
        expectOrder(expected);
    }
    things[1]->stepTo({5, 29});
    add('c', {5, 28}, Furniture);
    expectOrder("cpxbqa");
}

// A crowd walks among furniture and walls, a few or many stepping each frame, some twice or back where they were, now
// and then while a piece is moved, a sprite comes or goes, or one is put elsewhere in the list: frame after frame the
// order is the one that a whole sort of the same list gives. On a few tiles everyone stands among everyone; across a
// wide floor those who step are far apart, with pieces that stay where they are between them.
TEST(DepthOrder, FollowsACrowdFrameByFrameAsAWholeSortWould) {
    using enum MapObjectType;
    const struct {
        const char* floor;
        int columns, rows, people, pieces;
    } kFloors[] = {{"a few tiles", 4, 5, 30, 30}, {"a wide floor", 12, 40, 40, 200}};
    for (const auto& [floor, columns, rows, peopleCount, pieceCount] : kFloors) {
        std::mt19937 chance(11);
        const auto anyTile = [&] {
            return TilePos{static_cast<int>(chance() % columns), static_cast<int>(chance() % rows)};
        };
        MapLayer map;
        std::vector<Thing*> people, pieces;
        for (int index = 0; index < peopleCount + pieceCount; ++index) {
            const MapObjectType type = index < peopleCount ? Character : std::array{Furniture, Window, Wall}[index % 3];
            Thing* thing = map.add(static_cast<char>(' ' + index % 90), anyTile(), type);
            (type == Character ? people : pieces).push_back(thing);
        }
        Node& layer = *map.layer;
        for (int frame = 0; frame < 400; ++frame) {
            const int steps =
                frame % 50 == 0 ? 300 : static_cast<int>(chance() % 6);  // past what the map keeps, now and then
            for (int step = 0; step < steps; ++step) people[chance() % people.size()]->stepTo(anyTile());
            if (frame % 37 == 0) pieces[chance() % pieces.size()]->moveTo(anyTile());
            if (frame % 41 == 0) layer.addChild(make<Node>());  // no map sprite, but a place in the list
            if (frame % 43 == 0) layer.removeChild(layer.getChildren()[chance() % layer.getChildren().size()]);
            if (frame % 47 == 0) layer.reorderChild(layer.getChildren()[chance() % layer.getChildren().size()], 0);
            if (frame % 7 == 0) {
                Node& piece = *layer.getChildren()[chance() % layer.getChildren().size()];
                piece.setVisible(!piece.isVisible());
            }
            const std::vector<Ref<Node>> sortedAfresh = map.sortedAfresh();
            map.order.keep(layer);
            ASSERT_TRUE(std::ranges::equal(layer.getChildren(), sortedAfresh, {}, &Ref<Node>::get, &Ref<Node>::get))
                << floor << ", frame " << frame;
            // The layer tells drawing where the order changed: it lists the sprites that show in the same order.
            renderer().rehearse([&] { layer.visit(); });
            std::vector<const Node*> listed, shown;
            layer.forEachVisibleChild([&](const Node& sprite, std::size_t) { listed.push_back(&sprite); });
            for (const Ref<Node>& sprite : layer.getChildren()) {
                if (sprite->isVisible()) shown.push_back(sprite.get());
            }
            ASSERT_EQ(listed, shown) << floor << ", frame " << frame;
        }
    }
}

// Sprites on the same row and tile keep the order they had; crowds on a few tiles, nearly in order as after a few
// steps or all out of it, end as a stable sort by tile puts them.
TEST(DepthOrder, KeepsTheListOrderOfSpritesOnOneTile) {
    using enum MapObjectType;
    EXPECT_EQ(drawingOrder({{'a', Furniture, {5, 31}},
                            {'b', Furniture, {5, 30}},
                            {'c', Furniture, {5, 31}},
                            {'d', Furniture, {5, 30}},
                            {'e', Furniture, {4, 30}}}),
              "bdeac");

    std::mt19937 chance(7);
    for (int crowd = 0; crowd < 60; ++crowd) {
        std::vector<Placed> things;
        for (int index = 0; index < 120; ++index) {
            const int row = crowd % 2 ? index / 10 : static_cast<int>(chance() % 12);
            things.push_back({static_cast<char>(' ' + index % 90), Furniture, {static_cast<int>(chance() % 3), row}});
        }
        if (crowd % 2) {
            for (int step = 0; step < 4; ++step) things[chance() % things.size()].tile.y += 1;
        }
        std::vector<Placed> sorted = things;
        std::ranges::stable_sort(sorted, [](const Placed& first, const Placed& second) {
            return first.tile.y != second.tile.y ? first.tile.y < second.tile.y : second.tile.x < first.tile.x;
        });
        std::string order;
        for (const Placed& thing : sorted) order += thing.name;
        EXPECT_EQ(drawingOrder(things), order) << "crowd " << crowd;
    }
}

TEST(Gauge, ShowsTheShareOfItsPicture) {
    Sprite* gauge = Sprite::fromFile("Intro/phone/loading_gauge-hd.png");
    ASSERT_TRUE(gauge);
    const float full = gauge->getContentSize().width;
    const struct {
        int value, total;
        float share;
    } steps[] = {{25, 100, 0.25f}, {-1, 100, 0.25f}, {5, -1, 0.25f}, {150, 100, 1}, {0, 100, 0}, {0, 0, 1}};
    for (const auto& [value, total, share] : steps) {
        fillGauge(gauge, value, total);
        EXPECT_FLOAT_EQ(gauge->getContentSize().width, full * share) << value << " of " << total;
    }
}

TEST(LoadingTips, EveryPictureHasOneAndAMissingKindGivesNone) {
    sandbox::loadTables();
    const std::vector<TipDescData> tips = LoadTipDesc();
    for (int kind = 0; kind < 4; ++kind) {
        const TipDescData tip = pickDescription(tips, kind);
        EXPECT_EQ(tip.kind, kind);
        EXPECT_NE(tip.text, "");
    }
    EXPECT_EQ(pickDescription(tips, 9).text, "");
    EXPECT_EQ(pickDescription({}, 0).text, "");
}

TEST(CleaningValues, ComeInPairsFromTheFirstRowWithTheKey) {
    auto& values = ZamGameData::sharedData()->m_cleaningValues;
    values.fill(7);
    cZamPlistManager::GetInstance()->setTable(Table::GameData, {{{"trash_myshop", "30,20"}}});
    CleaningData::initBonusValue();
    EXPECT_EQ(cleaningValue(CleaningValue::OwnTrashInterval), 7) << "nothing is read without the first key";

    cZamPlistManager::GetInstance()->setTable(
        Table::GameData,
        {{{"trash_myshop", "30,20"}}, {{"CleanBonus_chance", ",50"}, {"trash_myshop", "1,1"}, {"trash_friend", "9"}}});
    CleaningData::initBonusValue();
    EXPECT_EQ(values, (std::array{0, 50, 7, 7, 7, 7, 7, 7, 30, 20, 9, 0}));
}

}  // namespace
