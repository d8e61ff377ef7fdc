import QtQuick

// Holds the cards that are open over the deck.
Item {
    id: layer

    property bool isSliding

    anchors.fill: parent
    z: 1

    TouchShield {
        z: 1
        visible: layer.isSliding
    }
}
