import QtQuick
import QtQuick.Templates as T
import Guide.Theme

// Marks the control that it lies in while the keyboard has moved the focus there. It lies inside the control's
// edge, so that a control as wide as the stage, or one with another just below it, shows all of it.
Item {
    id: ring

    // A text input is no control and has no `visualFocus`; it tells the ring from its own focus.
    property bool shown: (parent as T.Control)?.visualFocus ?? false
    // Whether the control draws its skin, whose corners the ring follows, in the texture's own pixels.
    property bool unscaledSkin: false
    readonly property focusRingLook look: Theme.focusRing

    // The reasons for which a control's `visualFocus` is set.
    function byKeyboard(reason: int): bool {
        return reason === Qt.TabFocusReason || reason === Qt.BacktabFocusReason || reason === Qt.ShortcutFocusReason
    }

    objectName: "focusRing"
    anchors.fill: parent
    visible: shown

    Rectangle {
        id: outer
        anchors.fill: parent
        radius: ring.look.corner * (ring.unscaledSkin ? 1 : Theme.scale)
        color: "transparent"
        border.color: ring.look.outerColor
        border.width: ring.look.lineWidth
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: outer.border.width
        radius: Math.max(0, outer.radius - outer.border.width)
        color: "transparent"
        border.color: ring.look.innerColor
        border.width: ring.look.lineWidth
    }
}
