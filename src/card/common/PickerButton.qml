import Guide.Common
import Guide.Renderer
import Guide.Theme

// The button of a card's picker, as wide as the stage.
PickerList {
    required property Picker picker

    width: Theme.stageWidth
    model: picker
    labelField: picker.labelField
    prompt: picker.prompt
    currentIndex: picker.currentIndex
    onPicked: index => picker.choose(index)
}
