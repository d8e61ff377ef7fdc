pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Guide.Theme

// Tabs of equal width. A tap only asks for a tab: its owner answers `picked` by setting `currentIndex`.
T.Control {
    id: bar

    property list<string> labels
    property int currentIndex: -1

    signal picked(int index)

    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight

    contentItem: RowLayout {
        spacing: 0

        Repeater {
            model: bar.labels

            Button {
                required property int index
                required property string modelData

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: look.minWidth
                styleName: "tab"
                text: modelData
                checked: index === bar.currentIndex
                onClicked: if (!checked) bar.picked(index)
            }
        }
    }
}
