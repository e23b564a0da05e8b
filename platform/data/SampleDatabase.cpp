#include "platform/data/SampleDatabase.h"

#include <unistd.h>

#include <filesystem>

#include "platform/core/SysUtils.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/private/SqliteConnection.h"

namespace zorv {

namespace {

// The sample data: the 18 largest countries of the Americas by area. Central American and
// Caribbean countries count as North America. Areas are in square kilometres; populations are
// the counts of each country's most recent national census at the time of writing.
constexpr const char* SampleScript = R"sql(
BEGIN;
CREATE TABLE "country.db" (
  Name VARCHAR(24) NOT NULL PRIMARY KEY,
  Capital VARCHAR(24),
  Continent VARCHAR(24),
  Area INTEGER,
  Population INTEGER
);
INSERT INTO "country.db" (Name, Capital, Continent, Area, Population) VALUES
  ('Argentina', 'Buenos Aires', 'South America', 2780400, 46044703),
  ('Bolivia', 'Sucre', 'South America', 1098581, 10059856),
  ('Brazil', 'Brasília', 'South America', 8515767, 203062512),
  ('Canada', 'Ottawa', 'North America', 9984670, 36991981),
  ('Chile', 'Santiago', 'South America', 756102, 17574003),
  ('Colombia', 'Bogotá', 'South America', 1141748, 48258494),
  ('Cuba', 'Havana', 'North America', 109884, 11167325),
  ('Ecuador', 'Quito', 'South America', 283561, 16938986),
  ('Guyana', 'Georgetown', 'South America', 214969, 747884),
  ('Honduras', 'Tegucigalpa', 'North America', 112492, 8303771),
  ('Mexico', 'Mexico City', 'North America', 1964375, 126014024),
  ('Nicaragua', 'Managua', 'North America', 130373, 5142098),
  ('Paraguay', 'Asunción', 'South America', 406752, 6109903),
  ('Peru', 'Lima', 'South America', 1285216, 31237385),
  ('Suriname', 'Paramaribo', 'South America', 163820, 541638),
  ('United States', 'Washington, D.C.', 'North America', 9833520, 331449281),
  ('Uruguay', 'Montevideo', 'South America', 176215, 3286314),
  ('Venezuela', 'Caracas', 'South America', 916445, 27227930);
COMMIT;
)sql";

}  // namespace

void CreateSampleDatabase(const std::string& Path) {
  namespace fs = std::filesystem;
  // The database is written under a name of this process's own and then renamed into place,
  // so an interrupted creation never leaves a half-filled sample behind.
  const fs::path Target(Path);
  const fs::path Partial = Target.string() + ".part" + std::to_string(getpid());
  std::error_code Ignored;
  try {
    if (Target.has_parent_path())
      fs::create_directories(Target.parent_path());
    fs::remove(Partial, Ignored);
    {
      TSqliteConnection Database(Partial.string(), true);
      Database.Execute(SampleScript);
    }
    fs::rename(Partial, Target);
  } catch (const std::exception& E) {
    fs::remove(Partial, Ignored);
    throw EDatabaseError(
        Format("Cannot create the sample database '%s': %s", {Path, std::string(E.what())}));
  }
}

}  // namespace zorv
