#include "game/core/Layers.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/furniture/deco/GameSceneDeco.h"
#include "game/scene/GameScene.h"
#include "tests/support/MapFixture.h"
#include "tests/support/ScriptedServer.h"

namespace {

using namespace sandbox;
using testing::UnorderedElementsAreArray;

// The furniture shop's list open in decoration mode, where the item list replaces the holdings.
class ItemList : public testing::Test {
protected:
    ItemList() {
        loadTables();
        engine::Scene* scene = showScene();
        scene->addChild(makeRef<Layer>(), 0, tag::kMapLayer);
        scene->addChild(game, 0, tag::kGameLayer);
        game->initVariable();
        CFurnitureMng::sharedMng()->furnitureInit();
        game->initDeco();
        game->getM_gameDeco()->setPopupCategoryLocation(DecoLocation::ShopList);
    }

    static std::vector<int> heldIds() {
        std::vector<int> ids;
        for (const InvenFurnitureInfo* entry : FurnitureInven::getInstance()->getList()) ids.push_back(entry->id);
        return ids;
    }

    Ref<GameScene> game = makeRef<GameScene>();
};

// An oven in storage, as the server lists a functional piece.
constexpr const char* kOvenRow =
    R"(["7","10007","1","0","0","0","0","0","0","0","0","0","0","0","0","0","0","","",""])";

// What the player held before is gone once the server lists the holdings again, also when it lists no decoration:
// a decoration sold as the last one would otherwise stay in storage. Without any list of decorations the holdings end
// empty, and the pieces of the same reply go with them.
TEST_F(ItemList, ReplacesTheHoldingsWithWhatTheServerLists) {
    const struct {
        std::string data;
        std::vector<int> held;
    } cases[] = {
        {R"({"item":[[5008,2,0]],"fitem":[)" + std::string(kOvenRow) + "]}", {5008, kOven}},
        {R"({"item":[],"fitem":[)" + std::string(kOvenRow) + "]}", {kOven}},
        {R"({"fitem":[)" + std::string(kOvenRow) + "]}", {}},
        {R"({"item":[[5008,2,0],[7003,1,0]]})", {5008}},
    };
    for (const auto& [data, held] : cases) {
        SCOPED_TRACE(data);
        FurnitureInven::getInstance()->clear();
        FurnitureInven::getInstance()->set(false, 0, kPlant, 0, 1);
        receive(R"({"retCode":0,"rdata":"myitem","data":)" + data + "}");
        EXPECT_THAT(heldIds(), UnorderedElementsAreArray(held));
    }
}

}  // namespace
