/*
 * Turns a requested name into a file's bytes, type, tag and gzipped form, or into null. find
 * resolves the name to a real path and checks that it lies under root; current then answers from
 * the cache or has readFile load the file anew. The cache is guarded by mutex, and callers share
 * ownership of a File, so theirs stays valid after its entry is replaced.
 */
#include "service/http/web_folder.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>

namespace verbolina {
namespace {

namespace fs = std::filesystem;

std::string mimeType(const fs::path& path) {
  static const std::map<fs::path, std::string> types{
      {".html", "text/html; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".txt", "text/plain; charset=utf-8"},
      {".json", "application/json"},
      {".webmanifest", "application/manifest+json"},
      {".wasm", "application/wasm"},
      {".woff2", "font/woff2"},
      {".otf", "font/otf"},
      {".ttf", "font/ttf"},
      {".png", "image/png"},
      {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"},
  };
  const auto found = types.find(path.extension());
  return found == types.end() ? "application/octet-stream" : found->second;
}

// deflate gets a single call and a buffer 2% smaller than the input: 1000 bytes get room for 980.
// A stream that needs more does not reach Z_STREAM_END, and the result is nothing.
std::optional<std::string> gzip(const std::string& bytes) {
  constexpr int gzipHeader = 16;
  // With no more room than this, what hardly compresses does not fit.
  std::string packed(bytes.size() - bytes.size() / 50, '\0');
  z_stream stream{
      .next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data())),
      .avail_in = static_cast<uInt>(bytes.size()),
      .next_out = reinterpret_cast<Bytef*>(packed.data()),
      .avail_out = static_cast<uInt>(packed.size()),
  };
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS + gzipHeader, MAX_MEM_LEVEL,
               Z_DEFAULT_STRATEGY);
  const bool fitted = deflate(&stream, Z_FINISH) == Z_STREAM_END;
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return fitted ? std::optional(std::move(packed)) : std::nullopt;
}

std::shared_ptr<const WebFolder::File> readFile(const fs::path& path, std::uintmax_t size) {
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return nullptr;
  return std::make_shared<WebFolder::File>(
      WebFolder::File{mimeType(path), std::to_string(std::hash<std::string>()(bytes)), bytes, gzip(bytes)});
}

// Compares whole path components, so /srv/website is not inside /srv/web although the text begins
// alike.
bool isInside(const fs::path& path, const fs::path& folder) {
  return std::ranges::mismatch(folder, path).in1 == folder.end();
}

}  // namespace

std::shared_ptr<const WebFolder::File> WebFolder::find(const std::string& name) {
  if (name.find('\0') != std::string::npos) return nullptr;
  try {
    // Dots and links are resolved first, so it is the file's true place that is judged.
    const fs::path path = fs::canonical(root / name);
    return isInside(path, fs::canonical(root)) && fs::is_regular_file(path) ? current(path) : nullptr;
  } catch (const fs::filesystem_error&) {
    // A missing file ends here, since canonical throws for it.
    return nullptr;
  }
}

std::shared_ptr<const WebFolder::File> WebFolder::current(const fs::path& path) {
  const std::lock_guard lock(mutex);
  // Taken before the bytes are read: the other way round, old bytes could be kept under a new
  // time.
  const auto written = fs::last_write_time(path);
  const auto size = fs::file_size(path);
  Cached& cached = cache[path];
  // A failed read leaves file null, so the next request tries again.
  if (!cached.file || cached.written != written || cached.size != size)
    cached = {written, size, readFile(path, size)};
  return cached.file;
}

}  // namespace verbolina
