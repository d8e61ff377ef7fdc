import QtQuick
import Guide.Theme

// A plain text in one of the theme's formats.
Text {
    id: formatted

    property textStyle format
    // Lets Label, whose own text hides this one, say what is drawn.
    property alias shownText: formatted.text

    font: format.font
    color: format.color
    // Only rich text gets its leading by itself. Half of it is moved above the text, to keep that centred.
    lineHeight: textFormat === Text.RichText ? 1 : format.lineHeight
    topPadding: padding + Math.round(format.leading / 2)
    bottomPadding: padding - Math.round(format.leading / 2)
    textFormat: Text.PlainText
}
