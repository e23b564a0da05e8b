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
    palette.mid: system.mid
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

        // The column titles in the palette's button colours: Qt 6.4's styles draw their header
        // views in fixed light colours, dark palette or not.
        delegate: Rectangle {
            id: title

            required property var model

            implicitWidth: label.implicitWidth + 16
            implicitHeight: label.implicitHeight + 16
            color: window.palette.button
            border.color: window.palette.mid

            Text {
                id: label
                anchors.centerIn: parent
                text: title.model.display ?? ""
                color: window.palette.buttonText
            }
        }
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
        focus: true

        // F2 edits the current cell, as a double click does.
        Keys.onPressed: event => {
            const current = itemAtCell(Qt.point(currentColumn, currentRow));
            if (event.key === Qt.Key_F2 && current) {
                current.editing = true;
                event.accepted = true;
            }
        }

        // A cell shows its value; the selected row is highlighted. A double click or F2 edits
        // the cell in place: Enter writes the new value to the model, Escape or a click elsewhere
        // leaves the cell as it was. The edit goes through the model's setData with the edit
        // role, which every editable model takes (an SQL table model takes no other, and gives
        // its delegates the display role alone).
        delegate: Rectangle {
            id: cell

            required property var model
            required property int row
            required property int column
            required property bool selected
            property bool editing: false

            implicitHeight: 26
            color: selected ? window.palette.highlight : window.palette.base

            Text {
                anchors.fill: parent
                anchors.leftMargin: 6
                verticalAlignment: Text.AlignVCenter
                visible: !cell.editing
                text: cell.model.display ?? ""
                color: cell.selected ? window.palette.highlightedText : window.palette.text
                elide: Text.ElideRight
            }

            TapHandler {
                onDoubleTapped: cell.editing = true
            }

            Loader {
                anchors.fill: parent
                active: cell.editing
                // A focus scope: the editor has the keys while it is open, the table after it.
                focus: cell.editing
                sourceComponent: TextField {
                    readonly property var index: window.countries.index(cell.row, cell.column)

                    text: window.countries.data(index, Qt.EditRole) ?? ""
                    // Area and population are whole numbers: Enter does nothing until the text
                    // is one, so no word or empty text reaches the table.
                    validator: ["Area", "Population"].includes(
                                   window.countries.headerData(cell.column, Qt.Horizontal))
                               ? wholeNumber : null
                    IntValidator {
                        id: wholeNumber
                        bottom: 0
                    }
                    Component.onCompleted: {
                        selectAll();
                        forceActiveFocus();
                    }
                    // A value the model refuses stays in the editor, to be corrected.
                    onAccepted: {
                        if (window.countries.setData(index, text, Qt.EditRole))
                            cell.editing = false;
                    }
                    onActiveFocusChanged: {
                        if (!activeFocus)
                            cell.editing = false;
                    }
                    Keys.onEscapePressed: cell.editing = false
                }
            }

            // A cell scrolled away and used again for another value is not being edited.
            TableView.onPooled: editing = false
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
        StatusPanel { name: "Time"; style: StatusPanel.Time; width: 100 }
        StatusPanel {
            name: "Progress"
            style: StatusPanel.Progress
            width: 100
            maximum: table.rows
            progress: table.currentRow + 1
        }
    }
}
