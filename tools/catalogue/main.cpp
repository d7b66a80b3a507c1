// Writes the resource catalogues Configs/ResourceEx.json (files with ids) and
// Configs/ResourceFiles.json (all files) of an asset folder into an output folder.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>

#include "catalogue/CatalogueBuilder.h"

namespace {

// Writes through a temporary file so that an interrupted build never leaves a partial catalogue
// that looks up to date.
void WriteCatalogue(const std::filesystem::path& file, const nlohmann::ordered_json& catalogue) {
  std::filesystem::create_directories(file.parent_path());
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << catalogue.dump(2) << '\n';
    if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, file);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Builds the resource catalogues of an asset folder"};
  std::filesystem::path assets;
  std::filesystem::path output;
  app.add_option("--assets", assets, "The asset folder to list")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--output", output, "The folder that receives Configs/ResourceEx.json")
      ->required();
  CLI11_PARSE(app, argc, argv);
  try {
    using catalogue::CatalogueBuilder;
    WriteCatalogue(output / "Configs/ResourceEx.json", CatalogueBuilder::Build(assets, true));
    WriteCatalogue(output / "Configs/ResourceFiles.json", CatalogueBuilder::Build(assets, false));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "oro_catalogue: %s\n", error.what());
    return 1;
  }
  return 0;
}
