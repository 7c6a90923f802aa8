/*
 * Reads the series, number, emission type and issuer out of a fiscal access key, and holds small
 * helpers for XML text, zero filling and searching. Each extractor first strips the key to its
 * digits, so a punctuated key and a bare one read alike, and then picks field positions by the
 * key's model. Nothing is kept between calls.
 */
#include "documents/core/dfe/vknUtil.h"

#include "documents/core/dfe/CamposChave.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::vknUtil {

namespace {

using detail::CampoChave;
using detail::InteiroDecimal;

std::string Digitos(std::string_view AChave) { return vero::foundation::OnlyNumber(AChave); }

// Positions count from 1: the model is characters 21 and 22 of the key.
bool Modelo59(const std::string& chave) { return CampoChave(chave, 21, 2) == "59"; }

}  // namespace

bool ChaveAcessoValida(std::string_view AChave) {
  // Only digits remain, so the check digit values them as decimal digits and
  // the issuer is read from the same positions.
  return detail::ChavePreparadaValida(Digitos(AChave));
}

int ExtrairSerieChaveAcesso(std::string_view AChave) {
  const std::string chave = Digitos(AChave);
  // Model 59 has a nine-digit series at 23 to 31, the other models a three-digit one at 23 to 25.
  // The document number starts right after it, at 32 or 26.
  return InteiroDecimal(Modelo59(chave) ? CampoChave(chave, 23, 9) : CampoChave(chave, 23, 3), 0);
}

int ExtrairNumeroChaveAcesso(std::string_view AChave) {
  const std::string chave = Digitos(AChave);
  return InteiroDecimal(Modelo59(chave) ? CampoChave(chave, 32, 6) : CampoChave(chave, 26, 9), 0);
}

int ExtrairTipoEmissaoChaveAcesso(std::string_view AChave) {
  const std::string chave = Digitos(AChave);
  // In model 59 position 35 falls inside the number field (32 to 37), so it is not read as an
  // emission type and the answer is 0.
  return Modelo59(chave) ? 0 : InteiroDecimal(CampoChave(chave, 35, 1), 0);
}

std::string ExtrairCNPJCPFChaveAcesso(std::string_view AChave) {
  const std::string chave = Digitos(AChave);
  // The issuer lookup takes model, series and emission type besides the key, so all three are
  // worked out from the same digits first.
  return detail::EmitenteChave(chave, InteiroDecimal(CampoChave(chave, 21, 2), 0), ExtrairSerieChaveAcesso(chave),
                               ExtrairTipoEmissaoChaveAcesso(chave));
}

bool CNPJValido(std::string_view ACNPJ) { return vero::documents::CNPJValido(ACNPJ); }
bool CPFValido(std::string_view ACPF) { return vero::documents::CPFValido(ACPF); }
bool CNPJouCPFValido(std::string_view ADocumento) { return vero::documents::CNPJouCPFValido(ADocumento); }

std::string FiltrarTextoXML(bool RetirarEspacos, std::string_view AText, bool RetirarAcentos,
                            bool SubstituirQuebrasLinha, std::string_view QuebraDeLinha) {
  std::string texto(AText);
  if (RetirarAcentos) texto = vero::foundation::TiraAcentos(texto);
  texto = vero::foundation::ParseText(texto, false, true);
  // One pass only shortens a run, so it repeats until no pair is left: five blanks become three,
  // then two, then one.
  if (RetirarEspacos) {
    while (texto.find("  ") != std::string::npos) texto = vero::rtl::StringReplace(texto, "  ", " ", vero::rtl::rfReplaceAll);
  }
  if (SubstituirQuebrasLinha) texto = vero::foundation::ChangeLineBreak(texto, QuebraDeLinha);
  return vero::rtl::Trim(texto);
}

std::string PreencherZerosEsquerda(int AValor, int ATamanho) {
  if (ATamanho <= 0) return std::string();
  // Value 42 in width 5 gives "0000042", cut to "00042". A longer number loses its leading digits:
  // 1234 in width 3 gives "234".
  const std::string texto = std::string(static_cast<size_t>(ATamanho), '0') + std::to_string(AValor);
  return texto.substr(texto.size() - static_cast<size_t>(ATamanho));
}

int PosEx(std::string_view ASubStr, std::string_view AText, int AOffset) {
  if (AOffset < 1 || ASubStr.empty()) return 0;
  // The offset and the result count from 1, find from 0. "a" in "banana" from 3 searches from
  // index 2, finds index 3 and answers 4.
  const size_t p = AText.find(ASubStr, static_cast<size_t>(AOffset - 1));
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

}  // namespace vero::documents::vknUtil
