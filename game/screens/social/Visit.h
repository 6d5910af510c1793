// Setting off for a friend's home, and back. The map changes a moment later.
#pragma once

#include <string>

struct tFriendInfo;

/// False when that friend's place is on show already.
bool visitFriend(const std::string& memberNo, int userId);
bool visitFriend(const tFriendInfo& host);
/// What a tap on a friend card means: a visit, or the profile of someone who is no friend yet. True for a visit.
bool visitOrShowProfile(const tFriendInfo& other);
void returnFromVisit();
/// For a change of map that is not asked for through the functions above.
void removeVisitHud();
