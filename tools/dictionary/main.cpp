/*
 * Command-line tool that reads the affix rules, the entries and the excluded words, expands them
 * into forms, and either lists these or packs them into one or two files. Every failure arrives as
 * an exception at the handler of main, which returns 1; wrong usage returns 2.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "dictionary/forms.h"
#include "kit/dictionary_file.h"

namespace {

std::string readFile(const std::string& path) {
  std::ostringstream text;
  // Inserting a buffer that yields no characters sets the stream's failbit, so an empty file is
  // refused just like one that cannot be opened.
  if (!(text << std::ifstream(path, std::ios::binary).rdbuf()))
    throw std::runtime_error("cannot read " + path);
  return text.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  // Flushes within the check, because an error on closing in the destructor would go unnoticed.
  if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace verbolina;
  if (argc < 4 || argc > 6) {
    std::cerr
        << "Usage: make-dictionary AFF DIC NOT_WORDS [OUTPUT [BROWSER_OUTPUT]]\n"
           "Expands a Hunspell dictionary into a word graph, and writes it also as the browser downloads\n"
           "it. Without OUTPUT, lists the words.\n";
    return 2;
  }
  const auto forms = playableForms(Affixes(readFile(argv[1])), readFile(argv[2]), readFile(argv[3]));
  if (argc == 4) {
    for (const std::string& form : forms) std::cout << form << '\n';
    return 0;
  }
  const std::string file = dictionaryFile(forms);
  writeFile(argv[4], file);
  if (argc == 6) writeFile(argv[5], spreadDictionary(file));
} catch (const std::exception& error) {
  std::cerr << "make-dictionary: " << error.what() << '\n';
  return 1;
}
