import QtQuick
import QtWebEngine
import Guide.Common
import Guide.Theme

// The device's web view.
WebEngineView {
    id: page

    required property WebContent content

    objectName: "webPage"
    // A page's pixel is two of the design's, as in a phone's own browser.
    zoomFactor: Math.min(5, Math.max(0.25, 2 * Theme.scale))
    settings.errorPageEnabled: false
    settings.localContentCanAccessFileUrls: false
    settings.localContentCanAccessRemoteUrls: true
    settings.showScrollBars: false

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
    Component.onCompleted: content.isWeb ? url = content.address : loadHtml(content.html)
}
