// The report of the running level that holding the top bar's heart sends to the level server: the date,
// the player, the move history and the last two board positions, for a level designer to replay.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/Http.h"

namespace screens {

class HiddenReport {
public:
    static constexpr double holdSeconds = 2.5;
    static constexpr const char* page = "levels/reports.php";

    // The report's text: an empty line, then "date, social id, name", the history, and the newest two
    // positions as codes (newest first), each line ending in a line feed.
    static std::string bugReport(const std::string& date, const std::string& socialId, const std::string& name,
                                 const std::string& history, const std::vector<std::vector<int>>& positions);
    // The local time as "Tue Dec 29 08:16:09 GMT+0100 2026".
    static std::string dateText(std::time_t when);
    // A position as its code: the numbers joined by "|", packed.
    static std::string positionCode(const std::vector<int>& position);

    // Posts the form field `bugs` to the level server's report page; `done` runs when it completes or fails.
    void send(platform::Http& http, const std::string& levelHost, const std::string& report,
              std::function<void()> done);
    bool sending() const { return request_.active(); }

private:
    platform::Handle request_;
};

}  // namespace screens
