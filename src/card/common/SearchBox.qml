import QtQuick
import Guide.Card
import Guide.Common
import Guide.Theme

// A search field over a card's content, which its children make up. In search mode that content lies
// under a veil, and `results` over it.
Item {
    id: box

    required property SearchMode search
    // Whether the field shows outside search mode too.
    property bool alwaysShown: true
    property alias fieldEnabled: field.enabled
    property alias cancelStyleName: cancel.styleName
    property alias results: resultsArea.data
    default property alias content: contentArea.data
    readonly property bool isActive: search.isActive

    signal submitted

    anchors.fill: parent
    onIsActiveChanged: (isActive ? field : box).forceActiveFocus()

    Item {
        id: contentArea
        anchors.fill: parent
        anchors.topMargin: box.alwaysShown ? field.height : 0
    }

    TextField {
        id: field
        objectName: "searchField"
        width: parent.width - (box.isActive ? cancel.width : 0)
        visible: box.alwaysShown || box.isActive
        styleName: "searchTextInput"
        placeholderText: box.search.prompt
        inputMethodHints: Qt.ImhNoPredictiveText
        text: box.search.text
        onTextEdited: box.search.text = text
        onActiveFocusChanged: if (activeFocus) box.search.enter()
        onAccepted: box.submitted()
    }

    Rectangle {
        anchors.fill: resultsArea
        visible: opacity > 0
        opacity: box.isActive ? 0.75 : 0
        color: "black"

        Behavior on opacity {
            NumberAnimation { duration: 200 }
        }
        TouchShield {
            visible: box.isActive
        }
    }

    Button {
        id: cancel
        anchors.right: parent.right
        height: field.height
        visible: box.isActive
        text: "Cancel"
        onClicked: box.search.cancel()
    }

    Item {
        id: resultsArea
        anchors.fill: parent
        anchors.topMargin: field.height
        visible: box.isActive
    }
}
