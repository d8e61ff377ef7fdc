import QtQuick
import QtQuick.Templates as T
import Guide.Renderer
import Guide.Theme

// One row of a list, drawn as its kind decides from its record. It keeps nothing, so any record can reuse it.
T.AbstractButton {
    id: row

    required property listedRow record
    property int kind
    property string labelField
    property string secondLineField
    property string accessoryField
    property bool selected: false

    readonly property rowLook look: record.look(kind, down, selected)
    // Read once here: every binding that reads the record is evaluated again for each new one.
    readonly property bool hasStar: record.hasStar
    readonly property real gap: 20 * Theme.scale
    readonly property real linesHeight: label.height + (secondLine.text ? secondLine.height : 0)
    readonly property real pictureHeight:
        picture.texture.loaded ? Math.min(width * picture.texture.height / picture.texture.width, 1000) : 0

    signal plannerToggled

    implicitHeight: Math.round(Math.max(pictureHeight || look.minHeight * Theme.scale,
                                        topPadding + linesHeight + bottomPadding))
    leftPadding: (look.leftPadding + look.labelOffset) * Theme.scale + (icon.width > 0 ? icon.width + gap : 0)
    topPadding: look.topPadding * Theme.scale
    rightPadding: look.rightPadding * Theme.scale + (hasStar ? star.width + gap : 0)
                  + (mark.width > 0 ? mark.width + gap : 0) + (accessory.text ? accessory.width + gap : 0)
    bottomPadding: look.bottomPadding * Theme.scale
    text: record.text(labelField)
    enabled: record.takesTaps(labelField)
    focusPolicy: Qt.NoFocus
    hoverEnabled: false

    background: Rectangle {
        color: row.look.color

        Skin {
            anchors.fill: parent
            name: row.look.skin
        }
    }

    Texture {
        id: picture
        anchors.fill: parent
        name: Theme.skins.find(row.look.picture).loaded ? row.look.picture : row.look.placeholder
        fillMode: Image.PreserveAspectCrop
    }

    Texture {
        id: icon
        x: Math.round(row.look.leftPadding * Theme.scale)
        anchors.verticalCenter: parent.verticalCenter
        name: row.look.icon
    }

    Label {
        id: label
        x: Math.round(row.leftPadding)
        y: Math.round(row.topPadding + (row.availableHeight - row.linesHeight) * (row.look.alignBottom ? 1 : 0.5))
        width: row.width - x - row.rightPadding
        text: row.text
        html: row.look.html
        format: Theme.format(row.look.format)
        horizontalAlignment: row.look.horizontalAlignment
        wrapMode: row.look.wraps ? Text.Wrap : Text.NoWrap
        elide: row.look.wraps ? Text.ElideNone : Text.ElideRight
    }

    Label {
        id: secondLine
        anchors.top: label.bottom
        x: label.x
        // A date line needs nearly the whole row, and the star has a margin of its own.
        width: label.width + (row.hasStar ? row.gap : 0)
        // Most lists have no second line, and then a new record need not be asked.
        text: row.secondLineField ? row.record.text(row.secondLineField) : ""
        html: label.html
        format: Theme.format(row.look.secondLineFormat)
        wrapMode: label.wrapMode
        elide: label.elide
    }

    Label {
        id: accessory
        x: Math.round(row.width - row.look.rightPadding * Theme.scale - width)
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, Math.round(row.width / 3))
        text: row.accessoryField ? row.record.text(row.accessoryField) : ""
        html: label.html
        format: Theme.format(row.look.secondLineFormat)
        elide: Text.ElideRight
    }

    Texture {
        id: mark
        x: Math.round(row.width - row.look.rightPadding * Theme.scale - width)
        anchors.verticalCenter: parent.verticalCenter
        visible: row.selected
        name: row.look.mark
    }

    // Most rows have no star, and a button is costly to make, so only the rows that show one have one.
    Loader {
        id: star
        x: Math.round(row.width - row.look.rightPadding * Theme.scale - width)
        anchors.verticalCenter: parent.verticalCenter
        active: row.hasStar
        sourceComponent: Button {
            objectName: "plannerStar"
            styleName: "addVeltoButton"
        }
    }
    Binding {
        target: star.item as Button
        property: "checked"
        value: row.record.inPlanner
        when: star.item !== null
    }
    Connections {
        target: star.item as Button

        function onClicked() { row.plannerToggled() }
    }
}
