import QtQuick
import QtQuick.Templates as T
import Guide.Theme

// A modal pop-up over the dimmed stage. A tap beside it and the device's back key close it.
T.Popup {
    id: popUp

    implicitWidth: contentWidth + leftPadding + rightPadding
    implicitHeight: contentHeight + topPadding + bottomPadding
    modal: true
    closePolicy: T.Popup.CloseOnReleaseOutside
    onAboutToShow: Theme.popUp = popUp

    T.Overlay.modal: Rectangle {
        color: Qt.alpha("#1A1816", 0.75)
    }
}
