// How a handler says no. Whatever it had changed is rolled back, and the reply carries the code.
#pragma once

namespace server {

// The game gives a meaning to 5, 6, 7 and the codes from 110 on. It never recovers from 3.
enum class RetCode {
    Ok = 0,
    Failed = 1,
    NoSession = 2,
    BadRequest = 4,
    NoAccount = 5,
    DuplicateLogin = 6,
    NotEnoughGems = 7,
    NotEnoughGold = 8,
    NotEnoughHearts = 9,
    NotEnoughItems = 10,
    UnknownMode = 11,
    NotFound = 12,        // no such row in a table
    NotOwned = 13,        // the player has no such thing
    NotAllowed = 14,      // not at this level, or not yet
    AlreadyDone = 15,     // taken, bought or claimed before
    TooManyGuesses = 16,  // too many attempts at logins from one address: later
    TooManyFriends = 110,
    PaymentNotVerified = 153,
    ReceiptUsed = 159,
    BoxCannotOpen = 172,
    AccountClosed = 181,
    CouponUsed = 191,
    CouponUnknown = 193,
    WrongCode = 1801111634,
};

struct Refusal {
    RetCode code;
};

[[noreturn]] inline void refuse(RetCode code) { throw Refusal{code}; }

inline void require(bool condition, RetCode otherwise) {
    if (!condition) refuse(otherwise);
}

}  // namespace server
