#pragma once
// The software-house file "swh.ini" beside the program: one section "SWH",
// every value enciphered. CNPJ goes under a key made from the configuration
// password's hash; the rest under a key made from that CNPJ and the first
// key, so the file only reads back under the same password and CNPJ. No key
// is stored anywhere: both are rebuilt from those two at every use.

#include <string>
#include <string_view>

namespace vero::rtl {
class TCustomIniFile;
}

namespace vero::monitor {

inline constexpr std::string_view kArquivoSwH = "swh.ini";
inline constexpr std::string_view kSecaoSwH = "SWH";
// Deciphers to itself only under the right keys: a wrong password, another
// CNPJ or a damaged file gives anything else.
inline constexpr std::string_view kVerificaSwH = "CONFERENCIADASWHOUSEVRZ";

struct TDadosSwH {
  std::string CNPJ;
  std::string RazaoSocial;
  std::string COO;
  std::string IE;
  std::string IM;
  std::string Aplicativo;
  std::string NumeroAplicativo;
  std::string VersaoAplicativo;
  std::string Linha1;
  std::string Linha2;
  std::string Site;
};

// The password's hash as 8 zero-padded digits.
std::string PrimeiraChaveSwH(int hashSenha);
// The CRC-16 of CNPJ + first key, as 8 zero-padded digits.
std::string SegundaChaveSwH(std::string_view cnpj, std::string_view primeiraChave);

// Writes CNPJ, the check text and the other fields; RSA only when rsa is
// not empty (an older RSA stays as it was).
void GravarDadosSwH(vero::rtl::TCustomIniFile& ini, int hashSenha, const TDadosSwH& dados,
                    std::string_view rsa = {});

// CNPJ first, then the check: false (dados holding only the CNPJ) when the
// check fails, else every field read.
bool LerDadosSwH(const vero::rtl::TCustomIniFile& ini, int hashSenha, TDadosSwH& dados);

// The trimmed RSA value; empty when the check fails or there is none.
std::string LerRSASwH(const vero::rtl::TCustomIniFile& ini, int hashSenha);

}  // namespace vero::monitor
