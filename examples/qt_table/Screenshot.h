#pragma once

class QString;

namespace qt_table {

class TCountryWindow;

// Shows the window on the fifth country, lets it paint, and saves it as a PNG at Path.
bool SaveScreenshot(TCountryWindow& Window, const QString& Path);

}  // namespace qt_table
