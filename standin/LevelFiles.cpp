/*
 * Serves and replaces one levels document and appends to one report file, both in the same folder.
 * An upload is checked for size and parsed before it takes the place of the old document. One
 * mutex covers the file work of all three methods, so a download does not overlap a replacement
 * and reports do not mix.
 */
#include "standin/LevelFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/xml/Xml.h"

namespace standin {

namespace {

constexpr const char* documentName = "levels.xml";
constexpr const char* reportsName = "reports.txt";

}  // namespace

std::string LevelFiles::document() const {
    std::lock_guard lock(mutex_);
    std::ifstream file(folder_ + "/" + documentName, std::ios::binary);
    if (!file) return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<levels/>\n";
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string LevelFiles::upload(const std::string& text) {
    if (text.size() > mostDocument) return "the document is larger than " + std::to_string(mostDocument) + " bytes";
    xml::Limits limits;
    limits.maxBytes = mostDocument;
    limits.maxDepth = 8;
    // The parse is only a check, done before the lock is taken; what gets stored is the text as it
    // came, not a rewritten tree.
    const xml::Document parsed = xml::parse(text, limits);
    if (!parsed.ok()) return "the document is not a levels document: " + parsed.error;
    std::lock_guard lock(mutex_);
    // Written beside and moved in place, so that a broken upload never leaves half a document.
    const std::string path = folder_ + "/" + documentName, partial = path + ".part";
    {
        // The inner block closes the stream before the rename below needs the finished file.
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file) return "the document cannot be written";
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    return error ? "the document cannot be kept: " + error.message() : "";
}

std::string LevelFiles::report(const std::string& text, const std::string& when) {
    if (text.empty()) return "the report is empty";
    if (text.size() > mostReport) return "the report is larger than " + std::to_string(mostReport) + " bytes";
    std::lock_guard lock(mutex_);
    std::ofstream file(folder_ + "/" + reportsName, std::ios::binary | std::ios::app);
    file << "---- " << when << "\n" << text << "\n";
    return file ? "" : "the report cannot be written";
}

}  // namespace standin
