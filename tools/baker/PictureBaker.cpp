/*
 * Bakes the picture tables into atlas pages, their XML and loose texture files. A plan is made
 * first: rows become renders, and atlases list their pictures as indexes into those renders. The
 * plan is then checked, merged and narrowed, the missing renders are drawn into the cache, and the
 * outputs are written from there. Digests kept as cache notes let unchanged outputs be skipped.
 * Errors are collected in the plan and the report, and a phase that ends with errors stops the
 * bake before the next one.
 */
#include "tools/baker/PictureBaker.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <set>

#include <fmt/format.h>

#include "tools/baker/AtlasBuilder.h"
#include "tools/baker/AtlasKind.h"
#include "tools/baker/BakeError.h"
#include "tools/baker/Files.h"
#include "tools/baker/Hash.h"
#include "tools/baker/ImageFile.h"
#include "tools/baker/Parallel.h"
#include "tools/baker/PictureRender.h"
#include "tools/baker/PictureTable.h"
#include "tools/baker/XmlScanner.h"

namespace baker {
namespace {

constexpr int jpegQuality = 90;
// Raise when the layout of the baked files changes, so that every output is written again.
constexpr std::string_view outputVersion = "atlas 3";

// A picture as one atlas holds it.
struct Entry {
    std::string name;
    std::size_t render;  // index into the prepared renders
};

using Atlases = std::map<std::string, std::vector<Entry>>;

// Entries refer to `renders` by index, and preparation holds pointers into `rows`, so neither may
// be reordered or resized once it is filled.
struct Plan {
    std::vector<PictureRow> rows;
    std::vector<PictureRender> renders;
    Atlases atlases;
    std::vector<std::string> errors;
};

void addError(std::vector<std::string>& errors, std::vector<std::string> more) {
    errors.insert(errors.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Each (row, resolution) once, with the atlases that hold it.
void prepareRenders(Plan& plan, const SvgLibrary& library, unsigned threads) {
    // Keyed by the row itself and not its name: two rows of one name stay apart, and checkNames
    // can report them.
    std::map<std::pair<const PictureRow*, double>, std::size_t> index;
    std::vector<std::pair<const PictureRow*, double>> wanted;
    for (const auto& row : plan.rows) {
        for (const auto& atlas : row.atlases) {
            // A row's own scale wins over the atlas's. A row in atlases of scale 1 and 2 gets two
            // renders, but with its own scale of 1.5 both atlases share one.
            double scale = row.scale > 0 ? row.scale : atlasKind(atlas)->scale;
            // The size before the append is the index the new render will have; for a known pair
            // emplace changes nothing and returns the earlier index.
            auto [found, added] = index.emplace(std::pair{&row, scale}, wanted.size());
            if (added) wanted.emplace_back(&row, scale);
            plan.atlases[atlas].push_back({row.name, found->second});
        }
    }
    // Sized beforehand so that each thread assigns its own slot and the vector never moves under
    // them.
    plan.renders.resize(wanted.size());
    addError(plan.errors, runParallel(wanted.size(), threads, [&](std::size_t i) {
                 plan.renders[i] = PictureRender::prepare(*wanted[i].first, wanted[i].second, library);
             }));
}

// Must run before mergeTheme: there a theme picture may replace a base picture of the same name,
// and a name doubled within the theme would silently overwrite itself.
void checkNames(Plan& plan) {
    for (auto& [atlas, entries] : plan.atlases) {
        // Sorting brings equal names together, and being stable it keeps them in table order for
        // the message. The sorted order also goes into the atlas digest, so moving rows about in
        // the tables does not by itself change it.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.name < b.name; });
        for (std::size_t i = 1; i < entries.size(); ++i) {
            if (entries[i].name != entries[i - 1].name) continue;
            const auto* first = plan.renders[entries[i - 1].render].row;
            const auto* second = plan.renders[entries[i].render].row;
            plan.errors.push_back(fmt::format("{}: \"{}\" is in {} twice ({} and {})", second->label(), second->name,
                                              atlas, first->where, second->where));
        }
    }
}

// The theme's atlas is the base atlas with the theme's own pictures put in place.
void mergeTheme(Atlases& atlases) {
    auto theme = atlases.find(std::string(themeAtlas));
    if (theme == atlases.end()) return;
    // A copy, because the base atlas is still needed as it is. If there is no base, operator[]
    // adds an empty one; inserting into a map leaves the `theme` iterator valid.
    auto merged = atlases[std::string(themeBase)];
    for (const auto& own : theme->second) {
        // With a base of a and b and a theme of b and c, the result is a, the theme's b, and c.
        auto same = std::find_if(merged.begin(), merged.end(), [&](const Entry& e) { return e.name == own.name; });
        if (same != merged.end()) {
            *same = own;
        } else {
            merged.push_back(own);
        }
    }
    // Pictures only the theme has were appended at the end, so the name order has to be restored.
    std::sort(merged.begin(), merged.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    theme->second = std::move(merged);
}

void checkSizes(Plan& plan, int maxSide) {
    for (const auto& [atlas, entries] : plan.atlases) {
        // The size limit is the same for loose pictures; only the wording of the message differs.
        bool loose = atlas == looseAtlas;
        for (const auto& entry : entries) {
            const auto& render = plan.renders[entry.render];
            int w = render.pixelWidth(), h = render.pixelHeight();
            if (AtlasBuilder::fits(w, h, maxSide)) continue;
            plan.errors.push_back(fmt::format("{}: {} x {} px is too large for {} (at most {} x {} px)",
                                              render.row->label(), w, h, loose ? "a texture" : "an atlas", maxSide,
                                              maxSide));
        }
    }
}

// An output is current when its noted digest matches and its listed files still exist, so deleting
// one of those files is enough to have it written again. The contents of the files are not
// compared.
bool upToDate(const RenderCache& cache, const std::string& note, const std::string& digest,
              const std::vector<std::filesystem::path>& files) {
    if (cache.note(note) != digest) return false;
    return std::all_of(files.begin(), files.end(), [](const auto& file) { return std::filesystem::exists(file); });
}

// Pages beyond the last one an atlas now has are left from an earlier bake.
void removeStalePages(const std::filesystem::path& folder, const std::string& atlas, std::size_t pages) {
    for (auto page = static_cast<int>(pages);; ++page) {
        // remove returns false for a file that does not exist, which ends the loop. If an earlier
        // bake left pages 0 to 3 and there are now two, pages 2 and 3 go and the missing page 4
        // stops it. This relies on page numbers without gaps.
        if (!std::filesystem::remove(folder / AtlasDocument::pageFile(atlas, page))) return;
    }
}

// Writes the outputs, with several threads calling atlas and loose on one instance. The plan is
// only read, and additions to the report go through kept and written, which take the lock.
// Options, plan and report are held by reference and must outlive the writer.
class Writer {
public:
    Writer(const PictureBakeOptions& options, const Plan& plan, PictureBakeReport& report)
        : options_(options), plan_(plan), report_(report), cache_(options.cache) {}

    void atlas(const std::string& name, const std::vector<Entry>& entries) {
        auto kind = *atlasKind(name);
        std::filesystem::path stem = options_.output / kind.file;
        auto folder = stem.parent_path();
        auto base = stem.filename().string();
        double scale = kind.scale;
        Hash digest;
        // Whatever shapes the output has to go in here: a setting left out of the digest could
        // change without the atlas being written again. The render keys stand for the pictures, so
        // none has to be loaded to find out that nothing changed.
        digest.add(outputVersion).add(scale).add(options_.maxSide);
        for (const auto& entry : entries) digest.add(entry.name).add(plan_.renders[entry.render].key);
        auto xmlFile = folder / (base + ".xml");
        auto shown = std::string(kind.file) + ".xml";
        if (upToDate(cache_, "atlas-" + name, digest.hex(), {xmlFile, folder / AtlasDocument::pageFile(base, 0)})) {
            return kept(shown);
        }
        std::vector<AtlasInput> inputs;
        for (const auto& entry : entries) {
            const auto& render = plan_.renders[entry.render];
            inputs.push_back({entry.name, render.obtain(cache_), render.scale});
        }
        auto built = AtlasBuilder::build(base, scale, inputs, options_.maxSide);
        for (std::size_t page = 0; page < built.pages.size(); ++page) {
            writeFile(folder / built.document.pages[page], encodePng(built.pages[page]));
        }
        removeStalePages(folder, base, built.pages.size());
        writeFile(xmlFile, built.document.toXml());
        // Noted last: if anything before this throws, the old digest stays and the next bake tries
        // again.
        cache_.setNote("atlas-" + name, digest.hex());
        written(fmt::format("{} ({} pictures on {} page{})", shown, entries.size(), built.pages.size(),
                            built.pages.size() == 1 ? "" : "s"));
    }

    void loose(const Entry& entry) {
        const auto& render = plan_.renders[entry.render];
        auto file = looseFile(entry);
        Hash digest;
        // `opaque` chooses between JPEG and PNG, so it belongs to the digest of the output.
        digest.add(outputVersion).add(render.key).add(render.row->opaque);
        if (upToDate(cache_, "loose-" + file, digest.hex(), {options_.output / file})) return kept(file);
        auto image = render.obtain(cache_);
        writeFile(options_.output / file, render.row->opaque ? encodeJpeg(image, jpegQuality) : encodePng(image));
        cache_.setNote("loose-" + file, digest.hex());
        written(file);
    }

    // Used for writing and for the list in loose.xml alike, so that both name the same file.
    std::string looseFile(const Entry& entry) const {
        return entry.name + (plan_.renders[entry.render].row->opaque ? ".jpg" : ".png");
    }

private:
    void kept(const std::string& what) {
        std::lock_guard lock(mutex_);
        report_.kept.push_back(what);
    }
    void written(const std::string& what) {
        std::lock_guard lock(mutex_);
        report_.written.push_back(what);
    }

    const PictureBakeOptions& options_;
    const Plan& plan_;
    PictureBakeReport& report_;
    RenderCache cache_;
    std::mutex mutex_;
};

std::string looseXml(const std::vector<Entry>& entries, const Plan& plan, const Writer& writer) {
    std::string xml = "<loose>\n";
    for (const auto& entry : entries) {
        xml += fmt::format("<picture name=\"{}\" file=\"{}\" scale=\"{:g}\"/>\n", XmlScanner::escape(entry.name),
                           writer.looseFile(entry), plan.renders[entry.render].scale);
    }
    return xml + "</loose>\n";
}

// Leaves out the rows and atlases that the chosen atlases do not need, so that a bake of one atlas reads
// and renders only its own pictures. The theme needs the atlas it builds on.
void keepRowsOf(std::vector<PictureRow>& rows, const std::vector<std::string>& only) {
    // An empty list means every atlas.
    if (only.empty()) return;
    std::set<std::string> wanted(only.begin(), only.end());
    // All names are checked before any row is touched; bake turns the exception into an error of
    // the report.
    for (const auto& name : only) {
        if (!atlasKind(name)) {
            throw BakeError(fmt::format("there is no atlas \"{}\" (known: {})", name, knownAtlases()));
        }
    }
    // Asking for the theme alone also keeps the base atlas's rows, since mergeTheme needs them;
    // keepOnly drops the base atlas again afterwards.
    if (wanted.contains(std::string(themeAtlas))) wanted.emplace(themeBase);
    for (auto& row : rows) std::erase_if(row.atlases, [&](const std::string& a) { return !wanted.contains(a); });
    // A row may have lost some of its atlases and still be needed, so it goes only when none is
    // left.
    std::erase_if(rows, [](const PictureRow& row) { return row.atlases.empty(); });
}

// Second filter, for use after mergeTheme: it removes a base atlas that was prepared only for the
// theme to build on.
void keepOnly(Atlases& atlases, const std::vector<std::string>& only) {
    if (only.empty()) return;
    std::erase_if(atlases,
                  [&](const auto& atlas) { return std::find(only.begin(), only.end(), atlas.first) == only.end(); });
}

// Renders every picture the chosen atlases hold that the cache lacks, each digest once.
void renderMissing(const Plan& plan, const PictureBakeOptions& options, PictureBakeReport& report) {
    RenderCache cache(options.cache);
    // Keyed by digest, so that pictures sharing one are drawn once and no two threads store the
    // same key.
    std::map<std::string, std::size_t> missing;
    std::set<std::string> all;
    for (const auto& [atlas, entries] : plan.atlases) {
        for (const auto& entry : entries) {
            const auto& render = plan.renders[entry.render];
            all.insert(render.key);
            if (!cache.has(render.key)) missing.emplace(render.key, entry.render);
        }
    }
    std::vector<std::size_t> work;
    for (const auto& [key, render] : missing) work.push_back(render);
    // Counted in distinct digests, before drawing starts: five entries sharing three digests, one
    // of them not cached, give 1 rendered and 2 reused. A render that then fails is still counted.
    report.rendered = static_cast<int>(work.size());
    report.reused = static_cast<int>(all.size() - work.size());
    addError(report.errors, runParallel(work.size(), options.threads, [&](std::size_t i) {
                 const auto& render = plan.renders[work[i]];
                 cache.store(render.key, render.draw());
             }));
}

}  // namespace

// Reads, checks, renders and writes in that order. The checks collect as many errors as they can,
// so that one run shows them together, and no output is written until they and the rendering have
// passed.
PictureBakeReport PictureBaker::bake() const {
    PictureBakeReport report;
    Plan plan;
    try {
        plan.rows = PictureTable::readAll(options_.pictures);
        keepRowsOf(plan.rows, options_.only);
        auto library = SvgLibrary::load(options_.pictures / "library");
        prepareRenders(plan, library, options_.threads);
    } catch (const BakeError& error) {
        plan.errors.push_back(error.what());
    }
    // A render whose preparation failed is still a default one, and the checks below follow its
    // `row`, so they must not run after an error.
    if (!plan.errors.empty()) {
        report.errors = std::move(plan.errors);
        return report;
    }
    // The order matters: names are checked before the merge hides doubles, the base is dropped
    // only after the theme has copied it, and sizes are checked just for what will be written.
    checkNames(plan);
    mergeTheme(plan.atlases);
    keepOnly(plan.atlases, options_.only);
    checkSizes(plan, options_.maxSide);
    report.errors = std::move(plan.errors);
    if (!report.errors.empty()) return report;

    renderMissing(plan, options_, report);
    if (!report.errors.empty()) return report;

    Writer writer(options_, plan, report);
    // One task for each atlas and each loose picture. They hold references into `plan.atlases` and
    // to `writer`, so the map must stay unchanged until runParallel returns.
    std::vector<std::function<void()>> outputs;
    // Named references, not a structured binding: the lambdas keep them, and older compilers cannot capture those.
    for (const auto& item : plan.atlases) {
        const auto& atlas = item.first;
        const auto& entries = item.second;
        if (atlas == looseAtlas) {
            for (const auto& entry : entries) outputs.emplace_back([&writer, &entry] { writer.loose(entry); });
        } else {
            outputs.emplace_back([&writer, &atlas, &entries] { writer.atlas(atlas, entries); });
        }
    }
    addError(report.errors, runParallel(outputs.size(), options_.threads, [&](std::size_t i) { outputs[i](); }));
    // When the chosen atlases do not include the loose pictures, loose.xml is left as it is.
    if (auto loose = plan.atlases.find(std::string(looseAtlas)); loose != plan.atlases.end()) {
        writeIfChanged(options_.output / "loose.xml", looseXml(loose->second, plan, writer));
    }
    // Threads finish in varying order; sorting makes the report the same from run to run.
    std::sort(report.written.begin(), report.written.end());
    std::sort(report.kept.begin(), report.kept.end());
    return report;
}

}  // namespace baker
