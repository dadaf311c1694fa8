/*
 * Estimates how hard levels are by letting the bot play them many times and summing up the
 * results. rateLevels first builds the rows and a list of jobs, then worker threads take jobs from
 * a shared counter, and after they have joined it fills in the rows. Levels with identical arrays
 * are played once and share those results. writeRating prints the finished rows as tab-separated
 * text.
 */
#include "tools/levels/Rating.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "tools/levels/BotPlay.h"

namespace levelstool {

namespace {

// Nearly every win should earn a star and about one in six three of them.
constexpr double LowShare = 0.03, HighShare = 5.0 / 6;

struct Job {
    size_t row;
    int seed;
};

}  // namespace

std::vector<RatingRow> rateLevels(const levels::Levels& catalogue, const std::vector<int>& numbers,
                                  const RatingOptions& options) {
    std::vector<RatingRow> rows;
    std::vector<const levels::LevelArray*> arrays;
    std::map<levels::LevelArray, size_t> firstOf;  // an array to the row that plays it
    std::vector<size_t> source;
    std::vector<Job> jobs;
    for (int number : numbers) {
        const levels::LevelArray* level = catalogue.find(number);
        // Unknown numbers are skipped, so the rows can be fewer than the numbers asked for.
        if (!level) continue;
        RatingRow row;
        row.level = number;
        rows.push_back(row);
        arrays.push_back(level);
        // When the array was seen before, emplace leaves the map alone and returns the earlier
        // row, whose plays this row reuses.
        const auto [it, fresh] = firstOf.emplace(*level, rows.size() - 1);
        source.push_back(it->second);
        if (!fresh) continue;
        for (int i = 0; i < options.plays; ++i) jobs.push_back({rows.size() - 1, options.firstSeed + i});
    }
    std::vector<std::vector<PlayResult>> results(rows.size());
    std::mutex lock;
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic increment gives each job to one thread; a thread stops once its index is past
        // the end.
        for (size_t j = next++; j < jobs.size(); j = next++) {
            const Job& job = jobs[j];
            PlayResult result = playLevel(*arrays[job.row], rows[job.row].level, job.seed);
            // Plays run outside the lock, and only storing is serialised. Results arrive in any
            // order, which the sums and the sorted wins below do not depend on.
            const std::lock_guard guard(lock);
            results[job.row].push_back(std::move(result));
        }
    };
    const unsigned cores = options.jobs > 0 ? static_cast<unsigned>(options.jobs) : std::thread::hardware_concurrency();
    std::vector<std::thread> threads;
    // hardware_concurrency may return 0, and at least one thread must run.
    for (unsigned i = 0; i < std::max(1u, cores); ++i) threads.emplace_back(work);
    for (std::thread& thread : threads) thread.join();
    for (size_t i = 0; i < rows.size(); ++i) {
        RatingRow& row = rows[i];
        double score = 0, left = 0;
        std::vector<int> wins;
        for (const PlayResult& r : results[source[i]]) {
            ++row.plays;
            score += r.score;
            row.unfinished += !r.finished;
            if (!r.win) continue;
            ++row.wins;
            wins.push_back(r.score);
            left += r.moves;
            // Counts wins with at least s + 1 stars: a win with two stars adds to the first two
            // counters.
            for (int s = 0; s < 3; ++s) row.stars[s] += r.stars > s;
        }
        std::sort(wins.begin(), wins.end());
        auto quantile = [&wins](double q) {
            // With 20 wins, 0.03 picks index 0, 0.5 index 10 and 5/6 index 16. The min keeps the
            // index inside the list.
            return wins.empty() ? 0 : wins[std::min(wins.size() - 1, static_cast<size_t>(q * wins.size()))];
        };
        row.lowWin = quantile(LowShare), row.middleWin = quantile(0.5), row.highWin = quantile(HighShare);
        row.meanScore = row.plays ? score / row.plays : 0;
        row.meanLeft = row.wins ? left / row.wins : 0;
    }
    return rows;
}

void writeRating(std::ostream& out, const std::vector<RatingRow>& rows) {
    out << "level\twin\tstar1\tstar2\tstar3\tscore\tleft\tplays\tunfinished\tlow\tmiddle\thigh\n";
    for (const RatingRow& r : rows) {
        // A row without plays divides by 1 and prints zeros.
        const double plays = r.plays ? r.plays : 1;
        out << fmt::format("{}\t{:.3f}\t{:.3f}\t{:.3f}\t{:.3f}\t{:.0f}\t{:.1f}\t{}\t{}\t{}\t{}\t{}\n", r.level,
                           r.winRate(), r.stars[0] / plays, r.stars[1] / plays, r.stars[2] / plays, r.meanScore,
                           r.meanLeft, r.plays, r.unfinished, r.lowWin, r.middleWin, r.highWin);
    }
}

}  // namespace levelstool
