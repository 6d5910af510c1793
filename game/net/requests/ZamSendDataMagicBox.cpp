/*
 * Builds positional requests for one endpoint, all starting with the user id.
 */
#include "game/net/requests/ZamSendDataMagicBox.h"

void ZamSendDataMagicBox::callBuyMagicBox(int box, MagicBoxPayment payKind, int price) {
    // The price travels only in the echo; since Free equals Gold (4), a price of 0 is what marks a
    // free opening.
    send(Endpoint::MagicBox, "addmagicbox", listOf(userId(), box, payKind), listOf(payKind, price, box));
}

void ZamSendDataMagicBox::callSetMagicBox() { send(Endpoint::MagicBox, "setgoldkey", listOf(userId())); }

void ZamSendDataMagicBox::callSetMagicBoxByIntruder(int count) {
    send(Endpoint::MagicBox, "adddropgoldkey", listOf(userId(), count));
}

void ZamSendDataMagicBox::callGetMagicBox() { send(Endpoint::MagicBox, "getgoldkey", listOf(userId())); }
