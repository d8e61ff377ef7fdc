import Guide.Programme
import Guide.Renderer

// Shows a SessionList and hands it the taps.
RowList {
    id: list

    required property SessionList sessions

    objectName: "sessions"
    model: sessions
    kind: RowKind.AccessoryButtonListItemRenderer
    labelField: sessions.labelField
    secondLineField: "sessionDateStr"
    onPicked: index => list.sessions.sessionSelected(index)
    onPlannerToggled: index => list.sessions.toggle(index)
}
