/*
 * Builds the barcode and the printed texts of Pense Bank titles on top of TVozuBancoBrasil, which
 * supplies the rest of the layout. The free field of the barcode depends on the length of the
 * agreement number, so the agreement and carteira are checked before anything is assembled.
 */
#include "boleto/banks/VozuBancoPenseBank.h"

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;

std::unique_ptr<TVozuBancoClass> CriarBancoPenseBank(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoPenseBank>(owner);
}

TVozuBancoPenseBank::TVozuBancoPenseBank(TVozuBanco* owner) : TVozuBancoBrasil(owner) {
  Digito = 9;
  Nome = "Pense Bank";
  Numero = 1;
  TamanhoMaximoNossoNum = 0;
  TamanhoConta = 12;
  TamanhoAgencia = 4;
  TamanhoCarteira = 2;
  CodigosMoraAceitos = "0123";
}

std::string TVozuBancoPenseBank::ComporCodigoBarras(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string& convenio = c->Convenio;
  const size_t l = convenio.size();
  const std::string& carteira = titulo->Carteira();
  // Raises, naming this bank, for a missing agreement or carteira.
  const int t = CalculaTamanhoNossoNumero(carteira, titulo->GetNossoNumero(), "");
  // Every branch must fill 25 positions. A six-digit agreement gives 6 + 17 + 2; a seven-digit one
  // gives 6 zeros + 17 + 2.
  const std::string nosso = NossoNumeroComConvenio(titulo);
  // Raw counts ten-thousandths, and halves go up: 12.3450 is 123450, plus 50, over 100, which
  // gives 1235 cents.
  const int64_t centavos = (titulo->ValorDocumento().Raw() + 50) / 100;
  std::string codigo = ZerosEsquerda(Banco()->Numero(), 3) + "9" + FatorVencimento(titulo->Vencimento()) +
                       ZerosEsquerda(centavos, 10);
  if ((carteira == "18" || carteira == "16") && l == 6 && t == 17) {
    codigo += convenio + nosso + "21";
  } else {
    if (l == 7) codigo += "000000";
    codigo += nosso;
    if (l < 7)
      codigo += PadLeft(OnlyNumber(c->Agencia()), 4, '0') + ZerosEsquerda(NumeroOuZero(OnlyNumber(c->Conta())), 8);
    codigo += carteira;
  }
  return InserirDigitoCodigoBarras(codigo);
}

std::string TVozuBancoPenseBank::FormataNossoNumero(TVozuTitulo* titulo) {
  return "000" + TVozuBancoBrasil::FormataNossoNumero(titulo);
}

std::string TVozuBancoPenseBank::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  // The account passes through a number, so its leading zeros vanish: 00012345 prints as 12345.
  return vero::rtl::Trim(c->Agencia()) + "/" + std::to_string(NumeroOuPadrao(c->Conta(), 0));
}

std::string TVozuBancoPenseBank::FormataCarteira(TVozuTitulo* titulo) { return titulo->Carteira(); }

}  // namespace vero::boleto
