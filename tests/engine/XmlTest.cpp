// The XML reader: prefixes, entities, CDATA and the bounds that protect against hostile text.
#include <gtest/gtest.h>

#include "engine/xml/Xml.h"
TEST(Xml, ReadsWithPrefixesAndBounds) {
    auto doc = xml::parse(
        R"(<?xml version="1.0"?><env:Envelope xmlns:env="x"><env:Body><ns1:r a="1"> <v>12</v><v>&lt;3</v><![CDATA[<raw>]]></ns1:r></env:Body></env:Envelope>)");
    ASSERT_TRUE(doc.ok()) << doc.error;
    const xml::Element* r = doc.root->find("r");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->attribute("a"), "1");
    EXPECT_EQ(r->childText("v"), "12");
    EXPECT_EQ(r->childrenNamed("v")[1]->text, "<3");
    EXPECT_NE(r->text.find("<raw>"), std::string::npos);
    std::string deep;
    for (int i = 0; i < 100; ++i) deep += "<a>";
    for (int i = 0; i < 100; ++i) deep += "</a>";
    EXPECT_NE(xml::parse(deep).error.find("deeper"), std::string::npos);
    EXPECT_NE(xml::parse("<a><b></a>").error.find("not XML"), std::string::npos);
    EXPECT_FALSE(xml::parse("").ok());
    EXPECT_FALSE(xml::parse("plain text").ok());
    // A character reference that names no character would come out as a NUL; one that names one is read.
    for (const char* nothing : {"<a>&#0;</a>", "<a b=\"x&#;\"/>", "<a>&#x;</a>", "<a><b>&#x0;</b></a>"})
        EXPECT_NE(xml::parse(nothing).error.find("names no character"), std::string::npos) << nothing;
    EXPECT_EQ(xml::parse("<a b=\"&#65;\">&#x42;</a>").root->text, "B");
}

TEST(Xml, NestingIsCountedAsTheParserReadsTags) {
    // "/>" inside an attribute's value ends no tag: each of these elements stays open.
    std::string quoted;
    for (int i = 0; i < 100; ++i) quoted += "<a x=\"/>\" y='/>'>";
    for (int i = 0; i < 100; ++i) quoted += "</a>";
    EXPECT_NE(xml::parse(quoted).error.find("deeper"), std::string::npos) << xml::parse(quoted).error;
    // Deep enough to exhaust the stack of a recursive reader, yet well inside the size limit.
    std::string hostile;
    for (int i = 0; i < 200000; ++i) hostile += "<a b=\"/>\">";
    EXPECT_NE(xml::parse(hostile).error.find("deeper"), std::string::npos);
    // Leaves count as a level of their own; what the parser skips counts nothing.
    const xml::Limits two{1 << 10, 2, 100};
    EXPECT_TRUE(xml::parse("<a><b/><c x=\"<d>\"/></a>", two).ok());
    EXPECT_FALSE(xml::parse("<a><b><c/></b></a>", two).ok());
    EXPECT_TRUE(xml::parse("<a><!-- <b><c> --><![CDATA[<b><c>]]><?p <b><c> ?></a>", two).ok());
}
