pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Guide.Theme

// A button for each label: one below the other, or side by side in the "alertButtonGroup" style.
T.Control {
    id: group

    property list<string> labels
    property string styleName
    readonly property bool inAlert: styleName === "alertButtonGroup"

    signal picked(int index)

    implicitWidth: Math.max(inAlert ? 0 : 560 * Theme.scale, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: inAlert ? 12 * Theme.scale : 0
    spacing: (inAlert ? 12 : 18) * Theme.scale

    contentItem: GridLayout {
        flow: group.inAlert ? GridLayout.LeftToRight : GridLayout.TopToBottom
        columnSpacing: group.spacing
        rowSpacing: group.spacing

        Repeater {
            model: group.labels

            Button {
                required property int index
                required property string modelData

                Layout.fillWidth: true
                Layout.fillHeight: true
                styleName: group.inAlert ? "alertButton" : "buttonGroupButton"
                text: modelData
                onClicked: group.picked(index)
            }
        }
    }
}
