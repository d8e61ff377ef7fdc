import QtQuick
import Guide.Common

// Shows a WebContent once it has loaded. Each load gets a new web view, and the first one starts the engine.
Item {
    id: pane

    required property WebContent content
    readonly property bool hasPage: content.phase === WebContent.Loading || content.phase === WebContent.Shown

    // By address, so that nothing imports the web engine before it is needed.
    onHasPageChanged: hasPage ? page.setSource("WebPage.qml", { content: content }) : page.setSource("")

    Timer {
        interval: 250 // the card's fade
        running: pane.content.phase === WebContent.Launched
        onTriggered: pane.content.load()
    }

    Loader {
        id: page
        anchors.fill: parent
        visible: pane.content.phase === WebContent.Shown
    }
}
