import QtQuick
import Guide.Theme

// A text in a label style. It is shown literally unless it is marked as HTML, and a time keeps its AM or PM
// on its line.
FormattedText {
    property string text
    property string styleName
    // To be set once: while it changes, markup that was shown literally could be read as HTML.
    property bool html: false
    // Rich text is slow to lay out and cannot be elided, so it is kept for texts that need it.
    readonly property bool rich: html && Theme.hasMarkup(text)

    format: Theme.labelFormat(styleName)
    // Not by way of `rich`: the format could turn rich while unchecked markup is still shown. An empty text,
    // as most second lines of rows are, is not asked about.
    shownText: text && Theme.shownText(text, html)
    textFormat: rich ? Text.RichText : Text.PlainText
}
