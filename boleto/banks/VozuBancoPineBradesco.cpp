/*
 * Adapts the Pine layout to titles collected through Bradesco by replacing the number's digit, the
 * free field, the printed forms and the virtual steps that Pine's detail and return call. Pine's
 * builders still drive the file, so each override must keep the widths they expect.
 */
#include "boleto/banks/VozuBancoPineBradesco.h"

#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;

std::unique_ptr<TVozuBancoClass> CriarBancoPineBradesco(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoPineBradesco>(owner);
}

TVozuBancoPineBradesco::TVozuBancoPineBradesco(TVozuBanco* owner) : TVozuBancoPine(owner) {
  Nome = "Bradesco";
  Numero = 237;
  TamanhoMaximoNossoNum = 11;
  TamanhoAgencia = 4;
  TamanhoConta = 6;
  TamanhoCarteira = 2;
  CorrespondenteBradesco = true;
  NumeroCorrespondente = 643;
}

// A remainder of 1 would need the digit 10, so P is printed instead. The weight limit of 7 is set
// after CalculoPadrao so that the defaults cannot replace it.
std::string TVozuBancoPineBradesco::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.PesoFinal = 7;
  calc.Documento = titulo->Carteira() + titulo->GetNossoNumero();
  calc.Calcular();
  return calc.Resto == 1 ? "P" : std::to_string(calc.Digito);
}

// The nosso número's own digit stays out of the barcode.
std::string TVozuBancoPineBradesco::ComporCampoLivre(TVozuTitulo* titulo) {
  // Agency 4, carteira 2, number 11, account 7 and a closing zero make 25 positions.
  const TVozuCedente* c = Cedente();
  return PadLeft(OnlyNumber(c->Agencia()), TamanhoAgencia, '0') + titulo->Carteira() + titulo->GetNossoNumero() +
         PadLeft(vero::rtl::RightStr(c->Conta(), 7), 7, '0') + "0";
}

std::string TVozuBancoPineBradesco::FormataNossoNumero(TVozuTitulo* titulo) {
  return titulo->Carteira() + "/" + titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

std::string TVozuBancoPineBradesco::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "-" + c->AgenciaDigito + "/" + c->Conta() + "-" + c->ContaDigito;
}

// Eleven zeros, the number with its digit padded from 12 to 13, and three spaces keep the 27
// positions.
std::string TVozuBancoPineBradesco::MontarCampoNossoNumero(TVozuTitulo* titulo) {
  const std::string numero = Cedente()->ResponEmissao == TVozuResponEmissao::tbCliEmite
                                 ? PadLeft(titulo->GetNossoNumero() + DigitoNossoNumero(titulo), 13, '0')
                                 : std::string(13, '0');
  return std::string(11, '0') + numero + std::string(3, ' ');
}

std::string TVozuBancoPineBradesco::CodigoCarteiraRemessa(TVozuTitulo*) {
  return Cedente()->ResponEmissao == TVozuResponEmissao::tbCliEmite ? "4" : "7";
}

void TVozuBancoPineBradesco::AtribuirNossoNumeroRetorno(const std::string& linha, TVozuTitulo* titulo) {
  // Pine's own number is stored first; the correspondent's, at 95 to 105, goes to a separate
  // field.
  TVozuBancoPine::AtribuirNossoNumeroRetorno(linha, titulo);
  titulo->NossoNumeroCorrespondente = LerCampoCNAB(LayoutRetorno400(), "NossoNumeroCorrespondente", linha);
}

}  // namespace vero::boleto
