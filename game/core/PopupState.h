// The popup state: the one number that says which screen owns the player's input.
#pragma once

#include <algorithm>
#include <initializer_list>

enum class GAME_POPUP_STATE : unsigned {
    None = 0,  // no game layer, as on the title scene
    Play = 1,  // nothing open
    ClothesShop = 2,
    License = 3,
    LicenseDetail = 4,
    Employees = 5,
    MaterialShop = 6,
    Options = 7,
    DecoShop = 9,
    BeautyProducts = 10,
    StyleGuide = 11,
    GiveGift = 12,
    CollectItem = 13,
    NewCharacter = 14,
    PlayAfterTraining = 15,  // accepted like Play by the game loop, the touches and most openers
    DecoShopCategory = 17,
    CatAlbum = 18,
    Task = 19,
    OrderCheck = 21,
    OrderArrival = 22,
    OrderSending = 23,
    OrderCatalogue = 24,
    OrderMessage = 25,
    PlayUnderNotice = 26,  // shows the HUD like Play
    CodyGameTitle = 27,
    CodyGamePlay = 28,
    CodyGameResult = 29,
    QuestTalk = 30,
    Sales = 40,
    CashShop = 41,
    AngelWings = 44,
    MapLoading = 46,
    Visiting = 47,
    ReturningHome = 48,
    AllClean = 49,
    VisitReward = 50,
    FriendAdd = 51,
    FriendBonus = 52,
    FriendRanking = 53,
    Profile = 54,
    FriendEdit = 55,
    DailyReward = 61,
    Screenshot = 63,
    SystemMessage = 64,
    Confirm = 65,  // an ordinary popup
    InstantSale = 67,
    Letters = 68,
    Clever = 72,
    Quest = 73,
    QuestReward = 74,
    OrderManage = 80,
    Review = 81,
    FriendList = 83,
    MapBoard = 83,  // shares its number with the friend list
    NpcHiring = 85,
    Invitation = 86,
    MysteryShop = 87,
    MysteryBoxList = 88,
    TrainingStart = 89,
    LevelUp = 90,
    Achievements = 91,
    FriendCode = 91,  // shares its number with the achievements
    RecycleGame = 92,
    MessengerMessage = 96,
    Coupon = 102,
    CouponResult = 103,
    Account = 104,
    SpecialFurniture = 105,
    FurnitureSet = 106,
    FurnitureNotice = 107,
    FurnitureBuyMaterial = 108,
    BuyMaterial = 109,
    UpgradeNotice = 110,
    MysteryBoxReward = 111,
    MysteryBoxContents = 112,
    Training = 113,
    GoldKey = 114,
    CatSearchReward = 115,
    CatBonding = 116,
    TaskPopup = 117,
    RecentVisitors = 119,
    BuyConfirm = 120,
    RoomInfo = 122,
    BabySticker = 122,  // shares its number with the room information
    IntruderGame = 123,
    Universal = 124,
    FirstBuyOffer = 126,
    CharacterCreation = 127,
    BabyNote = 128,  // also a grown child's letter
    BabyFarewell = 129,
    PlayBaby = 130,
    BabyAdoption = 131,
    GuestBook = 132,
    GuestBookEdit = 133,
    DailyCombo = 134,
    DailyComboMessage = 135,
    PetShop = 136,
    LifeShop = 137,
    WorkLevelUp = 138,
    ShopClass = 139,
    NewbornRoom = 141,
    Help = 142,
    MonthlyCard = 143,
    PetGame = 144,
    CollectionSet = 145,
    BabyGrowth = 146,
    BabyAlbum = 147,
    CashTerms = 148,
    GiftBox = 149,
    CatEvent = 149,  // shares its number with the gift box
    CatCatchSelect = 150,
    CatFight = 151,
    GiftBoxReward = 152,
    MiniGameLobby = 153,
    BoxStackGame = 154,
    RecycleGameStart = 155,  // held only while the recycling game is built; also its tag
    CatBreeding = 200,
};

/// A screen lies on the game layer under the number of its popup state.
constexpr int tagOf(GAME_POPUP_STATE state) { return static_cast<int>(state); }

constexpr bool isOneOf(GAME_POPUP_STATE state, std::initializer_list<GAME_POPUP_STATE> states) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

/// True in the two states of ordinary play.
constexpr bool isPlayState(GAME_POPUP_STATE state) {
    return state == GAME_POPUP_STATE::Play || state == GAME_POPUP_STATE::PlayAfterTraining;
}
