import QtQuick

// A thin rule.
Rectangle {
    height: 2
    color: "#C7C7C7"
}
