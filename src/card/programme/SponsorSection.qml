pragma ComponentBehavior: Bound

import QtQuick
import Guide.Pictures
import Guide.Programme
import Guide.Renderer
import Guide.Theme

// A section bar over a session's sponsors, each beside its logo. Without sponsors it takes no room.
Column {
    id: section

    required property SponsorList sponsors
    readonly property real indent: 20 * Theme.scale

    visible: sponsors.count > 0
    spacing: 20 * Theme.scale

    SectionBar {
        width: parent.width
        title: section.sponsors.count > 1 ? "SPONSORS" : "SPONSOR"
    }
    Repeater {
        model: section.sponsors

        Item {
            id: sponsor

            required property int index
            required property listedRow record

            x: section.indent
            width: section.width - 2 * section.indent
            height: Math.max(logo.height, name.height)

            Picture {
                id: logo
                objectName: "sponsorLogo"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(sponsor.width / 3, 240 * Theme.scale)
                height: width * Math.min(aspect, 1)
                visible: !isEmpty
                image: section.sponsors.logoAt(sponsor.index)
            }
            Label {
                id: name
                anchors.verticalCenter: parent.verticalCenter
                x: logo.isEmpty ? 0 : logo.width + 10 * Theme.scale
                width: sponsor.width - x
                styleName: "exhDetailTitle"
                html: true
                wrapMode: Text.Wrap
                text: sponsor.record.text("SponsorName")
            }
        }
    }
}
