#pragma once
// Helpers shared by the non-fiscal printer's source files.

#include <cstddef>
#include <string>

#include "fiscal_printer/base/VozuECFTipos.h"
#include "fiscal_printer/drivers/VozuECFNaoFiscal.h"

namespace vero::rtl {
class TCustomIniFile;
}

namespace vero::fiscal_printer::naofiscal {

inline constexpr const char* kVersao = "0.9.0a";

// An amount brought to ACasas decimals, a tie to the even neighbour.
inline double Arred(double AValor, int ACasas = 2) { return ArredondarECF(AValor, ACasas); }

// The state file's item section (prefix and three digits) and its keys.
void GravaItem(vero::rtl::TCustomIniFile& Ini, std::size_t N, const TVozuECFNaoFiscalItemCupom& I);
void GravaItem(vero::rtl::TCustomIniFile& Ini, const std::string& ASecao, const TVozuECFNaoFiscalItemCupom& I);
// An amount with a point as its separator.
void GravaChaveValor(vero::rtl::TCustomIniFile& Ini, const std::string& ASecao, const std::string& AChave,
                     double AValor);
// A printer command of section Impressora in bytes; APadrao when the key is
// missing.
std::string LeComando(const vero::rtl::TCustomIniFile& Ini, const char* AChave, const std::string& APadrao);
inline const char* const kGavetaPadrao = "\x1bv\x96";
inline const char* const kCorteCompletoPadrao = "\x1bw";
inline const char* const kCorteParcialPadrao = "\x1bm";

// A list section's name: the prefix and the position in ADigitos digits.
std::string SecaoLista(const char* APrefixo, std::size_t N, int ADigitos);

}  // namespace vero::fiscal_printer::naofiscal

namespace vero::fiscal_printer {

template <typename F>
void TVozuECFNaoFiscal::Protegido(F AUpdate) {
  GuardaEstado();
  try {
    AUpdate();
  } catch (...) {
    RestauraEstado();
    throw;
  }
}

}  // namespace vero::fiscal_printer
