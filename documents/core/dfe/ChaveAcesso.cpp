#include "documents/core/dfe/ChaveAcesso.h"

#include <sys/random.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <limits>

#include "documents/core/dfe/CamposChave.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/CalcDigito.h"
#include "foundation/validation/VozuValidador.h"

namespace vero::documents {

namespace {

using detail::CampoChave;
using detail::InteiroDecimal;

// Weight of each of the 43 positions: 2 to 9 repeating from the right end.
constexpr std::string_view kPesosChave = "4329876543298765432987654329876543298765432";

constexpr std::string_view kCodigosUF = ".12.27.16.13.29.23.53.32.52.21.51.50.31.15.25.41.26.22.33.24.43.11.14.42.35.28.17.90.91.";

constexpr std::array<int, 20> kProibidos7 = {
    0,       1111111, 2222222, 3333333, 4444444, 5555555, 6666666, 7777777, 8888888, 9999999,
    1234567, 2345678, 3456789, 4567890, 5678901, 6789012, 7890123, 8901234, 9012345, 123456};
constexpr std::array<int, 20> kProibidos8 = {
    0,        11111111, 22222222, 33333333, 44444444, 55555555, 66666666, 77777777, 88888888, 99999999,
    12345678, 23456789, 34567890, 45678901, 56789012, 67890123, 78901234, 89012345, 90123456, 1234567};

// By code: whether it is a State's (or the national environment's).
constexpr std::array<bool, 100> MontarUFs() {
  std::array<bool, 100> r{};
  for (size_t i = 1; i + 2 < kCodigosUF.size(); i += 3) r[(kCodigosUF[i] - '0') * 10 + (kCodigosUF[i + 1] - '0')] = true;
  return r;
}
constexpr std::array<bool, 100> kUFs = MontarUFs();

// ExtrairChaveAcesso and CampoChave over views: a key is checked for every
// key field a document has, and each step made its own copy.
std::string_view InicioDaChave(std::string_view AChave) {
  for (size_t i = 0; i + 1 < AChave.size(); ++i)
    if (vero::foundation::CaracterEhNumero(AChave[i]) && vero::foundation::CaracterEhNumero(AChave[i + 1]))
      return AChave.substr(i);
  return {};
}

std::string_view Campo(std::string_view AChave, size_t APos, size_t ATamanho) {
  if (APos < 1 || APos > AChave.size()) return {};
  return AChave.substr(APos - 1, ATamanho);
}

bool DigitoDaChave(int& Digito, std::string_view AChave43) {
  const std::string_view chave = InicioDaChave(AChave43);
  Digito = 0;
  if (chave.size() < kPesosChave.size()) return false;
  int soma = 0;
  for (size_t i = 0; i < kPesosChave.size(); ++i) {
    char c = chave[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    soma += (static_cast<unsigned char>(c) - 48) * (kPesosChave[i] - '0');
  }
  const int resto = soma % 11;
  Digito = resto < 2 ? 0 : 11 - resto;
  return chave.size() == kPesosChave.size();
}

int SerieDaChave(std::string_view chave) {
  if (Campo(chave, 21, 2) == "59") return InteiroDecimal(Campo(chave, 23, 9), 0);
  return InteiroDecimal(Campo(chave, 23, 3), 0);
}

int TipoEmissaoDaChave(std::string_view chave) {
  if (Campo(chave, 21, 2) == "59") return 0;
  return InteiroDecimal(Campo(chave, 35, 1), 0);
}

// The issuer's field: a CPF or a CNPJ, by model, series and emission type.
std::string EmitenteDaChave(std::string_view AChave) {
  const std::string_view chave = InicioDaChave(AChave);
  return detail::EmitenteChave(chave, InteiroDecimal(Campo(chave, 21, 2), 0), SerieDaChave(chave),
                               TipoEmissaoDaChave(chave));
}

bool ChaveVistaValida(std::string_view chave) {
  try {
    if (chave.size() != 44) return false;
    int digito;
    if (!DigitoDaChave(digito, chave.substr(0, 43))) return false;
    if (chave[43] != static_cast<char>('0' + digito)) return false;
    if (!CodigoUFValido(InteiroDecimal(Campo(chave, 1, 2), 0))) return false;
    if (!AnoMesValido(Campo(chave, 3, 4))) return false;
    const std::string emitente = EmitenteDaChave(chave);
    return emitente.size() == 11 ? CPFValido(emitente) : CNPJValido(emitente);
  } catch (const std::exception&) {
    return false;
  }
}

void ConferirDigitos(int ADigitos) {
  if (ADigitos != 7 && ADigitos != 8)
    throw vero::rtl::EArgumentOutOfRangeException("Código numérico deve ter 7 ou 8 dígitos");
}

// Uniform in [0, limite) from the kernel's random source.
int SortearAbaixoDe(uint32_t limite) {
  // Values at or above the last whole multiple of limite are drawn again,
  // so every result is equally likely.
  const uint32_t teto = std::numeric_limits<uint32_t>::max() - std::numeric_limits<uint32_t>::max() % limite;
  for (;;) {
    uint32_t valor = 0;
    char* p = reinterpret_cast<char*>(&valor);
    size_t lidos = 0;
    while (lidos < sizeof(valor)) {
      const ssize_t n = getrandom(p + lidos, sizeof(valor) - lidos, 0);
      if (n < 0) {
        if (errno == EINTR) continue;
        throw vero::rtl::EOSError("Falha ao obter número aleatório", errno);
      }
      lidos += static_cast<size_t>(n);
    }
    if (valor < teto) return static_cast<int>(valor % limite);
  }
}

// A field wider than its place, or negative (a "-" in the text), would
// shift every position after it and give a key of another length.
void ConferirCampoDaChave(const char* ANome, int64_t AValor, int ADigitos) {
  int64_t limite = 1;
  for (int i = 0; i < ADigitos; ++i) limite *= 10;
  if (AValor >= 0 && AValor < limite) return;
  throw vero::rtl::EArgumentOutOfRangeException(std::string(ANome) + " " + std::to_string(AValor) +
                                                " não cabe na chave de acesso: de 0 a " + std::to_string(limite - 1));
}

}  // namespace

std::string MontarChaveAcesso(int AUF, vero::rtl::TDateTime ADataEmissao, std::string_view ACNPJ, int ASerie,
                              int ANumero, int ATipoEmissao, int ACodigo, int AModelo, int ACodigoSite) {
  using vero::foundation::Poem_Zeros;
  const bool comSite = ACodigoSite != -1;

  if (ACodigo == -1) ACodigo = 0;
  // A seven-digit field gets a seven-digit draw: cutting an eight-digit one
  // could give a forbidden code or the document number.
  if (ACodigo == 0) ACodigo = GerarCodigoDFe(ANumero, comSite ? 7 : 8);
  if (ACodigo < -1) ACodigo = 0;
  ConferirCampoDaChave("UF", AUF, 2);
  ConferirCampoDaChave("Modelo", AModelo, 2);
  ConferirCampoDaChave("Série", ASerie, 3);
  ConferirCampoDaChave("Número", ANumero, 9);
  ConferirCampoDaChave("Tipo de emissão", ATipoEmissao, 1);
  if (comSite) ConferirCampoDaChave("Código do site", ACodigoSite, 1);
  ConferirCampoDaChave("Código numérico", ACodigo, comSite ? 7 : 8);

  const vero::rtl::TDateTime data = vero::foundation::DataHoraDoEstado(ADataEmissao, AUF);
  std::string emitente = vero::foundation::OnlyAlphaNum(ACNPJ);
  emitente = emitente.size() >= 14 ? emitente.substr(0, 14) : std::string(14 - emitente.size(), '0') + emitente;

  std::string chave;
  chave += Poem_Zeros(AUF, 2);
  chave += vero::rtl::FormatDateTime("yymm", data);
  chave += emitente;
  chave += Poem_Zeros(AModelo, 2);
  chave += Poem_Zeros(ASerie, 3);
  chave += Poem_Zeros(ANumero, 9);
  chave += Poem_Zeros(ATipoEmissao, 1);
  if (comSite) {
    chave += Poem_Zeros(ACodigoSite, 1);
    chave += Poem_Zeros(ACodigo, 7);
  } else {
    chave += Poem_Zeros(ACodigo, 8);
  }
  chave += vero::foundation::Modulo11(chave, 2, 9);
  return chave;
}

int GerarCodigoDFe(int ANumero, int ADigitos) {
  ConferirDigitos(ADigitos);
  const int noves = ADigitos == 8 ? 99999999 : 9999999;
  int codigo;
  do {
    codigo = SortearAbaixoDe(static_cast<uint32_t>(noves));
  } while (!ValidarCodigoDFe(codigo, ANumero, ADigitos));
  return codigo;
}

bool ValidarCodigoDFe(int ACodigo, int ANumero, int ADigitos) {
  ConferirDigitos(ADigitos);
  if (ACodigo == ANumero) return false;
  for (int proibido : ADigitos == 8 ? kProibidos8 : kProibidos7)
    if (ACodigo == proibido) return false;
  return true;
}

bool CalcularDigitoChaveAcesso(int& Digito, std::string_view AChave43) { return DigitoDaChave(Digito, AChave43); }

namespace detail {

bool ChavePreparadaValida(const std::string& chave) { return ChaveVistaValida(chave); }

}  // namespace detail

bool ValidarChaveAcesso(std::string_view AChave) { return ChaveVistaValida(InicioDaChave(AChave)); }

bool AnoMesValido(std::string_view AAnoMes) {
  if (AAnoMes.size() != 4 || !vero::foundation::TextoSoDigitos(AAnoMes)) return false;
  const int mes = (AAnoMes[2] - '0') * 10 + (AAnoMes[3] - '0');
  return mes >= 1 && mes <= 12;
}

bool CodigoUFValido(int AUF) { return AUF >= 0 && AUF < 100 && kUFs[static_cast<size_t>(AUF)]; }

bool CNPJValido(std::string_view ACNPJ) { return vero::foundation::ValidarCNPJ(std::string(ACNPJ)).empty(); }

bool CPFValido(std::string_view ACPF) { return vero::foundation::ValidarCPF(std::string(ACPF)).empty(); }

bool CNPJouCPFValido(std::string_view ADocumento) {
  return vero::foundation::ValidarCNPJouCPF(std::string(ADocumento)).empty();
}

std::string ExtrairChaveAcesso(std::string_view AChave) {
  for (size_t i = 0; i + 1 < AChave.size(); ++i) {
    if (vero::foundation::CaracterEhNumero(AChave[i]) && vero::foundation::CaracterEhNumero(AChave[i + 1]))
      return std::string(AChave.substr(i));
  }
  return std::string();
}

std::string IdParaNomeArquivo(std::string_view texto, size_t digitos) {
  size_t letras = 0;
  while (letras < texto.size() && std::isalpha(static_cast<unsigned char>(texto[letras]))) ++letras;
  if (texto.size() == letras || (digitos != 0 && texto.size() - letras != digitos)) return std::string();
  for (size_t i = letras; i < texto.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(texto[i]))) return std::string();
  return std::string(texto);
}

bool NomeDeArquivoSeguro(std::string_view ANome) {
  if (ANome.empty()) return false;
  if (ANome.find("..") != std::string_view::npos) return false;
  return ANome.find_first_of("/\\?#%") == std::string_view::npos;
}

int ExtrairUFChaveAcesso(std::string_view AChave) {
  return InteiroDecimal(CampoChave(ExtrairChaveAcesso(AChave), 1, 2), 0);
}

std::string ExtrairModeloChaveAcesso(std::string_view AChave) {
  return CampoChave(ExtrairChaveAcesso(AChave), 21, 2);
}

int ExtrairSerieChaveAcesso(std::string_view AChave) { return SerieDaChave(InicioDaChave(AChave)); }

int ExtrairNumeroChaveAcesso(std::string_view AChave) {
  const std::string chave = ExtrairChaveAcesso(AChave);
  if (CampoChave(chave, 21, 2) == "59") return InteiroDecimal(CampoChave(chave, 32, 6), 0);
  return InteiroDecimal(CampoChave(chave, 26, 9), 0);
}

int ExtrairTipoEmissaoChaveAcesso(std::string_view AChave) { return TipoEmissaoDaChave(InicioDaChave(AChave)); }

int ExtrairCodigoChaveAcesso(std::string_view AChave) {
  const std::string chave = ExtrairChaveAcesso(AChave);
  const std::string textoModelo = CampoChave(chave, 21, 2);
  const int modelo = InteiroDecimal(textoModelo, -1);
  if (modelo < 0) throw vero::rtl::EConvertError("\"" + textoModelo + "\" is an invalid integer");
  switch (modelo) {
    case 59:
      return InteiroDecimal(CampoChave(chave, 38, 6), 0);
    case 62:
    case 66:
    case 99:
      return InteiroDecimal(CampoChave(chave, 37, 7), 0);
    default:
      return InteiroDecimal(CampoChave(chave, 36, 8), 0);
  }
}

std::string ExtrairCNPJCPFChaveAcesso(std::string_view AChave) { return EmitenteDaChave(AChave); }

int ExtrairDigitoChaveAcesso(std::string_view AChave) {
  const std::string chave = ExtrairChaveAcesso(AChave);
  if (chave.empty()) return 0;
  return InteiroDecimal(chave.substr(chave.size() - 1), 0);
}

std::string FormatarChaveAcesso(std::string_view AChave) {
  const std::string chave = ExtrairChaveAcesso(AChave);
  std::string resultado;
  for (size_t i = 0; i < chave.size(); i += 4) {
    resultado += chave.substr(i, 4);
    resultado += ' ';
  }
  return vero::rtl::Trim(resultado);
}

}  // namespace vero::documents
