import QtQuick
import Guide.Card
import Guide.Common
import Guide.Keyword
import Guide.Renderer
import Guide.Theme

CardFrame {
    id: view

    required property KeywordSearchMain card

    SearchBox {
        search: view.card.search
        fieldEnabled: view.card.phase !== KeywordSearchMain.Waiting
        cancelStyleName: "quietButton"
        onSubmitted: view.card.submit()

        results: [
            Button {
                width: parent.width
                visible: view.card.phase === KeywordSearchMain.Typing
                text: "Search"
                onClicked: view.card.submit()
            },
            LoopingBar {
                width: parent.width
                height: 5
                visible: view.card.phase === KeywordSearchMain.Waiting
                period: 750
                delay: 100
            },
            RowList {
                anchors.fill: parent
                visible: view.card.phase === KeywordSearchMain.Showing
                model: view.card.groups
                kind: RowKind.SearchListItemRenderer
                labelField: "DisplayText"
                onPicked: index => view.card.groupSelected(index)
            }
        ]

        RowList {
            anchors.fill: parent
            visible: !view.card.isSearching
            model: view.card.subPages
            labelField: "PageTitle"
            onPicked: index => view.card.subPageSelected(index)
        }
    }
}
