/*
 * Builds small pictures that several shop screens use and answers their common questions about
 * gems, the cash shop and the main menu. Nothing is remembered between calls: managers, player
 * data and the running scene are looked up when a function needs them. Where a parent, a clerk's
 * record or the scene is missing, the functions concerned return null or do nothing.
 */
#include "game/screens/shop/ShopWidgets.h"

#include "game/character/CzamCharacter.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/items/MtrlManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/staff/NpcManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"

std::string materialIcon(const CatMtrlData& material) { return "CH_UI_Resources/Image_Mtrl_Icon/" + material.image; }

std::string materialShopIcon(const CatMtrlData& material) {
    return format("UI_Resources/Icon_Lmtrl/%s", material.image);
}

std::string furnitureIconFile(int number) { return format("FurnitureIcon%d.png", number); }

// Scale and animation are set in the callback, because the frames are cut from the texture of the
// picture it receives. The callback holds a pointer to the manager's furniture record, not a copy,
// so that record has to outlive the loading.
DownloadedIcon* addLiveFurnitureIcon(Node* parent, const std::string& file, int furnitureId, Point position,
                                     float scale) {
    if (!parent) return nullptr;
    const FurnitureData* piece = FurnituresManager::getInstance()->getItemByID(furnitureId);
    auto* icon = make<DownloadedIcon>("/Icon_Resources/Icon_Furniture", file, position, [=](Sprite& picture) {
        constexpr float kMillisPerSecond = 1000;
        picture.setScale(scale);
        // An unknown piece, or one without frames, stays a still picture; its scale is already
        // set. For a moving one FrameTime is in milliseconds, so 250 becomes 0.25 seconds.
        if (!piece || piece->frame <= 0) return;
        const auto frames = SpriteFrame::grid(picture.getTexture(), piece->frame);
        picture.setDisplayFrame(frames.front());
        picture.runAction(act::forever(act::animate(frames, static_cast<float>(piece->FrameTime) / kMillisPerSecond)));
    });
    parent->addChild(icon, zorder::kIcon);
    return icon;
}

Texture* clerkPortrait(const std::string& file) {
    constexpr const char* kFolder = "UI_Resources/Image_Quest/";
    // An empty name skips the first lookup, and a name that yields no texture ends at the same
    // general portrait.
    Texture* own = file.empty() ? nullptr : ZamUtility::initTexture(file, kFolder);
    return own ? own : ZamUtility::initTexture("ep_character2_01.png", kFolder);
}

Node* addClerkFigure(Node* parent, int npcId, Point position) {
    constexpr float kScale = 1.3f;
    const NpcData* clerk = NpcManager::getInstance()->getItemByNpcID(npcId);
    // Tested before the figure is made, so that none is created without a parent to hold it.
    if (!parent || !clerk) return nullptr;
    CzamCharacter* figure = CzamCharacter::figure(clerk->sex, clerk->cloth);
    figure->setPosition(position);
    figure->setScale(kScale);
    parent->addChild(figure);
    return figure;
}

bool canAffordGems(int price) { return ZamGameData::sharedData()->getM_cash() >= price; }

void openCashShop(tCashShop tab) {
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->onStartAddCashGold(tab);
}

UIMain* shopMainMenu() { return gameHud() ? gameHud()->getMainMenu() : nullptr; }
