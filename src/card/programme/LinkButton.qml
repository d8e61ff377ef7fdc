import QtQuick
import Guide.Theme

// A line of a section that leads somewhere. Its text lines up with the section's title.
Button {
    width: parent?.width ?? 0
    leftPadding: 20 * Theme.scale
    rightPadding: leftPadding
    horizontalAlignment: Text.AlignLeft
    wrapMode: Text.Wrap
}
