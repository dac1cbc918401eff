/*
 * Opens the shared library once, at the first look-up, and fills one table of its functions; a
 * missing library or function throws.
 */
#include "platform/curl/libcurl.h"

#include <dlfcn.h>

#include <stdexcept>

namespace verbolina {

void* Libcurl::find(const char* name) {
  static void* const library = dlopen("libcurl.so.4", RTLD_LAZY);
  void* const function = library ? dlsym(library, name) : nullptr;
  if (!function) throw std::runtime_error("cannot load libcurl");
  return function;
}

const Libcurl& curl() {
  static const Libcurl functions;
  return functions;
}

}  // namespace verbolina
