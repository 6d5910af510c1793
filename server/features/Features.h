// Everything the game server can answer. A feature is one file of this folder, declared here and listed in
// Features.cpp; their modes make up the one table from mode to handler.
#pragma once

#include <vector>

#include "server/core/Call.h"

namespace server {

// In the order in which they welcome a new account.
const std::vector<Feature>& features();

Feature accountFeature();
Feature babyFeature();
Feature beautyProductFeature();
Feature catEventFeature();
Feature catFeature();
Feature challengeFeature();
Feature clerkFeature();
Feature clerkGiftFeature();
Feature dailyRewardFeature();
Feature decorationFeature();
Feature eventFeature();
Feature friendFeature();
Feature friendOrderFeature();
Feature furnitureFeature();
Feature giftFeature();
Feature guestBookFeature();
Feature interiorQuizFeature();
Feature licenceFeature();
Feature miniGameFeature();
Feature mysteryBoxFeature();
Feature neighbourFeature();
Feature paymentFeature();
Feature photoFeature();
Feature popularityBonusFeature();
Feature progressFeature();
Feature pushFeature();
Feature questFeature();
Feature shopFeature();
Feature taskFeature();
Feature trainingFeature();
Feature visitFeature();
Feature wardrobeFeature();

}  // namespace server
