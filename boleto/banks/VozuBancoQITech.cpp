/*
 * Serves bank 329 through the Bradesco implementation and changes what identifies the bank. The
 * factory hands out an object whose constructor overwrites the values the Bradesco constructor has
 * just set. Reason texts are fetched from the base class and pass through two name replacements on
 * the way out.
 */
#include "boleto/banks/VozuBancoQITech.h"

#include <cctype>
#include <string_view>

namespace vero::boleto {

std::unique_ptr<TVozuBancoClass> CriarBancoQITechSCD(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoQITechSCD>(owner);
}

TVozuBancoQITechSCD::TVozuBancoQITechSCD(TVozuBanco* owner) : TVozuBancoBradesco(owner) {
  Nome = "QI SCD";
  Numero = 329;
  Digito = 2;
  TamanhoMaximoNossoNum = 11;
  TamanhoAgencia = 4;
  TamanhoConta = 7;
  TamanhoCarteira = 2;
  PesoInicialNossoNumero = 0;
  PesoFinalNossoNumero = 7;
  IdentificacaoSistema = "MX";
}

std::string TVozuBancoQITechSCD::DefineLocalPagamento() { return "Pagável preferencialmente na QI SCD"; }

namespace {
// Every occurrence of the name, in any letter case (ASCII names only).
std::string TrocarSemCaixa(const std::string& texto, std::string_view nome, std::string_view novo) {
  auto igual = [&](size_t i) {
    for (size_t k = 0; k < nome.size(); ++k)
      if (std::tolower(static_cast<unsigned char>(texto[i + k])) != std::tolower(static_cast<unsigned char>(nome[k])))
        return false;
    return true;
  };
  std::string r;
  size_t i = 0;
  // Copies from left to right; a match appends the new name and jumps past the old one, so
  // inserted text is not scanned again. The length test must come before igual, which indexes
  // texto without a bound of its own. An empty nome would keep i from advancing.
  while (i < texto.size()) {
    if (i + nome.size() <= texto.size() && igual(i)) {
      r += novo;
      i += nome.size();
    } else {
      r += texto[i++];
    }
  }
  return r;
}
}  // namespace

// The longer name goes first, so "Expresso" leaves with it.
std::string TVozuBancoQITechSCD::DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) {
  const std::string texto = TVozuBancoBradesco::DescricaoMotivoRejeicaoTexto(tipo, motivo);
  return TrocarSemCaixa(TrocarSemCaixa(texto, "Bradesco Expresso", "QI Tech"), "Bradesco", "QI Tech");
}

}  // namespace vero::boleto
