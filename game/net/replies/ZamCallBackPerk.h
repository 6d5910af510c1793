// Replies about perks, which the server never sends.
#pragma once

#include "game/net/ReplyHandlers.h"

class ZamCallBackPerk : public ReplyHandlers<ZamCallBackPerk> {};
