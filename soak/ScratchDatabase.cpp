/*
 * Builds a sample database in a unique temporary folder, points the sample alias at it and undoes
 * both on destruction.
 */
#include "soak/ScratchDatabase.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/core/Exceptions.h"
#include "platform/data/DatabaseAliases.h"
#include "platform/data/private/SampleDatabase.h"

namespace soak {

using namespace zorv;

TScratchDatabase::TScratchDatabase() {
  std::string Template = (std::filesystem::temp_directory_path() / "zorv-soak-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so Template names the real folder only after this call.
  if (!mkdtemp(Template.data()))
    throw Exception("Cannot make a temporary folder for the soak's database");
  FFolder = Template;
  FFile = FFolder / "DBDEMOS.sqlite";
  CreateSampleDatabase(FFile.string());
  RegisterDatabaseAlias(SampleDatabaseAlias, FFile.string());
}

TScratchDatabase::~TScratchDatabase() {
  UnregisterDatabaseAlias(SampleDatabaseAlias);
  std::error_code Ignored;
  // The error code overload reports a failed removal without throwing, since an exception leaving
  // a destructor would end the program.
  std::filesystem::remove_all(FFolder, Ignored);
}

}  // namespace soak
