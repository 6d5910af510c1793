// Whose profile card is shown, and how.
#pragma once

enum class PROFILE_TYPE { Own, GameFriend, Stranger, Editing };
