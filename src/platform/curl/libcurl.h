#pragma once

#include <curl/curl.h>

namespace verbolina {

// Loaded at first use and not linked: with the thirty libraries behind it, libcurl would add 13 ms and 6 MiB
// to every start, and most runs never send a request.
struct Libcurl {
  static void* find(const char* name);

#define FUNCTION(name) decltype(&curl_##name) name = reinterpret_cast<decltype(name)>(find("curl_" #name))
  FUNCTION(global_init);
  FUNCTION(global_cleanup);
  FUNCTION(easy_init);
  FUNCTION(easy_cleanup);
  FUNCTION(easy_setopt);
  FUNCTION(easy_getinfo);
  FUNCTION(multi_init);
  FUNCTION(multi_cleanup);
  FUNCTION(multi_setopt);
  FUNCTION(multi_add_handle);
  FUNCTION(multi_remove_handle);
  FUNCTION(multi_poll);
  FUNCTION(multi_perform);
  FUNCTION(multi_info_read);
#undef FUNCTION
};

// Throws std::runtime_error if the library is not installed.
const Libcurl& curl();

}  // namespace verbolina
