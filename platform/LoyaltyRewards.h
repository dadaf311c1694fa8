// A loyalty-rewards service: missions the player completes in the game earn rewards outside it.
#pragma once

namespace platform {

class LoyaltyRewards {
public:
    virtual ~LoyaltyRewards() = default;
    virtual void activate() = 0;
    virtual void buttonPressed() = 0;
    virtual void missionComplete() = 0;
    virtual void pause() = 0;
};

}  // namespace platform
