import QtQuick
import Guide.Common
import Guide.Theme

// The page of one calendar entry: its subject, with the children in a column below it.
DetailPage {
    property alias subject: heading.text

    spacing: margin

    Label {
        id: heading
        width: parent.width
        styleName: "exhDetailTitleBold"
        html: true
        wrapMode: Text.Wrap
    }
}
