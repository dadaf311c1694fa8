/*
 * Carries a finished level from the game to the server and keeps the player's progress in step.
 * finishLevel updates the progress, sends the result when there is a token and puts a new best win
 * in offlineGames; an accepting reply takes it out again, and what remains goes out as a batch
 * after the next answered result. liveQueued_ and batches_ remember by call id which entries a
 * call carried. Changes to offlineGames must be followed by storeQueue to reach the stored
 * options, and lostLevels_ must be rebuilt whenever the progress is replaced.
 */
#include "connection/Results.h"

#include <algorithm>
#include <memory>

#include "connection/Online.h"
#include "connection/ResultQueue.h"
#include "connection/SoapReply.h"
#include "game/levels/CompressURL.h"

namespace connection {

Results::Results(Online& online) : ServerPart(online) {
    // The two result handlers need the call's id to find the queue entries sent with it; the
    // answer to a game request concerns no entry.
    onReply(Method::SendEarlyGameResult, [this](const Call& call) { onResponse_sendEarlyGameResult(call.id); });
    onReply(Method::SendEarlyGameResultOffline,
            [this](const Call& call) { onResponse_sendEarlyGameResultOffline(call.id); });
    onReply(Method::RequestGame, [this](const Call&) { onResponse_requestGame(); });
}

// Reads the queue saved for any given social id and leaves offlineGames, the current player's
// queue, untouched.
std::vector<std::string> Results::storedQueue(const std::string& socialId) const {
    core::Options& options = online_.ctx.options;
    return ResultQueue::read(options.get(options.userKey(socialId, "_games")).value_or(""));
}

void Results::storeQueue() {
    online_.ctx.options.set(online_.ctx.userKey("_games"), ResultQueue::text(offlineGames));
}

// Records a finished level, in this order: progress, live call, queue, lives, banner, milestones.
// Watched replays change nothing, and neither does a finish while levelLast1 is not 0.
void Results::finishLevel(const core::LevelResult& result) {
    Context& ctx = online_.ctx;
    core::Player& player = ctx.player;
    if (result.replay || player.levelLast1 != 0) return;
    const std::string replay = levels::CompressURL::pack(result.history);
    core::LevelProgress& kept = player.progress.at(result.level);
    // A first play counts even when lost; after that only a win does: the first win, or a higher score.
    const bool newBest =
        !kept.played || (result.win && (result.score > kept.score || lostLevels_.contains(result.level)));
    std::string queued;
    if (newBest) {
        // `played` is set for a loss too, so lostLevels_ is what tells a lost level from a won
        // one.
        kept = core::LevelProgress{true, result.score, result.stars, replay};
        if (result.win) {
            lostLevels_.erase(result.level);
            queued = ResultQueue::entry(result.level, result.score, result.stars, replay);
        } else {
            lostLevels_.insert(result.level);
        }
        saveLevelsInfo();
    }
    // The server is told of losses and weaker wins too; `queued` is empty for those, so their
    // replies have no queue entry to remove.
    if (hasToken()) soap_sendEarlyGameResult(result.level, result.win, result.score, result.stars, replay, queued);
    // Only wins wait in the queue: a batch reports every entry as won.
    if (!queued.empty()) {
        // The win is queued even though it may just have been sent: only an accepting reply
        // removes it, so a lost connection or a closed game does not lose the result.
        offlineGames.push_back(queued);
        storeQueue();
    }
    if (online_.videoBannerClosed && online_.random() < offerBackChance) online_.videoBannerClosed = false;
    auto& topBar = ctx.overlays.topBar;
    // A win outside debug mode is worth one life. The top bar handles it when there is one;
    // otherwise the count is raised and saved here.
    if (result.win && !ctx.mode.debug) {
        if (topBar) {
            topBar->updateLifes(1);
        } else {
            player.setLifes(player.lifes() + 1);
            ctx.options.set(ctx.userKey("_lifes"), std::to_string(player.lifes()));
        }
    }
    Facade* facade = online_.facade();
    if (result.win && !ctx.mode.isMobile && facade && facade->has(Facade::Member::ShowLsmBanner) &&
        !ctx.host.fullScreen()) {
        lsmBanner_ = ctx.timers.after(lsmBannerDelay, [this] {
            // The facade is asked for again when the timer fires, since the pointer from before
            // the delay may no longer hold.
            if (Facade* f = online_.facade()) f->showLsmBanner();
        });
    }
    // Offline, no reply brings the time to the next life, so a local countdown is started. The
    // countingDown test keeps a running one from starting over.
    if (ctx.host.offline() && player.lifes() < core::Player::fullLives && topBar && !topBar->countingDown())
        topBar->setRegeneration(Online::offlineRegenerationTime, player.lifes());
    phoneMilestones(result);
}

// Runs on phones for wins only, but for each such win: winning level 3 a second time calls
// completeGiftiz again.
void Results::phoneMilestones(const core::LevelResult& result) {
    Context& ctx = online_.ctx;
    Facade* facade = online_.facade();
    if (!ctx.mode.isMobile || !result.win || !facade) return;
    if (result.level == 3) facade->completeGiftiz();
    if (result.level == 2 && facade->has(Facade::Member::TrackAdjustEvent))
        facade->trackAdjustEvent(ctx.settings.text("attribution_third_level_event"));
}

void Results::soap_sendEarlyGameResult(int level, bool win, int score, int stars, const std::string& replay,
                                       const std::string& queued) {
    Context& ctx = online_.ctx;
    // The id is known only once getMethod returns, yet the callback needs it, so both share it
    // through this pointer. The callback therefore must not run before getMethod has returned.
    auto id = std::make_shared<int>(0);
    *id = online_.client.getMethod(Method::SendEarlyGameResult,
                                   {{{"level", std::to_string(level)},
                                     {"win", win ? "1" : "0"},
                                     {"score", std::to_string(score)},
                                     {"stars", std::to_string(stars)},
                                     {"replay", replay},
                                     {"token", ctx.player.serverToken},
                                     {"lang", ctx.language.language()},
                                     {"market_type", ctx.mode.marketType}}},
                                   [this, id](const std::optional<std::string>& reply) {
                                       // A failed call only forgets the pairing; the entry itself
                                       // stays in offlineGames and goes out with a later batch.
                                       liveQueued_.erase(*id);
                                       online_.client.errorFunction(reply);
                                   });
    if (!queued.empty()) liveQueued_[*id] = queued;
    ctx.ratings.at(level);
    if (win) putOwnRow(level, score);
}

// Puts the player's row into the level's leaderboard at once, without waiting for the server. The
// rows must run from the highest score to the lowest, since the place is the first row with a
// lower score: 300 among 500, 300 and 100 lands after the equal 300.
void Results::putOwnRow(int level, int score) {
    const core::Player& player = online_.ctx.player;
    auto& rows = online_.ctx.ratings.at(level);
    auto own = [&](const core::RatingRow& row) { return row.id == player.fb_id; };
    const auto earlier = std::find_if(rows.begin(), rows.end(), own);
    // Until the server's rows come, an earlier higher score of the player stands.
    if (earlier != rows.end() && earlier->score >= score) {
        // Copied before the erase, which shifts the rows and leaves `earlier` pointing at
        // something else. Taking the row out and putting it back also removes duplicates and
        // restores its place.
        const core::RatingRow kept = *earlier;
        std::erase_if(rows, own);
        const auto place = std::find_if(rows.begin(), rows.end(), [&](auto& row) { return row.score < kept.score; });
        rows.insert(place, kept);
        return;
    }
    std::erase_if(rows, own);
    const auto place = std::find_if(rows.begin(), rows.end(), [&](auto& row) { return row.score < score; });
    rows.insert(place, core::RatingRow{player.fb_id, player.avatarUrl, score});
}

// Applies the server's answer to a live result. The accepted entry leaves the queue before the
// batch is built further down; in the other order the same win would be sent a second time.
void Results::onResponse_sendEarlyGameResult(int call) {
    Context& ctx = online_.ctx;
    core::Player& player = ctx.player;
    const UserRecord& record = online_.client.user_info;
    online_.calls.updateLocked();
    ctx.host.resultAnswered();
    const bool accepted = online_.client.fields.gameresult == "1";
    if (auto queued = liveQueued_.find(call); queued != liveQueued_.end()) {
        if (accepted) {
            ResultQueue::remove(offlineGames, {queued->second});
            storeQueue();
        }
        // The pairing ends with the answer, accepted or not. A refused win stays in the queue and
        // is part of the batch below.
        liveQueued_.erase(queued);
    }
    // The last open level only grows, and at most to one past the final level: with levelMax 100,
    // a record of 250 gives 101, and a record of 40 leaves a player at 60 where he is.
    if (accepted) player.setLevelLast(std::max(player.levelLast(), std::min(record.level, player.levelMax + 1)));
    if (auto& topBar = ctx.overlays.topBar) {
        topBar->setRegeneration(record.life_regeneration_remain, record.life);
    } else {
        player.setLifes(record.life);
    }
    // An answer shows that the server can be reached, so this is the moment to deliver what was
    // left over.
    if (!offlineGames.empty()) soap_sendEarlyGameResultOffline();
    ctx.host.setOffline(false);
}

// Sends the whole queue as one batch. `sent` keeps the original texts beside the parsed results,
// because the reply removes entries by their text.
void Results::soap_sendEarlyGameResultOffline() {
    Context& ctx = online_.ctx;
    // Without a token nothing can be delivered, and nothing is given up.
    if (!hasToken()) return;
    std::vector<QueuedResult> results;
    std::vector<std::string> sent;
    for (const std::string& entry : offlineGames) {
        if (auto result = ResultQueue::parse(entry)) {
            results.push_back(*result);
            sent.push_back(entry);
        }
    }
    if (sent.size() != offlineGames.size()) {
        offlineGames = sent;  // entries that cannot be read are dropped
        storeQueue();
    }
    if (results.empty()) return;
    auto id = std::make_shared<int>(0);
    *id = online_.client.getMethod(Method::SendEarlyGameResultOffline,
                                   {{{"games", ResultQueue::batch(results)},
                                     {"token", ctx.player.serverToken},
                                     {"lang", ctx.language.language()},
                                     {"market_type", ctx.mode.marketType}}},
                                   [this, id](const std::optional<std::string>& reply) {
                                       batches_.erase(*id);
                                       online_.client.errorFunction(reply);
                                   });
    // Remembered until the reply. If the call fails, only this note is dropped, and the entries
    // wait in offlineGames for another try.
    batches_[*id] = std::move(sent);
}

// Removes just what this batch carried; results queued while it was under way stay. An unknown
// call id changes nothing.
void Results::onResponse_sendEarlyGameResultOffline(int call) {
    const auto batch = batches_.find(call);
    if (batch == batches_.end()) return;
    if (online_.client.fields.gameresultoffline == "1") {
        ResultQueue::remove(offlineGames, batch->second);
        storeQueue();
    }
    batches_.erase(batch);
}

// With both lists, rebuilds the progress from the server's data and then saves it; without them it
// only saves. The lists are read up to levelLast, so that must be set before the call.
void Results::saveLevelsInfo(const std::vector<std::string>* stars, const std::vector<std::string>* scores) {
    Context& ctx = online_.ctx;
    core::Progress& progress = ctx.player.progress;
    const bool lists = stars && scores;
    for (int level = 1; level <= progress.levelLast; ++level) {
        core::LevelProgress& entry = progress.at(level);
        if (!lists) continue;
        // Levels count from 1 and the lists from 0: level 5 reads element 4. An empty or missing
        // score makes the level unplayed.
        const size_t i = static_cast<size_t>(level - 1);
        const std::string score = i < scores->size() ? xml::trim((*scores)[i]) : "";
        if (score.empty()) {
            entry = core::LevelProgress{};
            continue;
        }
        const std::string star = i < stars->size() ? (*stars)[i] : "";
        entry = core::LevelProgress{true, replyNumber(score, 0, 999999999), replyNumber(star, 0, 3), ""};
    }
    if (lists) {
        // The order matters: queued wins are laid over the server's data first, then lost levels
        // are found in the finished progress, and only then is it saved.
        keepQueuedResults();
        findLostLevels();
    }
    ctx.options.set(ctx.userKey("_levels"), progress.text());
}

// Keeps wins the server has not yet confirmed from vanishing under its older data. With 400 from
// the server, a queued 650 takes over with its stars and replay, while a queued 400 changes
// nothing. Of two queued wins of one level the higher remains.
void Results::keepQueuedResults() {
    core::Progress& progress = online_.ctx.player.progress;
    for (const std::string& entry : offlineGames) {
        const auto result = ResultQueue::parse(entry);
        if (!result) continue;
        core::LevelProgress& kept = progress.at(result->level);
        const int score = replyNumber(result->score, 0, 999999999);
        if (kept.played && kept.score >= score) continue;
        kept = core::LevelProgress{true, score, replyNumber(result->stars, 0, 3), result->replay};
    }
}

// Winning a level opens the next, so a level played at or beyond levelLast is taken as lost: with
// levelLast 8, a played level 8 is lost and levels 1 to 7 are not looked at. The set is not
// stored, which is why it is derived here.
void Results::findLostLevels() {
    const core::Progress& progress = online_.ctx.player.progress;
    lostLevels_.clear();
    for (int level = progress.levelLast; level <= progress.size(); ++level) {
        const core::LevelProgress* entry = progress.find(level);
        if (entry && entry->played) lostLevels_.insert(level);
    }
}

// Restores the saved progress of the current user; levelMax must already be known, as the reading
// depends on it. The client's record gets the same level, and listeners hear of it once the
// progress is in place.
void Results::loadLevelsInfo() {
    Context& ctx = online_.ctx;
    core::Player& player = ctx.player;
    const std::string stored = ctx.options.get(ctx.userKey("_levels"), core::Progress::empty).value_or("");
    player.progress = core::Progress::read(stored, player.levelMax);
    online_.client.user_info.level = player.progress.levelLast;
    player.levelChanged.send(player.progress.levelLast);
    findLostLevels();
}

// Queued entries are wins, so each opens the level after it: wins of 4 and 6 give 7, and an empty
// queue gives 0.
int Results::levelOpenedByQueue() const {
    int opened = 0;
    for (const std::string& entry : offlineGames) {
        if (auto result = ResultQueue::parse(entry)) opened = std::max(opened, result->level + 1);
    }
    return opened;
}

void Results::soap_requestGame(int level) {
    Context& ctx = online_.ctx;
    if (!hasToken()) return;
    online_.client.getMethod(
        Method::RequestGame,
        {{{"level", std::to_string(level)}, {"token", ctx.player.serverToken}, {"lang", ctx.language.language()}}});
}

// Takes over the server's lives. The top bar also gets the seconds to the next life; without it
// only the count is set.
void Results::onResponse_requestGame() {
    Context& ctx = online_.ctx;
    const UserRecord& record = online_.client.user_info;
    if (auto& topBar = ctx.overlays.topBar) {
        topBar->setRegeneration(record.life_regeneration_remain, record.life);
    } else {
        ctx.player.setLifes(record.life);
    }
    ctx.host.setOffline(false);
}

}  // namespace connection
