/*
 * Calls the factory of each feature and keeps the results in one list, which callers share by
 * reference.
 */
#include "server/features/Features.h"

namespace server {

const std::vector<Feature>& features() {
    // Built once, on the first call, so it does not depend on the order in which other files'
    // globals are initialised. A factory's place here sets its feature's place in the list.
    static const std::vector<Feature> kFeatures{
        accountFeature(),
        progressFeature(),
        furnitureFeature(),
        decorationFeature(),
        babyFeature(),
        catEventFeature(),
        catFeature(),
        challengeFeature(),
        clerkFeature(),
        dailyRewardFeature(),
        eventFeature(),
        friendFeature(),
        giftFeature(),
        guestBookFeature(),
        licenceFeature(),
        miniGameFeature(),
        mysteryBoxFeature(),
        neighbourFeature(),
        paymentFeature(),
        pushFeature(),
        questFeature(),
        shopFeature(),
        taskFeature(),
        trainingFeature(),
        visitFeature(),
        wardrobeFeature(),
        clerkGiftFeature(),
        interiorQuizFeature(),
        popularityBonusFeature(),
        beautyProductFeature(),
        photoFeature(),
        friendOrderFeature(),
    };
    return kFeatures;
}

}  // namespace server
