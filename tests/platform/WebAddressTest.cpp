/*
 * Checks which texts count as web addresses and how text is escaped for use in one.
 */
#include <gtest/gtest.h>

#include "platform/Http.h"

TEST(WebAddress, OnlyHttpAndHttpsWithAHostAndNoBlanks) {
    struct Case {
        const char* url;
        bool web;
    };
    for (auto c : {Case{"https://game.test/page?a=1", true}, Case{"HTTP://Game.Test", true},
                   Case{"http://user@host.test/", true}, Case{"http://127.0.0.1:8080", true}, Case{"https://", false},
                   Case{"http:///path", false}, Case{"https://:80/", false}, Case{"ftp://host.test/", false},
                   Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"", false},
                   Case{"https://host.test/a b", false}, Case{"https://host.test/\n--flag", false},
                   Case{" https://host.test/", false}, Case{"httpsx://host.test/", false}}) {
        EXPECT_EQ(platform::isWebAddress(c.url), c.web) << c.url;
    }
}

TEST(WebAddress, UrlEncodeKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(platform::urlEncode("AZaz09-_.~"), "AZaz09-_.~");
    EXPECT_EQ(platform::urlEncode("a b&c=d/e?"), "a%20b%26c%3Dd%2Fe%3F");
    // Escaping goes byte by byte, so "ü", two bytes in UTF-8, becomes two escapes.
    EXPECT_EQ(platform::urlEncode("ü+%"), "%C3%BC%2B%25");
    // The length is given because a zero byte would otherwise end the text.
    EXPECT_EQ(platform::urlEncode(std::string_view("\0\xff", 2)), "%00%FF");
}
