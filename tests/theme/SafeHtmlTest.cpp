/*
 * Feeds pieces of HTML to safeHtml and compares each result with the exact text expected, from
 * plain formatting to tags that would load a file.
 */
#include "theme/SafeHtml.h"

#include "support/Testing.h"

TEST(SafeHtml, KeepsTextAndFormattingAndNothingThatLoads)
{
    // Each pair holds the input and its expected output. In "<im<img>g src=x>" removing the inner
    // tag joins the rest into a new img tag, so its opening bracket has to come out escaped.
    const std::pair<QString, QString> cases[]{
        {"<B>Caf&eacute;</B> &#8364;", "<b>Caf&eacute;</b> &#8364;"},
        {"<font face='x' color='#ff0000'>red</font>", R"(<font color="#ff0000">red</font>)"},
        {"<a href='file:///etc/passwd'>link</a><o:p></o:p>", "link"},

        // Text that only looks like markup
        {"R&D <Labs> 1 < 2", "R&amp;D &lt;Labs> 1 &lt; 2"},
        {"Write to <a@example.org>", "Write to &lt;a@example.org>"},
        {"cut off <b", "cut off &lt;b"},

        // Line breaks
        {"one\r\ntwo\nthree", "one<br>two<br>three"},
        {"<ul>\n\t<li>one</li>\n</ul>\ntwo<br />\nthree\n", "<ul><li>one</li></ul>two<br>three"},

        // Ways to name a file
        {"a<IMG\nsrc=file:///x.png>b<img/src=x>", "ab"},
        {"<img alt='<' src=x>", "&lt;img alt='&lt;' src=x>"},
        {"<im<img>g src=x>", "&lt;img src=x>"},
        {"<table background=x.png style='background-image:url(x)'>", "<table>"},
        {"<link rel=stylesheet href=x><style>@import 'x';</style>a<!-- <img src=x> -->", "a"},
        {"a<script>unclosed", "a"},
    };
    // The input is printed on failure, as the cases have no names.
    for (const auto& [html, safe] : cases)
        EXPECT_EQ(safeHtml(html), safe) << html;
}
