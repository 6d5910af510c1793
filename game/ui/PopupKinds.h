// The numbered kinds of the shared popups.
#pragma once

/// What PopupManager::pushPopupOneButton opens: a PopupOneButton, or one of six panels.
enum class SystemPopup : int {
    // Lies below the real kinds, which start at 0, so a zeroed value means WingsBought and not
    // None.
    None = -1,
    WingsBought = 0,
    FreeWingsLimit = 1,
    GemItemUnsellable = 2,
    GoldBought = 3,
    ActionPointsCharged = 4,
    AlreadyMaking = 5,
    NotEnoughActionPoints = 6,
    HangerFull = 7,
    NoSewingClerk = 8,
    LevelUpToPlaceMore = 9,
    FurnitureLevelTooHigh = 10,
    BasicFurnitureNeeded = 11,
    // For levels 2 to 5 the number is the level plus 10: level 4 gives 14.
    NeedsLevel2 = 12,
    NeedsLevel3 = 13,
    NeedsLevel4 = 14,
    NeedsLevel5 = 15,
    FurnitureDownloading = 16,
    DownloadFailed = 17,
    NetworkError = 18,
    DatabaseTypeError = 19,
    InitError = 20,
    AccountError = 21,
    ExtendAtNextFifthLevel = 22,
    DuplicateLogin = 23,
    DatabaseSeqError = 24,
    DailyBonus = 25,  // panel
    LevelUp = 26,     // panel
    // The four limits run in the same order as in ConfirmPopup, but there they start at 20. The
    // same number means different things in the two enums: 27 is HangerLimit here and LearnLicense
    // there.
    HangerLimit = 27,
    DressRoomLimit = 28,
    MannequinLimit = 29,
    MachineLimit = 30,
    ClerkBusy = 31,
    GemsCharged = 32,
    GemChargeFailed = 33,
    // Numbers are written out because the sequence has gaps, here from 33 to 41; a kind added
    // without a number would take the one after its neighbour, perhaps one already in use.
    ExtendFirst = 41,
    ExtendNeedsCity = 42,
    AwaySales = 43,
    CodyGameLevelUp = 44,
    ExtendNeedsLevel = 45,
    OrderSent = 46,
    NotEnoughGems = 49,
    ServerDisconnected = 52,
    LoginExpired = 53,
    BusyMakingClothes = 54,
    AccountClosed = 55,
    GameInfoUnreadable = 56,
    MaterialBought = 57,
    Blank = 58,
    InstantSaleDone = 59,
    MaterialsChanged = 60,
    EventAlert = 61,
    EventEnded = 62,
    EventNotice = 75,  // panel
    InvitationReward = 76,
    FunctionalFurnitureLimit = 77,
    GoToFurnitureShop = 78,
    FurnitureIcon = 80,
    NotEnoughBeautyMaterial = 82,
    Coupon = 84,        // panel
    CouponResult = 85,  // panel
    Account = 86,       // panel
};

/// The kinds of PopupTwoButton.
enum class ConfirmPopup : int {
    ChargeGems = 0,
    ChargeGold = 1,
    ChargeActionPoints = 2,
    // In the material, furniture and wide pairs gems come before gold.
    BuyMaterialForGems = 3,
    BuyMaterialForGold = 4,
    BuyFurnitureForGems = 5,
    BuyFurnitureForGold = 6,
    BuyWideForGems = 7,
    BuyWideForGold = 8,
    SellForGold = 9,
    // This pair runs the other way, gold first, so a currency cannot be worked out from odd or
    // even numbers.
    BuyWithPointsForGold = 10,
    BuyWithPointsForGems = 11,
    BuyAll = 12,
    CashShopQuestion = 14,
    CashShopSecondQuestion = 15,
    ActionPointsForGems = 16,
    WingsForGems = 17,
    UseFreeItem = 18,
    ChargeGoldOrGems = 19,
    // Matches HangerLimit in SystemPopup by name but not by number, 20 against 27; convert by
    // name, not by cast.
    HangerLimit = 20,
    DressRoomLimit = 21,
    MannequinLimit = 22,
    MachineLimit = 23,
    ExtendLimit = 24,
    FireClerk = 25,
    SellForGems = 26,
    LearnLicense = 27,
    EventNotice = 28,
    QuitGame = 29,
    // The number is 29 plus the licence's: the third is 32.
    License1 = 30,
    License2 = 31,
    License3 = 32,
    ScreenshotSaved = 34,
    FinishQuestForGems = 35,
};

/// The kinds of PopupXmlOneButton.
enum class tPopXmlOneBtn : int {
    // Being 0, this is what a value-initialised kind means.
    HouseReward = 0,
    Message = 1,  // also the gift box
    TutorialTalk = 2,
    TutorialMovie = 3,
    BeautyStockLimit = 8,
    BeautyBought = 9,
    InvitationReward = 22,
    AddPhoto = 23,
    PhotoReward = 24,
    FriendAddError = 29,
    MysteryBoxError = 32,
    VisitReward = 38,
    HighestClass = 39,
};

/// The kinds of PopupXmlTwoButton.
enum class tPopXmlTwoBtn : int {
    // Starts at 1, so a value-initialised kind matches none of these names.
    MoreGold = 1,
    GiveGift = 2,
    MoreGems = 3,
    BuyGold = 4,
    Buy = 5,
    RegisterTraining = 6,
    BuyClerk = 7,
    HireClerk = 8,
    FireClerk = 9,
    DailyReward = 10,
    CancelAccountClosing = 13,
    FacebookInvite = 21,
    FacebookRequest = 22,
};

/// The forms of PopupUniversal.
enum class ePOPUP_TYPE { OneButton = 0, TwoButtons = 1, Waiting = 2 };
