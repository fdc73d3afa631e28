// The transfer library, opened when the first address is read or the first request is made. Only the HTTP client and
// the address reader use it.
#pragma once

#include <curl/curl.h>

#include "engine/shared_library.h"

namespace veyra {

struct CurlLibrary {
  CurlLibrary() { global_init(CURL_GLOBAL_DEFAULT); }

  SharedLibrary library{"libcurl.so.4"};
  VEYRA_LIBRARY_CALL(library, curl_, global_init);
  VEYRA_LIBRARY_CALL(library, curl_, free);
  VEYRA_LIBRARY_CALL(library, curl_, url);
  VEYRA_LIBRARY_CALL(library, curl_, url_set);
  VEYRA_LIBRARY_CALL(library, curl_, url_get);
  VEYRA_LIBRARY_CALL(library, curl_, url_cleanup);
  VEYRA_LIBRARY_CALL(library, curl_, multi_init);
  VEYRA_LIBRARY_CALL(library, curl_, multi_cleanup);
  VEYRA_LIBRARY_CALL(library, curl_, multi_add_handle);
  VEYRA_LIBRARY_CALL(library, curl_, multi_remove_handle);
  VEYRA_LIBRARY_CALL(library, curl_, multi_perform);
  VEYRA_LIBRARY_CALL(library, curl_, multi_poll);
  VEYRA_LIBRARY_CALL(library, curl_, multi_info_read);
  VEYRA_LIBRARY_CALL(library, curl_, easy_init);
  VEYRA_LIBRARY_CALL(library, curl_, easy_cleanup);
  VEYRA_LIBRARY_CALL(library, curl_, easy_setopt);
  VEYRA_LIBRARY_CALL(library, curl_, easy_getinfo);
  VEYRA_LIBRARY_CALL(library, curl_, easy_strerror);
  VEYRA_LIBRARY_CALL(library, curl_, easy_escape);
  VEYRA_LIBRARY_CALL(library, curl_, easy_unescape);
  VEYRA_LIBRARY_CALL(library, curl_, slist_append);
  VEYRA_LIBRARY_CALL(library, curl_, slist_free_all);
};

/// Throws a std::runtime_error when the library is missing.
inline const CurlLibrary& Curl() {
  static const CurlLibrary library;
  return library;
}

}  // namespace veyra
