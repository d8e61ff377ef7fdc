import Guide.Exhibitors
import Guide.Renderer

// A card's exhibitors, each with its planner star.
RowList {
    required property ExhibitorList exhibitors

    objectName: "exhibitorRows"
    anchors.fill: parent
    model: exhibitors
    kind: RowKind.SearchListItemRenderer
    labelField: exhibitors.labelField
    onPicked: index => exhibitors.exhSelected(index)
    onPlannerToggled: index => exhibitors.accessoryButtonHandler(index)
}
