/*
 * Packs a word graph behind a header, checks such a file, and regroups its bytes for better
 * compression. `dictionaryFault` is the one place that judges a file, and `unpackDictionary` turns
 * its answer into an exception. Regrouping checks nothing, so a downloaded file is unspread first
 * and then judged.
 */
#include "kit/dictionary_file.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace verbolina {
namespace {

constexpr std::uint64_t signature = 0x31'4757'4144'5A43;  // "CZDAWG1"

// Sixteen bytes without padding, copied to and from the file as they lie in memory, so the order
// of the fields is the file format.
struct Header {
  std::uint64_t signature;
  std::uint32_t size;
  std::uint32_t checksum;
};

// FNV-1a.
std::uint32_t checksumOf(std::string_view bytes) {
  std::uint32_t sum = 2166136261;
  // The bytes must be unsigned: a negative char would be sign-extended and change the upper bits
  // of the sum.
  for (const unsigned char byte : bytes) sum = (sum ^ byte) * 16777619;
  return sum;
}

constexpr std::size_t unitSize = 4;

// Moves byte b of unit u between u * unitSize + b and b * units + u, in the graph's whole units; the header
// and any bytes after the last whole unit stay where they are.
std::string regrouped(std::string_view file, bool spreading) {
  std::string moved(file);
  if (file.size() <= sizeof(Header)) return moved;
  const std::size_t units = (file.size() - sizeof(Header)) / unitSize;
  const char* from = file.data() + sizeof(Header);
  char* to = moved.data() + sizeof(Header);
  for (std::size_t unit = 0; unit < units; ++unit)
    for (std::size_t byte = 0; byte < unitSize; ++byte) {
      // With two units, byte 1 of unit 1 is at 5 when packed and at 1 * 2 + 1 = 3 when spread.
      const std::size_t packed = unit * unitSize + byte, spread = byte * units + unit;
      to[spreading ? spread : packed] = from[spreading ? packed : spread];
    }
  return moved;
}

}  // namespace

std::string spreadDictionary(std::string_view file) { return regrouped(file, true); }

std::string unspreadDictionary(std::string_view spread) { return regrouped(spread, false); }

std::string packDictionary(std::string_view graph) {
  const Header header{signature, static_cast<std::uint32_t>(graph.size()), checksumOf(graph)};
  return std::string(reinterpret_cast<const char*>(&header), sizeof header).append(graph);
}

// The order matters: the length is checked before the header is copied, and the size before the
// checksum, so a file cut short is called truncated and not damaged. A header with no graph after
// it also counts as truncated.
const char* dictionaryFault(std::string_view file) {
  Header header;
  if (file.empty()) return "is empty";
  if (file.size() <= sizeof header) return "is truncated";
  std::memcpy(&header, file.data(), sizeof header);
  const std::string_view graph = file.substr(sizeof header);
  if (header.signature != signature) return "has an unknown format";
  if (graph.size() < header.size) return "is truncated";
  if (graph.size() != header.size || checksumOf(graph) != header.checksum) return "is damaged";
  return nullptr;
}

std::string_view unpackDictionary(std::string_view file) {
  if (const char* fault = dictionaryFault(file))
    throw std::runtime_error(std::string("the dictionary file ") + fault);
  // A view into the caller's bytes, valid only as long as they are.
  return file.substr(sizeof(Header));
}

}  // namespace verbolina
