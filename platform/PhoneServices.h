// The services a phone offers beside the system: the social client, advertising, rewarded videos, loyalty
// rewards, attribution and push. A service that is not there is null, and nothing is asked of it.
#pragma once

#include <functional>
#include <memory>

#include "platform/AdNetwork.h"
#include "platform/Attribution.h"
#include "platform/InterstitialNetwork.h"
#include "platform/LoyaltyRewards.h"
#include "platform/PushService.h"
#include "platform/SocialClient.h"
#include "platform/VideoMediation.h"

namespace platform {

struct PhoneServices {
    std::shared_ptr<SocialClient> social;
    std::shared_ptr<AdNetwork> adNetwork;
    std::shared_ptr<InterstitialNetwork> interstitials;
    std::shared_ptr<VideoMediation> videoMediation;
    // Made when the game first needs it (a loyalty client starts on demand).
    std::function<std::shared_ptr<LoyaltyRewards>()> makeLoyalty;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<PushService> push;
    // The screen stays awake (true) or may sleep again.
    std::function<void(bool)> keepAwake;
    std::function<void()> ambientAudio;

    // What a phone here has: the social client with nobody logged in, whose login fails; nothing else.
    static PhoneServices withoutAccount();
};

}  // namespace platform
