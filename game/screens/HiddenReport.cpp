/*
 * Puts together a plain-text report of a running level and posts it as a form to the level server.
 * bugReport() takes the date as finished text, for which dateText() gives the form, and codes the
 * newest positions through positionCode(). send() takes the finished report, and request_ holds
 * the request while it runs.
 */
#include "game/screens/HiddenReport.h"

#include <array>

#include <fmt/format.h>

#include "game/levels/CompressURL.h"

namespace screens {

namespace {
constexpr double reportTimeout = 20;
constexpr std::array<const char*, 7> weekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
}  // namespace

std::string HiddenReport::positionCode(const std::vector<int>& position) {
    std::string joined;
    for (size_t i = 0; i < position.size(); ++i) joined += (i ? "|" : "") + std::to_string(position[i]);
    return levels::CompressURL::pack(joined);
}

std::string HiddenReport::bugReport(const std::string& date, const std::string& socialId, const std::string& name,
                                    const std::string& history, const std::vector<std::vector<int>>& positions) {
    std::string text = "\n" + date + ", " + socialId + ", " + name + "\n" + history + "\n";
    // Counts back from the end and stops at the list's size: one position gives one line, an empty
    // list none.
    for (size_t back = 1; back <= 2 && back <= positions.size(); ++back)
        text += positionCode(positions[positions.size() - back]) + "\n";
    return text;
}

std::string HiddenReport::dateText(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    const long offset = local.tm_gmtoff / 60;
    // Takes the size of the offset first so that the sign is printed once: -12600 seconds are -210
    // minutes, giving 3 and 30, printed as "GMT-0330".
    const long hours = (offset < 0 ? -offset : offset) / 60, minutes = (offset < 0 ? -offset : offset) % 60;
    return fmt::format("{} {} {} {:02}:{:02}:{:02} GMT{}{:02}{:02} {}", weekdays[static_cast<size_t>(local.tm_wday)],
                       months[static_cast<size_t>(local.tm_mon)], local.tm_mday, local.tm_hour, local.tm_min,
                       local.tm_sec, offset < 0 ? '-' : '+', hours, minutes, local.tm_year + 1900);
}

void HiddenReport::send(platform::Http& http, const std::string& levelHost, const std::string& report,
                        std::function<void()> done) {
    std::string address = levelHost;
    if (!address.empty() && address.back() != '/') address += '/';
    platform::HttpRequest request;
    request.method = "POST";
    request.url = address + page;
    request.contentType = "application/x-www-form-urlencoded";
    // The report holds line feeds and free text, which must be encoded to stay within the one form
    // field.
    request.body = "bugs=" + platform::urlEncode(report);
    request.timeoutSeconds = reportTimeout;
    // The reply is not read; only its arrival matters.
    request_ = http.request(std::move(request), [this, done = std::move(done)](const platform::HttpResponse&) {
        // Released before `done` runs: if `done` starts another send, its new handle must not be
        // the one released here.
        request_.release();
        if (done) done();
    });
}

}  // namespace screens
