#include "boleto/banks/VozuBancoAthenaBradesco.h"

#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;

std::unique_ptr<TVozuBancoClass> CriarBancoAthenaBradesco(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoAthenaBradesco>(owner);
}

// The common header with no bank number, Athena's name and always today's
// date (the component's file date is not sent).
void TVozuBancoAthenaBradesco::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const std::string registro = MontarRegistroCNAB(LayoutHeader400(), 400,
                                                  {
                                                      {"CodigoCedente", PadLeft(c->CodigoCedente, 20, '0')},
                                                      {"NomeCedente", c->Nome},
                                                      {"Banco", "000"},
                                                      {"NomeBanco", "ATHENABANCO"},
                                                      {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                      {"IdentificacaoSistema", PadLeft(IdentificacaoSistema, 3)},
                                                      {"NumeroRemessa", ZerosEsquerda(numeroRemessa, 7)},
                                                  });
  remessa.push_back(MaiusculasRemessa(registro));
}

// Bradesco's record 1 with positions 21 to 37 (carteira, branch, account
// and its digit) zeroed; no message or guarantor record follows.
void TVozuBancoAthenaBradesco::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  std::string registro = MontarRegistroDetalhe400(titulo, static_cast<int>(remessa.size()));
  registro.replace(20, 17, std::string(17, '0'));
  remessa.push_back(MaiusculasRemessa(registro));
}

}  // namespace vero::boleto
