import Guide.Theme

// A labelled box that a tap checks and unchecks.
Button {
    styleName: "check"
    checkable: true
}
