/*
 * Fills the download answer's status and one list item per arquivo element. Groups are opened from
 * the outside in, one level deeper at each step.
 */
#include "documents/esocial/webservices/vkesRetDownloadEvt.h"

#include "documents/esocial/webservices/vkesLeitorRetorno.h"
#include "documents/esocial/webservices/vkesRetConsultaLote.h"

namespace vero::documents::esocial::retorno {

bool TRetDownloadEvt::LerXml() {
  TLeitor& L = leitor_;
  if (!AbrirRaiz(L, "download")) return false;
  LerStatus(L, 2, Status, false);
  // An answer without files is still a success: the status is filled, the list stays empty and the
  // result is true.
  if (L.LerGrupo(2, "retornoSolicDownloadEvts").empty() || L.LerGrupo(3, "arquivos").empty()) return true;
  for (int n = 1; !L.LerGrupo(4, "arquivo", "", n).empty(); ++n) {
    TArquivoCollectionItem& arquivo = *Arquivos.New();
    LerStatus(L, 5, arquivo.Status, false);
    if (!L.LerGrupo(5, "evt").empty()) {
      arquivo.Id = AtributoDaAbertura(L, "Id");
      arquivo.XML = ConteudoDoGrupo(L.Grupo(), "</evt>");
    }
    // Read after evt, so in a file holding both, XML ends up with the receipt while Id stays.
    if (!L.LerGrupo(5, "rec").empty()) {
      arquivo.nrRec = AtributoDaAbertura(L, "nrRec");
      arquivo.XML = ConteudoDoGrupo(L.Grupo(), "</rec>");
      if (!L.LerGrupo(6, "eSocial").empty() && !L.LerGrupo(7, "retornoEvento").empty())
        LerProcessamento(L, 8, arquivo.Processamento);
    }
  }
  return true;
}

}  // namespace vero::documents::esocial::retorno
