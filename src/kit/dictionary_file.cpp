#include "kit/dictionary_file.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace verbolina {
namespace {

constexpr std::uint64_t signature = 0x31'4757'4144'5A43;  // "CZDAWG1"

struct Header {
  std::uint64_t signature;
  std::uint32_t size;
  std::uint32_t checksum;
};

// FNV-1a.
std::uint32_t checksumOf(std::string_view bytes) {
  std::uint32_t sum = 2166136261;
  for (const unsigned char byte : bytes) sum = (sum ^ byte) * 16777619;
  return sum;
}

void require(bool sound, const char* fault) {
  if (!sound) throw std::runtime_error(std::string("the dictionary file ") + fault);
}

}  // namespace

std::string packDictionary(std::string_view graph) {
  const Header header{signature, static_cast<std::uint32_t>(graph.size()), checksumOf(graph)};
  return std::string(reinterpret_cast<const char*>(&header), sizeof header).append(graph);
}

std::string_view unpackDictionary(std::string_view file) {
  Header header;
  require(!file.empty(), "is empty");
  require(file.size() > sizeof header, "is truncated");
  std::memcpy(&header, file.data(), sizeof header);
  const std::string_view graph = file.substr(sizeof header);
  require(header.signature == signature, "has an unknown format");
  require(graph.size() >= header.size, "is truncated");
  require(graph.size() == header.size && checksumOf(graph) == header.checksum, "is damaged");
  return graph;
}

}  // namespace verbolina
