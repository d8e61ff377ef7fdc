import QtQuick
import Guide.Programme
import Guide.Renderer
import Guide.Theme

// One question of a survey: its bar, then a scale of five or a box for a comment.
Column {
    id: question

    required property SurveyForm form
    required property int index
    required property listedRow record
    readonly property bool isComment: form.isComment(index)

    spacing: 10 * Theme.scale

    SectionBar {
        width: parent.width
        styleName: "exhDetailTitleBold"
        title: question.record.text("heading")
    }
    Label {
        width: parent.width
        visible: !question.isComment
        styleName: "confDetailTitle"
        html: true
        wrapMode: Text.Wrap
        text: question.record.text("QuestionText")
    }
    TabBar {
        objectName: "surveyPicker"
        x: 20 * Theme.scale
        width: parent.width - 2 * x
        visible: !question.isComment
        labels: ["1", "2", "3", "4", "5"]
        currentIndex: labels.indexOf(question.record.text("answer"))
        onPicked: tab => question.form.rate(question.index, tab + 1)
    }
    TextArea {
        objectName: "surveyComment"
        width: parent.width
        height: 150 * Theme.scale
        visible: question.isComment
        onTextChanged: question.form.comment(question.index, text)
    }
}
