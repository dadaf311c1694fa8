/*
 * Ties reply listeners to the part's lifetime by keeping their handles, and answers whether a
 * server token is held.
 */
#include "connection/ServerPart.h"

#include "connection/Online.h"

namespace connection {

void ServerPart::onReply(Method method, std::function<void(const Call&)> listener) {
    listening_.push_back(online_.client.replied(method).listen(std::move(listener)));
}

bool ServerPart::hasToken() const {
    return !online_.ctx.player.serverToken.empty();
}

}  // namespace connection
