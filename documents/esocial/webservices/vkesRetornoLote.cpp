/*
 * Fills the fields common to the batch answers from groups at level 2, below a root named by the
 * caller, who also decides whether the status includes the estimated time.
 */
#include "documents/esocial/webservices/vkesRetornoLote.h"

#include "documents/esocial/webservices/vkesLeitorRetorno.h"

namespace vero::documents::esocial::retorno {

bool TRetornoLote::LerCabecalho(std::string_view raiz, bool comTempoEstimado) {
  TLeitor& L = leitor_;
  if (!AbrirRaiz(L, raiz)) return false;
  LerInscricao(L, 2, "ideEmpregador", IdeEmpregador);
  LerInscricao(L, 2, "ideTransmissor", IdeTransmissor);
  LerStatus(L, 2, Status, comTempoEstimado);
  LerDadosRecepcaoLote(L, 2, dadosRecLote);
  return true;
}

}  // namespace vero::documents::esocial::retorno
