import QtQuick
import Guide.Common
import Guide.Floorplan
import Guide.Pictures

// Shows a BoothMapView in a card's content area, and hands it the visitor's gestures.
Item {
    id: root

    required property BoothMapView map
    required property real headerHeight
    // What lies over the top of the content area; the plan is fitted below it.
    property real topReserve: 0

    objectName: "boothMap"
    anchors.fill: parent

    Binding {
        root.map.headerHeight: root.headerHeight
        root.map.topReserve: root.topReserve
        restoreMode: Binding.RestoreNone
    }

    TouchSheet {
        anchors.fill: parent
        visible: root.map.hasSheet
        onPanned: movement => root.map.pan(movement)
        onPinched: (a, b, newA, newB) => root.map.pinch(a, b, newA, newB)
        onTapped: point => root.map.tap(point)
        onTouchEnded: root.map.adjustBoothLabels()
    }

    Item {
        id: sheet
        objectName: "sheet"
        x: root.map.pose.centre.x - width / 2
        y: root.map.pose.centre.y - height / 2
        width: hall.width
        height: hall.height
        scale: root.map.pose.scale
        rotation: root.map.pose.angle
        opacity: root.map.alpha

        Picture {
            id: hall

            readonly property real snapshotScale: root.map.snapshotScale

            image: root.map.picture
            fillMode: Picture.Stretch
            layer.enabled: snapshotScale > 0
            // Qt.size() is the only way to write a size, whole or not.
            layer.textureSize: Qt.size(width * snapshotScale, height * snapshotScale) // qmllint disable type
            layer.smooth: true

            DrawingLayer {
                objectName: "boothLayer"
                drawing: root.map.boothShapes
                sheetScale: hall.snapshotScale || sheet.scale
            }
        }
        LabelLayer {
            objectName: "textLayer"
            lettering: root.map.lettering
        }
        CalloutLabel {
            anchors.bottom: lowerLabel.top
            mark: root.map.marks.upperLabel
        }
        CalloutLabel {
            id: lowerLabel
            y: -height - root.map.marks.labelGap
            mark: root.map.marks.lowerLabel
        }
        DrawingLayer {
            opacity: root.map.marks.line.arrival
            drawing: root.map.marks.line.drawing
            sheetScale: sheet.scale
        }
        Marker {
            name: "marker-start"
            mark: root.map.marks.startMarker
        }
        Marker {
            name: "marker-end"
            mark: root.map.marks.endMarker
        }
    }

    LoopingBar {
        anchors.centerIn: parent
        visible: root.map.phase === BoothMapView.Loading
    }
    MissingNotice {
        visible: root.map.phase === BoothMapView.Failed
        text: "This floor plan is not available."
    }
}
