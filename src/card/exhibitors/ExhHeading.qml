import QtQuick
import Guide.Exhibitors
import Guide.Pictures
import Guide.Theme

// An exhibitor's logo, or else the name, with the gap below it.
Item {
    id: heading

    required property ExhibitorDetailSub card
    required property real logoHeight
    // Whether the room of a logo is kept, although none shows.
    property bool keepsRoom: false
    readonly property bool showsName: logo.isEmpty && !card.isLoadingLogo && card.exhName !== ""

    height: Math.max(keepsRoom || !logo.isEmpty ? logoHeight + 20 * Theme.scale : 0,
                     showsName ? name.height + 40 * Theme.scale : 0)

    Picture {
        id: logo
        objectName: "logo"
        width: isEmpty ? 0 : Math.min(heading.width, height / aspect)
        height: heading.logoHeight
        visible: !isEmpty
        image: heading.card.logo
    }
    Label {
        id: name
        objectName: "exhibitorName"
        width: parent.width
        visible: heading.showsName
        styleName: "exhDetailTitleBold"
        wrapMode: Text.Wrap
        text: heading.card.exhName
    }
}
