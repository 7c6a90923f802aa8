#include "documents/esocial/webservices/vkesRetEnvioLote.h"

#include "documents/esocial/webservices/vkesLeitorRetorno.h"

namespace vero::documents::esocial::retorno {

bool TRetEnvioLote::LerXml() {
  TLeitor& L = leitor_;
  L.SetGrupo(L.Arquivo());
  if (L.LerGrupo(1, "retornoEnvioLoteEventos").empty()) return false;
  LerInscricao(L, 2, "ideEmpregador", IdeEmpregador);
  LerInscricao(L, 2, "ideTransmissor", IdeTransmissor);
  LerStatus(L, 2, Status, false);
  LerDadosRecepcaoLote(L, 2, dadosRecLote);
  return true;
}

}  // namespace vero::documents::esocial::retorno
