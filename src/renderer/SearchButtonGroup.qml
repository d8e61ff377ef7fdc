pragma ComponentBehavior: Bound

import QtQuick
import Guide.Renderer
import Guide.Theme

// A title over a button for each recent search. It shows nothing until it has a model.
Item {
    id: group

    property string title
    // The most characters of a search text that a button shows, or -1 for all.
    property int limit: 15
    property RowListModel model
    readonly property real margin: 40 * Theme.scale
    readonly property real gap: 10 * Theme.scale

    signal searchSelect(string text)

    implicitWidth: Theme.stageWidth
    implicitHeight: model ? flow.y + flow.height : 0

    Label {
        id: heading
        x: group.margin
        visible: group.model !== null
        text: group.title
    }

    SearchButtonFlow {
        id: flow
        x: group.margin
        y: heading.height + group.gap
        width: group.width - 2 * group.margin
        spacing: group.gap

        Repeater {
            model: group.model

            Button {
                required property listedRow record

                width: Math.min(implicitWidth, flow.width)
                styleName: "quietButton"
                text: flow.label(record.text("SearchText"), group.limit)
                onClicked: group.searchSelect(flow.searchText(text))
            }
        }
    }
}
