/*
 * Plays a social network by asking the player on the DemoScreen how each call should end. logIn
 * reports the picked outcome to listener_, and loggedIn_ then decides whether accessToken and
 * requestProfile give the sample player's data. Requests and shares show their contents first.
 */
#include "standin/demo/DemoSocial.h"

#include "standin/SamplePeople.h"

namespace standin {

void DemoSocial::logIn() {
    screen_.ask(service, "Log in as " + samplePlayer().name + "?",
                {{"Log in",
                  [this] {
                      // Set before the listener is told, so that it can ask for the token or
                      // profile from inside onLoggedIn.
                      loggedIn_ = true;
                      if (listener_) listener_->onLoggedIn();
                  }},
                 {"Cancel",
                  [this] {
                      if (listener_) listener_->onLoginCancelled();
                  }},
                 {"Fail", [this] {
                      if (listener_) listener_->onLoginFailed(failure);
                  }}});
}

std::string DemoSocial::accessToken() const {
    return loggedIn_ ? sampleAccessToken(samplePlayer().id) : "";
}

// done runs before this method returns, with no profile when logged out.
void DemoSocial::requestProfile(std::function<void(std::optional<platform::SocialProfile>)> done) {
    if (!loggedIn_) {
        done(std::nullopt);
        return;
    }
    done(platform::SocialProfile{samplePlayer().id, samplePlayer().name});
}

void DemoSocial::gameRequest(const std::string& title, const std::string& message,
                             const std::vector<std::string>& recipients) {
    std::string names;
    // Ids that match no sample friend are left out of the names; if none match, the panel shows
    // the count, such as "3 friends". joined_ still gets the full list.
    for (const std::string& id : recipients) {
        for (const SamplePerson& person : sampleFriends()) {
            if (person.id == id) names += (names.empty() ? "" : ", ") + person.name;
        }
    }
    const std::string to = names.empty() ? std::to_string(recipients.size()) + " friends" : names;
    screen_.ask(service, title + "\n\"" + message + "\"\nto " + to + "\n(they accept and join at once)",
                {{"Send",
                  [this, recipients] {
                      if (joined_) joined_(recipients);
                  }},
                 {"Cancel", nullptr}});
}

void DemoSocial::share(const std::string& title, const std::string& text, const std::string&, const std::string&) {
    // Both choices only close the panel; the caller is not told which was picked.
    screen_.ask(service, "Share \"" + title + "\":\n" + text, {{"Share", nullptr}, {"Cancel", nullptr}});
}

}  // namespace standin
