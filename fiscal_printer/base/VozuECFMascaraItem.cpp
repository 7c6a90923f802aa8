/*
 * Merges one field's text into an item line by walking the mask once, from the left or from the
 * right.
 */
#include "fiscal_printer/base/VozuECFMascaraItem.h"

namespace vero::fiscal_printer {

std::string StuffMascaraItem(const std::string& ALinha, const std::string& AMascara, char ALetra,
                             const std::string& ATexto, bool AlinharDireita) {
  std::string r(AMascara.size(), ' ');
  // k marks the next character to take. Counting down from the end, a field of 3 given "12345"
  // keeps "345".
  size_t k = AlinharDireita ? ATexto.size() : 0;
  auto posicao = [&](size_t i) {
    if (AMascara[i] != ALetra) {
      r[i] = i < ALinha.size() ? ALinha[i] : ' ';
    } else if (!AlinharDireita) {
      r[i] = k < ATexto.size() ? ATexto[k++] : ' ';
    } else {
      r[i] = k > 0 ? ATexto[--k] : ' ';
    }
  };
  if (AlinharDireita) {
    for (size_t i = AMascara.size(); i-- > 0;) posicao(i);
  } else {
    for (size_t i = 0; i < AMascara.size(); ++i) posicao(i);
  }
  return r;
}

}  // namespace vero::fiscal_printer
