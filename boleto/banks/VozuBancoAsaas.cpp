/*
 * Supplies what printing and the barcode need for one bank's titles and turns its CNAB files away.
 * The constructor sets the widths that ComporCampoLivre relies on, while both remittance headers
 * and both return readers end in Recusar, which throws.
 */
#include "boleto/banks/VozuBancoAsaas.h"

#include <algorithm>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;

std::unique_ptr<TVozuBancoClass> CriarBancoAsaas(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoAsaas>(owner);
}

namespace {
// Marked noreturn so that MontarHeaderRemessa240, which must yield a string, can consist of this
// call alone.
[[noreturn]] void Recusar(const char* operacao) {
  throw EVidoZizaveAsaasException(std::string("ESSE METODO TVozuBancoAsaas ") + operacao +
                                  " NÃO ESTÁ IMPLEMENTADO NESSA CLASSE");
}
}  // namespace

TVozuBancoAsaas::TVozuBancoAsaas(TVozuBanco* owner) : TVozuBancoClass(owner) {
  Nome = "ASAAS";
  Numero = 461;
  Digito = 8;
  TamanhoMaximoNossoNum = 9;
  TamanhoConta = 7;
  TamanhoCarteira = 2;
}

// Zeros and nosso número share 20 positions whatever the number's width.
std::string TVozuBancoAsaas::ComporCampoLivre(TVozuTitulo* titulo) {
  // The free field comes to 25 characters: 3 fixed, 11 zeros, 9 of nosso número and 2 of carteira.
  // The carteira is not padded here, so it must already hold its two characters.
  return "111" + std::string(static_cast<size_t>(std::max(0, 20 - TamanhoMaximoNossoNum)), '0') +
         PadLeft(titulo->GetNossoNumero(), TamanhoMaximoNossoNum, '0') + titulo->Carteira();
}

// The bank issues branches without a check digit.
void TVozuBancoAsaas::ValidaAgenciaDigito() {}

std::string TVozuBancoAsaas::FormataNossoNumero(TVozuTitulo* titulo) { return titulo->GetNossoNumero(); }

std::string TVozuBancoAsaas::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  // Leading zeros leave the account but not the branch: branch 0001, account 0012345 and digit 6
  // print as "0001 / 12345-6".
  return c->Agencia() + " / " + RemoveZerosEsquerda(c->Conta()) + "-" + c->ContaDigito;
}

void TVozuBancoAsaas::MontarHeaderRemessa400(int, std::vector<std::string>&) { Recusar("Remessa CNAB400"); }
std::string TVozuBancoAsaas::MontarHeaderRemessa240(int) { Recusar("Remessa CNAB240"); }
void TVozuBancoAsaas::ProcessarRetorno400(const std::vector<std::string>&) { Recusar("Retorno CNAB400"); }
void TVozuBancoAsaas::ProcessarRetorno240(const std::vector<std::string>&) { Recusar("Retorno CNAB240"); }

}  // namespace vero::boleto
