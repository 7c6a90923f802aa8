#pragma once
// What the OpenSSL back-ends ask of the library itself: preparing it once
// per process and its version. OpenSSL 3 is linked, not looked up, so every
// entry point is there; preparing it loads the "legacy" provider beside the
// "default" one, as old PKCS#12 files need RC2 and 3DES.

#include <string>

namespace vero::documents::OpenSSLExt {

// Prepares the library on the first call; true when it is ready.
bool InitSSLInterface();
// Undoes the preparation; true.
bool DestroySSLInterface();
// Whether the library has been prepared, without preparing it.
bool IsSSLloaded();

// OpenSSL_version_num and OpenSSL_version(type).
unsigned long OpenSSLVersionNum();
std::string OpenSSLVersion(int AType = 0);
// The version number as 9 hexadecimal digits in groups 2.2.2.3
// ("03.00.00.130").
std::string OpenSSLFullVersion();
bool IsOpenSSL3();
bool IsOpenSSL1_1OrLater();

}  // namespace vero::documents::OpenSSLExt
