#include "server/features/Features.h"

namespace server {

const std::vector<Feature>& features() {
    static const std::vector<Feature> kFeatures{
        challengeFeature(),
        clerkFeature(),
        dailyRewardFeature(),
        pushFeature(),
        questFeature(),
        trainingFeature(),
    };
    return kFeatures;
}

}  // namespace server
