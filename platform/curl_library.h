#pragma once
// libcurl, loaded on the first request rather than linked into the program: the library and the
// two dozen it pulls in would otherwise be mapped and relocated at every start, before the first
// frame, for a check that almost no player ever makes. Its headers still give the types and
// constants; the functions come from this table.
#include <curl/curl.h>

#include <string>

namespace eng {

struct CurlLibrary {
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_cleanup) multi_cleanup;
};

struct CurlLoad {
    const CurlLibrary* library = nullptr;  // null when it could not be loaded
    std::string error;                     // why not, naming the file
};

// The library of that file name (the system's "libcurl.so.4" by default), loaded and started the
// first time it is asked for, from any thread; later calls get the same answer, a failure
// included. It stays loaded for the rest of the run.
CurlLoad LoadCurlLibrary(const std::string& file);

}  // namespace eng
