#pragma once
// How the BP-e INI names the sections of its lists, shared by its reader and
// writer. A counter is zero-filled to its fixed width; a list longer than
// its counter can number is refused by the writer and ends at the last
// number for the reader, so no item ever lands on another's section.

#include <string>
#include <string_view>

#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::bpe::ini {

inline std::string Contador(int64_t n, int largura) { return vero::foundation::IntToStrZero(n, largura); }
inline std::string Secao(std::string_view prefixo, int64_t n, int largura) {
  return std::string(prefixo) + Contador(n, largura);
}

// A TM detail's suffix: the vehicle in two digits, the detail in three.
inline std::string SufixoDetalhe(int64_t i, int64_t j) { return Contador(i, 2) + Contador(j, 3); }
// The ticket's regular-taxation group is numbered as if by -1 and -1, the
// name the texts already in use carry.
inline constexpr std::string_view kSufixoTribRegularBilhete = "-10-1";

inline constexpr int kLarguraRefDFe = 3;
inline constexpr int kLarguraViagem = 3;
inline constexpr int kLarguraComp = 3;
inline constexpr int kLarguraPag = 2;
inline constexpr int kLarguraPgtoVinc = 2;
inline constexpr int kLarguraAutXML = 2;
inline constexpr int kLarguraVeiculo = 2;
inline constexpr int kLarguraDetalhe = 3;
inline constexpr int kLarguraCompDetalhe = 3;

}  // namespace vero::documents::bpe::ini
