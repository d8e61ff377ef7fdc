import Guide.Programme
import Guide.Renderer

// A card's sessions, each with its date line and its planner star.
RowList {
    required property SessionList sessions

    objectName: "sessions"
    anchors.fill: parent
    model: sessions
    kind: RowKind.AccessoryButtonListItemRenderer
    labelField: sessions.labelField
    secondLineField: "sessionDateStr"
    onPicked: index => sessions.sessionSelected(index)
    onPlannerToggled: index => sessions.accessoryButtonHandler(index)
}
