#pragma once

#include <string>

namespace zorv {

// Writes the sample database to a new file at Path, creating its folders: the table
// "country.db" with the 18 largest countries of the Americas (Name, Capital, Continent, Area
// in km2, Population). The file appears whole or not at all. Raises EDatabaseError naming Path
// when it cannot be written.
void CreateSampleDatabase(const std::string& Path);

}  // namespace zorv
