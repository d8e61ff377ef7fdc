pragma ComponentBehavior: Bound

import QtQuick
import Guide.Exhibitors
import Guide.Pictures
import Guide.Theme

// An exhibitor's show features: numbered buttons over the one on show, with the gap below it.
Column {
    id: panel

    required property ExhDetailFeatures features
    readonly property bool showsFeature: features.phase === ExhDetailFeatures.Shown
    readonly property real gap: 10 * Theme.scale

    visible: features.phase !== ExhDetailFeatures.Unused
    spacing: 2 * gap
    bottomPadding: 2 * gap

    Grid {
        id: numbers
        columns: 7
        spacing: panel.gap

        Repeater {
            model: panel.features.buttonCount

            Button {
                required property int index

                width: (panel.width - (numbers.columns - 1) * panel.gap) / numbers.columns
                styleName: "quietButton"
                text: index + 1
                checked: index === panel.features.currFeatureIndex
                onClicked: panel.features.thumbButtonHandler(index)
            }
        }
    }

    Item {
        width: parent.width

        // What stands below the panel stays in its place while the next feature loads.
        Binding on height {
            when: panel.features.isPending || panel.features.phase !== ExhDetailFeatures.Loading
            value: Math.max(area.height, panel.showsFeature ? content.height : 0)
            restoreMode: Binding.RestoreNone
        }

        Rectangle {
            id: area
            width: parent.width
            height: width * 330 / 478
            visible: !panel.showsFeature
            color: "#DDDDDD"

            Label {
                anchors.centerIn: parent
                styleName: "exhDetailTitle"
                text: panel.features.status
            }
        }

        Column {
            id: content
            width: parent.width
            visible: panel.showsFeature

            Picture {
                objectName: "featurePicture"
                width: parent.width
                height: Math.min(area.height, width * aspect)
                visible: !isEmpty
                image: panel.features.picture
            }
            Texture {
                width: area.width
                height: area.height
                visible: panel.features.isVideo
                name: "videoScreenShot"

                Button {
                    objectName: styleName
                    anchors.centerIn: parent
                    width: area.width / 2
                    height: width * implicitHeight / Math.max(1, implicitWidth)
                    styleName: "playVideoButton"
                    onClicked: panel.features.videoThumbHandler()
                }
            }
            Column {
                width: parent.width
                topPadding: 2 * panel.gap
                spacing: panel.gap

                Label {
                    width: parent.width
                    visible: text !== ""
                    styleName: "exhDetailTitleBold"
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: panel.features.title
                }
                Label {
                    width: parent.width
                    visible: text !== ""
                    styleName: "exhDetailTitle"
                    html: true
                    wrapMode: Text.Wrap
                    text: panel.features.text
                }
            }
        }
    }
}
