#pragma once
// The answer to a batch query: the batch's status and, per event, its
// reception, processing result, receipt and the totalizers returned with it.

#include <memory>
#include <string>

#include "documents/core/xml/Leitor.h"
#include "documents/esocial/eSocialTotalizadores.h"
#include "documents/esocial/webservices/vkesRetornoClass.h"
#include "documents/esocial/webservices/vkesRetornoLote.h"

namespace vero::documents::esocial::retorno {

struct TtotCollectionItem {
  std::string tipo;
  // The totalizer's own document, as the answer holds it.
  std::string XML;
  // Empty for a tipo without a reader; the item owns the reader.
  std::shared_ptr<ITotalizadoreSocial> Evento;
};
using TtotCollection = TListaRetorno<TtotCollectionItem>;

struct TRetEventosCollectionItem {
  std::string Id;
  bool evtDupl = false;
  TInscricao IdeEmpregador;
  TRecepcao Recepcao;
  TProcessamento Processamento;
  TRecibo Recibo;
  TtotCollection tot;
};
using TRetEventosCollection = TListaRetorno<TRetEventosCollectionItem>;

class TRetConsultaLote : public TRetornoLote {
 public:
  // False when the answer has no root element; nothing is read then.
  bool LerXml();

  TdadosProcLote dadosProcLote;
  TRetEventosCollection RetEventos;
};

// The `rubrica` elements of a `rubricas` text, scanned rather than parsed:
// the list is emptied, then one item per element closed by "/>".
void LerRubricas(std::string texto, TRubricasNoReciboCollection& rubricas);

// The retornoEvento at the level (its groups one level down) into the
// item's parts; shared with the download answer.
void LerRetornoEvento(TLeitor& L, int nivel, TInscricao& ideEmpregador, TRecepcao& recepcao,
                      TProcessamento& processamento, TRecibo& recibo);
void LerProcessamento(TLeitor& L, int nivel, TProcessamento& processamento);

}  // namespace vero::documents::esocial::retorno
