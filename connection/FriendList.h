// What the friend picker lists: the friends to invite, filtered by a search text, in lines of six a page,
// each with its own tick; and the ids that Send hands over.
#pragma once

#include <string>
#include <vector>

namespace connection {

class FriendList {
public:
    static constexpr int perPage = 6, mostLines = 100, mostSent = 50;
    static constexpr size_t longestName = 21, shortName = 20;

    struct Line {
        std::string id, name, avatar;
        bool ticked = true;
    };

    // Parallel lists; missing names or pictures read as empty.
    void setFriends(std::vector<std::string> ids, std::vector<std::string> names, std::vector<std::string> avatars);
    // The search text; "" lists everyone. Listing again ticks every line as the select-all box is.
    void setFilter(const std::string& text);
    const std::string& filter() const { return filter_; }
    void list();

    const std::vector<Line>& lines() const { return lines_; }
    // The index of the last page.
    int pages() const { return pages_; }
    int page = 0;
    void previousPage();
    void nextPage();

    bool allTicked() const { return all_; }
    void toggleAll();
    void toggle(size_t line);
    // The ticked ids in list order, at most fifty.
    std::vector<std::string> chosen() const;

    // A name as a line shows it: longer than 21 characters, its first 20 and "..".
    static std::string shown(const std::string& name);

private:
    std::vector<std::string> ids_, names_, avatars_;
    std::string filter_;
    std::vector<Line> lines_;
    int pages_ = 0;
    bool all_ = true;
};

}  // namespace connection
