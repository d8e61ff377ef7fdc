import QtQuick
import QtWebEngine
import Guide.Common
import Guide.Theme

// The device's web view.
WebEngineView {
    id: page

    required property WebContent content
    // The alert or question of the page's script that waits for the visitor.
    property JavaScriptDialogRequest scriptDialog

    objectName: "webPage"
    // A page's pixel is two of the design's, as in a phone's own browser.
    zoomFactor: Math.min(5, Math.max(0.25, 2 * Theme.scale))
    settings.errorPageEnabled: false
    settings.localContentCanAccessFileUrls: false
    settings.localContentCanAccessRemoteUrls: true
    settings.showScrollBars: false

    // The engine's own handle is in a module that the guide does without, and it crashes for want of one.
    touchHandleDelegate: Item {
        objectName: "touchHandle"
    }

    onLoadingChanged: info => {
        if (info.status === WebEngineView.LoadSucceededStatus)
            content.loadComplete()
        else if (info.status === WebEngineView.LoadFailedStatus)
            content.loadError()
    }
    onRenderProcessTerminated: content.loadError()
    onNavigationRequested: request => content.locationChanging(request.url) ? request.accept() : request.reject()
    onNewWindowRequested: request => { if (content.locationChanging(request.requestedUrl)) url = request.requestedUrl }
    onContextMenuRequested: request => request.accepted = true
    onTouchSelectionMenuRequested: request => request.accepted = true
    onJavaScriptDialogRequested: request => {
        request.accepted = true
        scriptDialog = request
        content.askForPage(request.message, request.type !== JavaScriptDialogRequest.DialogTypeAlert)
    }
    Component.onCompleted: content.isWeb ? url = content.address : loadHtml(content.html)

    Connections {
        target: page.content

        function onPageAnswered(isAccepted: bool) {
            isAccepted ? page.scriptDialog?.dialogAccept() : page.scriptDialog?.dialogReject()
        }
    }
}
