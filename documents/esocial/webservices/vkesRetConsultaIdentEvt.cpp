#include "documents/esocial/webservices/vkesRetConsultaIdentEvt.h"

#include "documents/esocial/webservices/vkesLeitorRetorno.h"

namespace vero::documents::esocial::retorno {

namespace {

using F = TFormatoCampo;

constexpr TDescricaoCampo<TRetIdentEvtsCollection> kRetornoIdentificadores[] = {
    Campo<TRetIdentEvtsCollection>("qtdeTotEvtsConsulta", F::fcInteiro,
                                   Membro<&TRetIdentEvtsCollection::qtdeTotEvtsConsulta>()),
    // Read as a date, as the answer's other readers have always done.
    Campo<TRetIdentEvtsCollection>("dhUltimoEvtRetornado", F::fcData,
                                   Data<&TRetIdentEvtsCollection::dhUltimoEvtRetornado>()),
};

constexpr TDescricaoCampo<TRetIdentEvtsCollectionItem> kIdentificador[] = {
    Campo<TRetIdentEvtsCollectionItem>("id", F::fcTexto, Membro<&TRetIdentEvtsCollectionItem::Id>()),
    Campo<TRetIdentEvtsCollectionItem>("nrRec", F::fcTexto, Membro<&TRetIdentEvtsCollectionItem::nrRec>()),
};

}  // namespace

bool TRetConsultaIdentEvt::LerXml() {
  TLeitor& L = leitor_;
  if (!AbrirRaiz(L, "retornoConsultaIdentificadoresEvts")) return false;
  LerStatus(L, 2, Status, false);
  if (!LerGrupoLeitor(L, 2, "retornoIdentificadoresEvts", RetIdentEvts,
                      Tabela<TRetIdentEvtsCollection>(kRetornoIdentificadores)))
    return true;
  // One identificadoresEvts holds up to 50 identificadorEvt: every one is read.
  for (int n = 1; !L.LerGrupo(3, "identificadoresEvts", "", n).empty(); ++n)
    LerListaLeitor(L, 4, "identificadorEvt", RetIdentEvts, Tabela<TRetIdentEvtsCollectionItem>(kIdentificador));
  return true;
}

}  // namespace vero::documents::esocial::retorno
