// The window of the example: the countries in a table, and the status bar in the footer
// following the table's current row.
import QtQuick
import QtQuick.Controls
import Zorv.StatusBar

ApplicationWindow {
    id: window

    required property var countries

    width: 720
    height: 480
    visible: true
    title: qsTr("Countries")
    // The controls take the application's palette, light or dark, as the status bar does.
    color: system.window
    palette.window: system.window
    palette.windowText: system.windowText
    palette.base: system.base
    palette.text: system.text
    palette.button: system.button
    palette.buttonText: system.buttonText
    palette.highlight: system.highlight
    palette.highlightedText: system.highlightedText

    SystemPalette {
        id: system
    }

    HorizontalHeaderView {
        id: header
        syncView: table
        anchors.left: table.left
        anchors.top: parent.top
    }

    TableView {
        id: table
        objectName: "table"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: window.countries
        selectionBehavior: TableView.SelectRows
        selectionModel: ItemSelectionModel { model: window.countries }
        columnWidthProvider: column => column === 0 ? 160 : 110

        // A cell shows its value; the selected row is highlighted.
        delegate: Rectangle {
            id: cell

            required property var model
            required property bool selected

            implicitHeight: 26
            color: selected ? window.palette.highlight : window.palette.base

            Text {
                anchors.fill: parent
                anchors.leftMargin: 6
                verticalAlignment: Text.AlignVCenter
                text: cell.model.display ?? ""
                color: cell.selected ? window.palette.highlightedText : window.palette.text
                elide: Text.ElideRight
            }
        }
    }

    footer: StatusBar {
        model: window.countries
        currentRow: table.currentRow

        StatusPanel { name: "State"; style: StatusPanel.DataState; width: 80 }
        StatusPanel { name: "RecCount"; style: StatusPanel.RecCount; width: 80 }
        StatusPanel {
            name: "Population"
            style: StatusPanel.FieldValue
            fieldName: "Population"
            alignment: Qt.AlignRight
            width: 110
        }
        StatusPanel { name: "Caps"; style: StatusPanel.Caps; width: 40 }
        StatusPanel { name: "Time"; style: StatusPanel.Time; width: 70 }
        StatusPanel {
            name: "Progress"
            style: StatusPanel.Progress
            width: 100
            maximum: table.rows
            progress: table.currentRow + 1
        }
    }
}
