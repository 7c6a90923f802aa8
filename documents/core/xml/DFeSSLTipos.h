#pragma once
// The choices of the security facade: which back-end does each concern,
// digests, store locations, canonicalisation, hash output and TLS version.
// Ordinals are stored in configuration files, so the order is fixed.

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace vero::documents {

enum class TSSLCryptLib { cryNone, cryOpenSSL, cryCapicom, cryWinCrypt, cryCNGCrypt };
enum class TSSLHttpLib { httpNone, httpWinINet, httpWinHttp, httpOpenSSL, httpIndy };
enum class TSSLXmlSignLib { xsNone, xsXmlSec, xsMsXml, xsMsXmlCapicom, xsLibXml2 };
// The summary of the three choices kept by the configuration tree.
enum class TSSLLib { libNone, libOpenSSL, libCapicom, libCapicomSoap, libWinCrypt, libCustom };
enum class TSSLDgst { dgstMD2, dgstMD4, dgstMD5, dgstRMD160, dgstSHA, dgstSHA1, dgstSHA256, dgstSHA512 };
enum class TSSLStoreLocation { slMemory, slLocalMachine, slCurrentUser, slActiveDirectory, slSmartCard };
enum class TSSLC14NMode { cmC14N_1_0, cmC14N_EXCLUSIVE };
enum class TSSLHashOutput { outHexa, outBase64, outBinary };
// TLS version asked of the HTTP back-end.
enum class TSSLType { LT_all, LT_SSLv2, LT_SSLv3, LT_TLSv1, LT_TLSv1_1, LT_TLSv1_2, LT_TLSv1_3, LT_SSHv2 };

// The value names, by ordinal.
inline constexpr std::array<std::string_view, 5> cNomesSSLCryptLib = {"cryNone", "cryOpenSSL", "cryCapicom",
                                                                      "cryWinCrypt", "cryCNGCrypt"};
inline constexpr std::array<std::string_view, 5> cNomesSSLHttpLib = {"httpNone", "httpWinINet", "httpWinHttp",
                                                                     "httpOpenSSL", "httpIndy"};
inline constexpr std::array<std::string_view, 5> cNomesSSLXmlSignLib = {"xsNone", "xsXmlSec", "xsMsXml",
                                                                        "xsMsXmlCapicom", "xsLibXml2"};
inline constexpr std::array<std::string_view, 6> cNomesSSLLib = {"libNone",        "libOpenSSL",  "libCapicom",
                                                                 "libCapicomSoap", "libWinCrypt", "libCustom"};
inline constexpr std::array<std::string_view, 8> cNomesSSLDgst = {"dgstMD2", "dgstMD4",  "dgstMD5",    "dgstRMD160",
                                                                  "dgstSHA", "dgstSHA1", "dgstSHA256", "dgstSHA512"};
inline constexpr std::array<std::string_view, 5> cNomesSSLStoreLocation = {
    "slMemory", "slLocalMachine", "slCurrentUser", "slActiveDirectory", "slSmartCard"};
inline constexpr std::array<std::string_view, 2> cNomesSSLC14NMode = {"cmC14N_1_0", "cmC14N_EXCLUSIVE"};
inline constexpr std::array<std::string_view, 3> cNomesSSLHashOutput = {"outHexa", "outBase64", "outBinary"};
inline constexpr std::array<std::string_view, 8> cNomesSSLType = {"LT_all",     "LT_SSLv2",   "LT_SSLv3",
                                                                  "LT_TLSv1",   "LT_TLSv1_1", "LT_TLSv1_2",
                                                                  "LT_TLSv1_3", "LT_SSHv2"};

namespace detail {
template <typename E, std::size_t N>
constexpr std::string_view NomeNaTabela(E v, const std::array<std::string_view, N>& nomes) {
  const auto i = static_cast<std::size_t>(static_cast<std::underlying_type_t<E>>(v));
  return i < N ? nomes[i] : std::string_view();
}
}  // namespace detail

constexpr std::string_view NomeDe(TSSLCryptLib v) { return detail::NomeNaTabela(v, cNomesSSLCryptLib); }
constexpr std::string_view NomeDe(TSSLHttpLib v) { return detail::NomeNaTabela(v, cNomesSSLHttpLib); }
constexpr std::string_view NomeDe(TSSLXmlSignLib v) { return detail::NomeNaTabela(v, cNomesSSLXmlSignLib); }
constexpr std::string_view NomeDe(TSSLLib v) { return detail::NomeNaTabela(v, cNomesSSLLib); }
constexpr std::string_view NomeDe(TSSLDgst v) { return detail::NomeNaTabela(v, cNomesSSLDgst); }
constexpr std::string_view NomeDe(TSSLStoreLocation v) { return detail::NomeNaTabela(v, cNomesSSLStoreLocation); }
constexpr std::string_view NomeDe(TSSLC14NMode v) { return detail::NomeNaTabela(v, cNomesSSLC14NMode); }
constexpr std::string_view NomeDe(TSSLHashOutput v) { return detail::NomeNaTabela(v, cNomesSSLHashOutput); }
constexpr std::string_view NomeDe(TSSLType v) { return detail::NomeNaTabela(v, cNomesSSLType); }

}  // namespace vero::documents
