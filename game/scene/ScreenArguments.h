// The numbered arguments with which the game layer opens its screens.
#pragma once

/// A tab of the cash shop, and the kind of a row in it.
enum class tCashShop : int { Gems = 0, Gold = 1, CleaningTickets = 2, Packages = 3, MonthlyCard = 4 };

/// The stage of a store purchase that the player is told about.
enum class ePOPUP_PAYMENT_TYPE : int { None = 0, Waiting = 1, Cancelled = 2, Failed = 3, Succeeded = 4, Bought = 5 };

/// The two faces of the furniture shop.
enum class eDCSP_STATE : int { Shop = 0, MyFurniture = 1 };

/// The two faces of the employees screen.
enum class UIEmployees_TYPE : int { Own = 0, Album = 1 };

enum class MiniGameKind : int { BoxStack = 0, Recycle = 1 };

/// Why friendship points are handed out; decides how many.
enum class ViralKind : int {
    Visit = 1,
    OrderSent = 2,
    OrderReceived = 3,
    OrderCompleted = 4,
    Message = 5,
    AllClean = 6
};

enum class RandomReward : int { Gold = 0, Experience = 1, Material = 2 };

enum class LoadingType : int { Start = 0, Travel = 1, Quick = 2 };

/// What the loading gauge shows, in percent, at the stages of loading a map.
namespace loading_gauge {
inline constexpr int kStarted = 10;
inline constexpr int kMapCleared = 30;
inline constexpr int kFull = 100;
}  // namespace loading_gauge

enum class MonthlyCardState : int { ForSale = 0, RewardWaiting = 1, RewardTaken = 2 };

enum class tStateIconCatSearch : int { Missing = 0, Searching = 1, Found = 2 };

/// For an opener's "which item" or "which kind": none in particular.
inline constexpr int kNoSelection = -1;
