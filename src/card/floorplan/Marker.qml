import QtQuick
import Guide.Floorplan
import Guide.Theme

// A pin that drops from the top of the plan until its tip rests on a point.
Texture {
    required property Mark mark

    objectName: name
    x: mark.point.x - width / 2
    y: (mark.point.y - height) * mark.arrival
    visible: mark.arrival > 0
    opacity: mark.arrival
    textureScale: 1
}
