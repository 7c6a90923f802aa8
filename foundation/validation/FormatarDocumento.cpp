#include "foundation/validation/FormatarDocumento.h"

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::foundation {

namespace {

using vero::rtl::Copy;

// When a state's second mask applies, judged on the number as typed.
enum class TCondicaoMascara { Nenhuma, MaisDe9, ComecaComP, Exatamente11 };

struct TMascaraIE {
  const char* UF;
  const char* Mascara;
  TCondicaoMascara Condicao;
  const char* MascaraCondicao;  // used instead of Mascara when Condicao holds
};

constexpr TMascaraIE kMascarasIE[] = {
    {"AC", "**.***.***/***-**", TCondicaoMascara::Nenhuma, ""},
    {"AL", "*********", TCondicaoMascara::Nenhuma, ""},
    {"AP", "*********", TCondicaoMascara::Nenhuma, ""},
    {"AM", "**.***.***-*", TCondicaoMascara::Nenhuma, ""},
    {"BA", "*******-**", TCondicaoMascara::Nenhuma, ""},
    {"CE", "********-*", TCondicaoMascara::Nenhuma, ""},
    {"DF", "***********-**", TCondicaoMascara::Nenhuma, ""},
    {"ES", "*********", TCondicaoMascara::Nenhuma, ""},
    {"GO", "**.***.***-*", TCondicaoMascara::Nenhuma, ""},
    {"MA", "*********", TCondicaoMascara::Nenhuma, ""},
    {"MT", "**********-*", TCondicaoMascara::Nenhuma, ""},
    {"MS", "**.***.***-*", TCondicaoMascara::Nenhuma, ""},
    {"MG", "***.***.***/****", TCondicaoMascara::Nenhuma, ""},
    {"PA", "**-******-*", TCondicaoMascara::Nenhuma, ""},
    {"PB", "********-*", TCondicaoMascara::Nenhuma, ""},
    {"PR", "***.*****-**", TCondicaoMascara::Nenhuma, ""},
    {"PE", "*******-**", TCondicaoMascara::MaisDe9, "**.*.***.*******-*"},
    {"PI", "*********", TCondicaoMascara::Nenhuma, ""},
    {"RJ", "**.***.**-*", TCondicaoMascara::Nenhuma, ""},
    {"RN", "**.***.***-*", TCondicaoMascara::MaisDe9, "**.*.***.***-*"},
    {"RS", "***/*******", TCondicaoMascara::Nenhuma, ""},
    {"RO", "*************-*", TCondicaoMascara::Nenhuma, ""},
    {"RR", "********-*", TCondicaoMascara::Nenhuma, ""},
    {"SC", "***.***.***", TCondicaoMascara::Nenhuma, ""},
    {"SP", "***.***.***.***", TCondicaoMascara::ComecaComP, "*-********.*/***"},
    {"SE", "**.***.***-*", TCondicaoMascara::Nenhuma, ""},
    {"TO", "**.***.***-*", TCondicaoMascara::Exatamente11, "**.**.******-*"},
};

bool CondicaoAtendida(TCondicaoMascara condicao, std::string_view valor) {
  switch (condicao) {
    case TCondicaoMascara::Nenhuma:
      return false;
    case TCondicaoMascara::MaisDe9:
      return valor.size() > 9;
    case TCondicaoMascara::ComecaComP:
      return valor.size() > 1 && valor[0] == 'P';
    case TCondicaoMascara::Exatamente11:
      return valor.size() == 11;
  }
  return false;
}

}  // namespace

std::string FormatarCPF(std::string_view AValue) {
  const std::string s = PadLeft(OnlyNumber(AValue), 11, '0');
  return Copy(s, 1, 3) + "." + Copy(s, 4, 3) + "." + Copy(s, 7, 3) + "-" + Copy(s, 10, 2);
}

std::string FormatarCNPJ(std::string_view AValue) {
  const std::string s = PadLeft(OnlyAlphaNum(AValue), 14, '0');
  return Copy(s, 1, 2) + "." + Copy(s, 3, 3) + "." + Copy(s, 6, 3) + "/" + Copy(s, 9, 4) + "-" + Copy(s, 13, 2);
}

std::string FormatarCAEPF(std::string_view AValue) {
  const std::string s = PadLeft(OnlyNumber(AValue), 14, '0');
  return Copy(s, 1, 3) + "." + Copy(s, 4, 3) + "." + Copy(s, 7, 3) + "/" + Copy(s, 10, 3) + "-" + Copy(s, 13, 2);
}

std::string FormatarCNPJouCPF(std::string_view AValue) {
  const std::string n = OnlyAlphaNum(AValue);
  if (n.size() == 11) return FormatarCPF(n);
  if (n.size() == 14) return FormatarCNPJ(n);
  return std::string(AValue);
}

std::string FormatarPlaca(std::string_view AValue) {
  const std::string s = vero::rtl::UpperCase(vero::rtl::Trim(AValue));
  return Copy(s, 1, 3) + "-" + Copy(s, 4, 4);
}

std::string FormatarCheque(std::string_view AValue) {
  const std::string s = PadLeft(vero::rtl::Trim(AValue), 7, '0');
  return Copy(s, 1, 6) + "-" + Copy(s, 7, 1);
}

std::string FormatarPIS(std::string_view AValue) {
  const std::string s = PadLeft(vero::rtl::Trim(AValue), 11, '0');
  return Copy(s, 1, 2) + "." + Copy(s, 3, 5) + "." + Copy(s, 8, 3) + "." + Copy(s, 11, 1);
}

std::string FormatarCEP(std::string_view AValue) {
  std::string s = OnlyNumber(AValue);
  if (s.size() < 5) s = PadLeft(s, 5, '0');
  // Five digits are the region part of a CEP: the rest of it is zeros.
  if (s.size() == 5)
    s = PadRight(s, 8, '0');
  else
    s = PadLeft(s, 8, '0');
  return Copy(s, 1, 5) + "-" + Copy(s, 6, 3);
}

std::string FormatarCEP(int32_t AValue) { return FormatarCEP(vero::rtl::IntToStr(AValue)); }

std::string FormatarSUFRAMA(std::string_view AValue) { return std::string(AValue); }

std::string FormatarIE(std::string_view AValue, std::string_view UF) {
  if (vero::rtl::UpperCase(vero::rtl::Trim(AValue)) == "ISENTO") return std::string(AValue);
  return FormatarMascaraNumerica(OnlyAlphaNum(AValue), MascaraIE(AValue, UF));
}

std::string MascaraIE(std::string_view AValue, std::string_view UF) {
  const std::string uf = vero::rtl::UpperCase(UF);
  for (const TMascaraIE& m : kMascarasIE) {
    if (uf != m.UF) continue;
    return CondicaoAtendida(m.Condicao, AValue) ? m.MascaraCondicao : m.Mascara;
  }
  return std::string(AValue.size(), '*');
}

std::string FormatarMascaraNumerica(std::string_view ANumValue, std::string_view Mascara) {
  const std::string n = vero::rtl::Trim(ANumValue);
  std::string resultado(Mascara.size(), ' ');
  size_t restantes = n.size();
  for (size_t i = Mascara.size(); i-- > 0;) {
    if (Mascara[i] == '*')
      resultado[i] = restantes > 0 ? n[--restantes] : '0';
    else
      resultado[i] = Mascara[i];
  }
  return resultado;
}

std::string FormatarMascaraDinamica(std::string_view AValue, std::string_view Mascara) {
  const std::string n = vero::rtl::Trim(AValue);
  std::string resultado;
  size_t j = 0;
  for (size_t i = 0; i < Mascara.size() && j < n.size(); ++i) {
    if (Mascara[i] == '*')
      resultado += n[j++];
    else
      resultado += Mascara[i];
  }
  return resultado;
}

std::string FormatarFone(std::string_view AValue, std::string_view DDDPadrao) {
  std::string n = OnlyNumber(AValue);
  const bool comecaComZero = !n.empty() && n[0] == '0';
  n = RemoveZerosEsquerda(n);
  if (n.empty() || n == "0") return {};

  if (n.size() <= 9 && !DDDPadrao.empty()) n = Copy(DDDPadrao, 1, 2) + n;
  // Country code, then the rest without the zeros of a dialling prefix.
  if (n.size() > 12) n = Copy(n, 1, 2) + RemoveZerosEsquerda(Copy(n, 3));

  const char* mascara;
  switch (n.size()) {
    case 9:
      mascara = "*****-****";
      break;
    case 10:
      // Toll-free numbers such as 0800.
      mascara = (comecaComZero && Copy(n, 2, 2) == "00") ? "****-***-****" : "(**)****-****";
      break;
    case 11:
      mascara = "(**)*****-****";
      break;
    case 12:
      mascara = "+**(**)****-****";
      break;
    default:
      mascara = n.size() >= 13 ? "+**(**)*****-****" : "****-****";
      break;
  }
  return FormatarMascaraNumerica(n, mascara);
}

}  // namespace vero::foundation
