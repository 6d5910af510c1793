/*
 * Keeps one row of looks for each kind of reward and turns a reward into the sprite that shows it.
 * EffectLooks::of finds the row; dropPictureOf and flightPictureOf choose the picture from it or,
 * where it depends on the reward, from the reward itself. makeEffectSprite then builds the sprite
 * that drops and flights put on their layers.
 */
#include "game/character/effect/EffectLooks.h"

#include <algorithm>

#include "game/core/ZamUtility.h"
#include "game/data/items/MtrlManager.h"

namespace {
using enum EffectKind;

constexpr const char* kGoldPicture = "UI_Resources/Image_Drop/main_gold_normal-hd.png";

// Just short of the 0.51 s that the hop and bounce take, so these drops are collected as soon as
// they have landed.
constexpr float kUntilLanded = 0.5f;
constexpr float kWaitsAWhile = 5;
// Near a million a float moves in steps of 0.0625, so taking off a tick of 0.03 rounds back to the
// same value and the life never runs down. A tick above 0.03125 would end that.
constexpr float kUntilTapped = 1'000'000;

constexpr Point kGoldCounter{211, 345};
constexpr Point kMenuButton{572, 34.5f};

// Both points are offsets from the start of the flight: from (200, 100) this curve bends by (260,
// 60) and then (260, 180).
constexpr FlightCurve kSwingRight{{60, -40}, {60, 80}};
constexpr FlightCurve kDipLeft{{40, -80}, {-80, -80}};
constexpr FlightCurve kDipRight{{-40, -80}, {80, -80}};
constexpr FlightCurve kBackSwing{{-40, 20}, {-60, -40}};
constexpr FlightCurve kSwingLeft{{-60, -40}, {40, -80}};
constexpr FlightCurve kKeySwing{{60, -60}, {60, 20}};

// Values follow the field order of EffectLooks. A row with a null picture needs its own branch in
// dropPictureOf, which would otherwise build a string from null.
constexpr EffectLooks kLooks[] = {
    {Gold, kGoldPicture, kUntilLanded, Sound::GoldAppear, 1.5f, Sound::GoldDrop, kGoldCounter, kSwingRight, kSwingLeft},
    {Exp,
     "UI_Resources/Image_Drop/main_exp_normal-hd.png",
     kUntilLanded,
     Sound::ExpAppear,
     1.5f,
     Sound::ExpDrop,
     {22, 336},
     kDipLeft,
     kDipRight},
    {FurnitureMaterial, nullptr, kWaitsAWhile, Sound::ItemFly, 1.5f, Sound::ItemDrop, kMenuButton, kBackSwing,
     kBackSwing},
    {CatMaterial, nullptr, kWaitsAWhile, Sound::ItemFly, 1.5f, Sound::ItemDrop, kMenuButton, kBackSwing, kBackSwing},
    {Viral,
     "UI_social/Images/popul_L-hd.png",
     kWaitsAWhile,
     Sound::None,
     1,
     Sound::None,
     {188, 50},
     kDipRight,
     kDipRight},
    {GoldPocket, kGoldPicture, kUntilLanded, Sound::None, 1.2f, Sound::GoldDrop, kGoldCounter, kSwingRight, kSwingLeft},
    {BeautyMaterial,
     "UI_Resources/material_m.png",
     kWaitsAWhile,
     Sound::ItemFly,
     1.3f,
     Sound::ItemDrop,
     {12, 287},
     kSwingRight,
     kSwingLeft},
    {Popularity,
     "UI_Resources/Image_Drop/main_interior_normal-hd.png",
     0.2f,
     Sound::PopularityAppear,
     1.5f,
     Sound::HeartDrop,
     {115, 333},
     kSwingRight,
     kSwingLeft},
    {Cash,
     "UI_Resources/Image_Drop/main_cash_normal-hd.png",
     kUntilLanded,
     Sound::GoldAppear,
     1.5f,
     Sound::GoldDrop,
     {315, 345},
     kSwingRight,
     kSwingLeft},
    {GoldKey,
     "UI_Resources/Image_Drop/drop_key-hd.png",
     kUntilTapped,
     Sound::None,
     1,
     Sound::None,
     {595, 104.5f},
     kKeySwing,
     kSwingLeft},
    {Heart,
     "UI_Resources/Image_Drop/main_heart_normal-hd.png",
     kUntilLanded,
     Sound::HeartAppear,
     1.5f,
     Sound::HeartDrop,
     {415, 345},
     kDipLeft,
     kDipRight},
    {FirstQuiz, nullptr, kUntilTapped, Sound::None, 1, Sound::None, kGoldCounter, kSwingRight, kSwingLeft},
    {WorkExp,
     "UI_Resources/Image_Drop/main_work_normal-hd.png",
     kUntilLanded,
     Sound::ExpAppear,
     1.5f,
     Sound::ExpDrop,
     {575, 346},
     kDipLeft,
     kDipRight},
    {EventStar, nullptr, kWaitsAWhile, Sound::ItemFly, 1, Sound::ItemDrop, kMenuButton, kBackSwing, kBackSwing},
};

std::string materialPicture(const CatMtrlData* material) {
    // The check covers an id for which the manager has no material.
    return material ? "CH_UI_Resources/Image_Mtrl_Icon/" + material->image : "";
}
}  // namespace

const EffectLooks& EffectLooks::of(EffectKind kind) {
    // All five quiz kinds share the row of FirstQuiz. The result of the search is dereferenced at
    // once, so each other kind must have a row in the table.
    return *std::ranges::find(kLooks, isQuiz(kind) ? FirstQuiz : kind, &EffectLooks::kind);
}

std::string dropPictureOf(const EffectReward& reward) {
    if (isQuiz(reward.kind)) {
        // Quiz pictures count from 1: kind 18 gives 18 - 16 + 1 = 3, written as 03 in the name.
        const int number = static_cast<int>(reward.kind) - static_cast<int>(FirstQuiz) + 1;
        return format("UI_Resources/Image_Friend/interior_quiz_icon%02d_1-hd.png", number);
    }
    switch (reward.kind) {
        // The amount of a furniture or cat material is its id, which finds the picture.
        case FurnitureMaterial: return materialPicture(MtrlManager::getInstance()->getItemByID(reward.amount));
        case CatMaterial: return materialPicture(CatMtrlManager::getInstance()->getItemByID(reward.amount));
        case EventStar:
            return reward.grade == StarGrade::Gold ? "UI_Resources/Image_Cat/FM2_goldstar.png"
                                                   : "UI_Resources/Image_Cat/FM2_silverstar.png";
        default: return EffectLooks::of(reward.kind).picture;
    }
}

std::string flightPictureOf(const EffectReward& reward) {
    // A pocket lies on the map with the plain gold picture and turns into a pocket only when it
    // flies; beauty material also changes its picture for the flight.
    if (reward.kind == GoldPocket) return "Image_UI/phone/drop_gold_pocket.png";
    if (reward.kind == BeautyMaterial) return "UI_Resources/material_L.png";
    return dropPictureOf(reward);
}

Sprite* makeEffectSprite(const std::string& picture) {
    auto* sprite = make<Sprite>();
    if (!picture.empty()) ZamUtility::initSpriteWithFile(sprite, picture);
    return sprite;
}
