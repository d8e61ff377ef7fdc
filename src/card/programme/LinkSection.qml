pragma ComponentBehavior: Bound

import QtQuick
import Guide.Programme
import Guide.Renderer
import Guide.Theme

// A section bar over a link for each row. Without rows it takes no room.
Column {
    id: section

    required property RowListModel links
    property alias title: bar.title
    property string labelField
    property string linkStyleName

    signal picked(int index)

    visible: links.count > 0
    spacing: 10 * Theme.scale

    SectionBar {
        id: bar
        width: parent.width
    }
    Column {
        width: parent.width

        Repeater {
            model: section.links

            LinkButton {
                required property int index
                required property listedRow record

                styleName: section.linkStyleName
                text: record.text(section.labelField)
                onClicked: section.picked(index)
            }
        }
    }
}
