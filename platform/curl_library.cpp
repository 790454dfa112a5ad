#include "platform/curl_library.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>

namespace eng {
namespace {

// One function of the library, or null with `error` saying which is missing.
template <typename Function>
bool Find(void* handle, const char* name, Function& out, std::string& error) {
    out = reinterpret_cast<Function>(dlsym(handle, name));
    if (!out) error = std::string("it has no ") + name;
    return out != nullptr;
}

CurlLoad Load(const std::string& file) {
    CurlLoad load;
    // Local: its symbols stay out of the program's namespace, so no other library's lookups land
    // in it. Never closed: libcurl and its TLS library keep process-wide state.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        load.error = "the web library " + file + " could not be loaded" +
                     (why ? std::string(": ") + why : std::string());
        return load;
    }
    auto library = std::make_unique<CurlLibrary>();
    decltype(&curl_global_init) globalInit = nullptr;
    std::string missing;
    const bool found =
        Find(handle, "curl_global_init", globalInit, missing) &&
        Find(handle, "curl_easy_init", library->easy_init, missing) &&
        Find(handle, "curl_easy_setopt", library->easy_setopt, missing) &&
        Find(handle, "curl_easy_getinfo", library->easy_getinfo, missing) &&
        Find(handle, "curl_easy_strerror", library->easy_strerror, missing) &&
        Find(handle, "curl_easy_cleanup", library->easy_cleanup, missing) &&
        Find(handle, "curl_slist_append", library->slist_append, missing) &&
        Find(handle, "curl_slist_free_all", library->slist_free_all, missing) &&
        Find(handle, "curl_multi_init", library->multi_init, missing) &&
        Find(handle, "curl_multi_add_handle", library->multi_add_handle, missing) &&
        Find(handle, "curl_multi_remove_handle", library->multi_remove_handle, missing) &&
        Find(handle, "curl_multi_perform", library->multi_perform, missing) &&
        Find(handle, "curl_multi_poll", library->multi_poll, missing) &&
        Find(handle, "curl_multi_wakeup", library->multi_wakeup, missing) &&
        Find(handle, "curl_multi_info_read", library->multi_info_read, missing) &&
        Find(handle, "curl_multi_cleanup", library->multi_cleanup, missing);
    if (!found) {
        load.error = "the web library " + file + " cannot be used: " + missing;
        return load;
    }
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        load.error = "the web library " + file + " did not start";
        return load;
    }
    load.library = library.release();  // lives as long as the loaded library does
    return load;
}

}  // namespace

CurlLoad LoadCurlLibrary(const std::string& file) {
    // Held while loading, so that two first requests at once load and start it only once
    // (curl_global_init may not run on two threads together).
    static std::mutex mutex;
    static auto* loaded = new std::map<std::string, CurlLoad>();
    std::lock_guard lock(mutex);
    auto it = loaded->find(file);
    if (it == loaded->end()) it = loaded->emplace(file, Load(file)).first;
    return it->second;
}

}  // namespace eng
