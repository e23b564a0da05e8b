// Not an example: a program that includes only the form-definition reader, as one that loads a
// stored form from a file does, and reads a class of each library by its name. Prints the class
// of each object it read.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/FormReader.h"

int main() try {
  for (const std::string ClassName : {"TForm", "TLabel", "TTable", "TStatusbarZorv"}) {
    const std::unique_ptr<zorv::TComponent> Read(
        zorv::ReadComponentDefinition("object Read: " + ClassName + "\nend\n", nullptr));
    std::printf("read %s\n", std::string(Read->ClassName()).c_str());
  }
  return 0;
} catch (const std::exception& E) {
  std::fprintf(stderr, "read_by_name: %s\n", E.what());
  return 1;
}
