import Guide.Theme

// One of a set of choices: checking it unchecks its siblings.
CheckBox {
    styleName: "radio"
    autoExclusive: true
}
