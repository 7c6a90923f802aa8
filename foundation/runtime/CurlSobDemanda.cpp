// The program's calls into libcurl, which is opened at its first use: with
// its own libraries (TLS, Kerberos, LDAP, SSH...) it is most of what the
// dynamic loader would map and relocate at every start, for commands that
// may never come. Each function here stands for libcurl's own of that name
// and hands the call on to it.

// The definitions below are the functions themselves, not the checking
// macros the header puts over them.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>
#include <mutex>
#include <string>

#include "foundation/runtime/Exceptions.h"

namespace {

// The soname of the interface the program is built against.
constexpr const char* kBiblioteca = "libcurl.so.4";

void* Biblioteca() {
  static void* handle = nullptr;
  static std::string erro;
  static std::once_flag uma;
  std::call_once(uma, [] {
    handle = ::dlopen(kBiblioteca, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* e = ::dlerror();
      erro = e != nullptr ? e : "erro desconhecido";
    }
  });
  if (handle == nullptr) throw vero::rtl::Exception("Não foi possível carregar " + std::string(kBiblioteca) + ": " + erro);
  return handle;
}

template <class F>
F Funcao(const char* nome) {
  void* handle = Biblioteca();
  ::dlerror();
  void* f = ::dlsym(handle, nome);
  if (f == nullptr) throw vero::rtl::Exception(std::string(kBiblioteca) + " não tem a função " + nome);
  return reinterpret_cast<F>(f);
}

// Each function looked up once.
#define VERO_CURL(nome) \
  static const auto real = Funcao<decltype(&::nome)>(#nome)

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
  VERO_CURL(curl_global_init);
  return real(flags);
}

CURL* curl_easy_init(void) {
  VERO_CURL(curl_easy_init);
  return real();
}

// libcurl does nothing for a null handle or list; neither do these, so a
// clean-up never needs the library.
void curl_easy_cleanup(CURL* curl) {
  if (curl == nullptr) return;
  VERO_CURL(curl_easy_cleanup);
  real(curl);
}

CURLcode curl_easy_perform(CURL* curl) {
  VERO_CURL(curl_easy_perform);
  return real(curl);
}

// The one value after the option is passed on as the type the option's
// number range gives it.
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
  VERO_CURL(curl_easy_setopt);
  va_list args;
  va_start(args, option);
  CURLcode r;
  if (option < CURLOPTTYPE_OBJECTPOINT) {
    r = real(curl, option, va_arg(args, long));
  } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
    r = real(curl, option, va_arg(args, void*));
  } else if (option < CURLOPTTYPE_OFF_T) {
    r = real(curl, option, va_arg(args, void (*)()));
  } else if (option < CURLOPTTYPE_BLOB) {
    r = real(curl, option, va_arg(args, curl_off_t));
  } else {
    r = real(curl, option, va_arg(args, void*));
  }
  va_end(args);
  return r;
}

// Every piece of information is written through a pointer.
CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
  VERO_CURL(curl_easy_getinfo);
  va_list args;
  va_start(args, info);
  void* destino = va_arg(args, void*);
  va_end(args);
  return real(curl, info, destino);
}

const char* curl_easy_strerror(CURLcode code) {
  VERO_CURL(curl_easy_strerror);
  return real(code);
}

curl_slist* curl_slist_append(curl_slist* list, const char* data) {
  VERO_CURL(curl_slist_append);
  return real(list, data);
}

void curl_slist_free_all(curl_slist* list) {
  if (list == nullptr) return;
  VERO_CURL(curl_slist_free_all);
  real(list);
}

curl_version_info_data* curl_version_info(CURLversion version) {
  VERO_CURL(curl_version_info);
  return real(version);
}

}  // extern "C"
