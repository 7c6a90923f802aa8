/*
 * Composes Cora's barcode and printed fields and refuses CNAB files in both directions. The nosso
 * número is formatted in one place, and the barcode embeds that same text. Remittances stop at the
 * header and returns before any line is read, each with an exception naming the operation.
 */
#include "boleto/banks/VozuBancoCora.h"

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;

std::unique_ptr<TVozuBancoClass> CriarBancoCora(TVozuBanco* owner) { return std::make_unique<TVozuBancoCora>(owner); }

namespace {
// Being noreturn lets the 240 header method, which must yield a string, end here without a return
// statement.
[[noreturn]] void Recusar(const char* operacao) {
  throw EVidoZizaveCoraException(std::string("ESSE METODO TVozuBancoCora ") + operacao +
                                 " NÃO ESTÁ IMPLEMENTADO NESSA CLASSE");
}
}  // namespace

TVozuBancoCora::TVozuBancoCora(TVozuBanco* owner) : TVozuBancoClass(owner) {
  Digito = 9;
  Nome = "CORA";
  Numero = 403;
  TamanhoMaximoNossoNum = 10;
  TamanhoCarteira = 2;
}

// No nosso número digit: the tax-number root and the number stand in the
// free field as printed.
std::string TVozuBancoCora::ComporCodigoBarras(TVozuTitulo* titulo) {
  // Rounds ten-thousandths to the nearest cent, halves upward: 123450 becomes 1235 and 123449
  // becomes 1234.
  const int64_t centavos = (titulo->ValorDocumento().Raw() + 50) / 100;
  // The free field needs 5 zeros + 8 + 10 + 2 = 25 positions, so a portfolio that is not two
  // characters long would change the barcode's length.
  const std::string codigo = ZerosEsquerda(Banco()->Numero(), 3) + "9" + FatorVencimento(titulo->Vencimento()) +
                             ZerosEsquerda(centavos, 10) + "00000" + FormataNossoNumero(titulo) +
                             titulo->Carteira();
  return InserirDigitoCodigoBarras(codigo);
}

std::string TVozuBancoCora::FormataNossoNumero(TVozuTitulo* titulo) {
  // Only the number is padded; a tax number under eight characters would shorten the result.
  return OnlyCPFCNPJAlphaNum(Cedente()->CNPJCPF()).substr(0, 8) + PadLeft(titulo->GetNossoNumero(), 10, '0');
}

std::string TVozuBancoCora::FormataCodigoCedente(TVozuTitulo*) { return Cedente()->Agencia(); }

void TVozuBancoCora::MontarHeaderRemessa400(int, std::vector<std::string>&) { Recusar("Remessa 400"); }
std::string TVozuBancoCora::MontarHeaderRemessa240(int) { Recusar("Remessa 240"); }
void TVozuBancoCora::ProcessarRetorno400(const std::vector<std::string>&) { Recusar("Retorno 400"); }
void TVozuBancoCora::ProcessarRetorno240(const std::vector<std::string>&) { Recusar("Retorno 240"); }

}  // namespace vero::boleto
