/*
 * Reads the answer to an event batch into TRetEnvioLote, whichever of the three answer shapes
 * arrives. TRetEnvioLote::LerXml looks for marker names in the raw text and hands over to LerRest
 * or LerSoap, which map differently named elements onto the same members. Both then go through
 * LerEventos, where an event gets a reader of its own and is kept as text. An evtTotal is parsed
 * here through LerEvtTotal, while an evtRet is passed on to the nested reader.
 */
#include "documents/reinf/vknReinfRetEventos.h"

#include "documents/reinf/vknReinfLeitor.h"
#include "documents/reinf/vknReinfTotais.h"

namespace vero::documents::reinf::retEventos {

namespace {

using namespace leitura;

template <typename G>
using C = TDescricaoCampo<G>;

using TOc = TOcorrenciasCollectionItem;

// ---- the batch ----

constexpr C<TIdeTransmissor> kIdeTransmissor[] = {
    Campo<TIdeTransmissor>("IdTransmissor", F::fcTexto, Membro<&TIdeTransmissor::IdTransmissor>()),
};
// Three tables fill the same TStatus, one for each answer shape, so callers see one code and one
// description whatever arrived.
constexpr C<TStatus> kStatusSoap[] = {
    Campo<TStatus>("cdStatus", F::fcInteiro, Membro<&TStatus::cdStatus>()),
    Campo<TStatus>("descRetorno", F::fcTexto, Membro<&TStatus::descRetorno>()),
};
// The code comes as text here and goes through InteiroDoTexto to reach the integer cdStatus; the
// SOAP table reads it as an integer directly.
constexpr C<TStatus> kStatusRest[] = {
    Campo<TStatus>("cdResposta", F::fcTexto, InteiroDoTexto<&TStatus::cdStatus>()),
    Campo<TStatus>("descResposta", F::fcTexto, Membro<&TStatus::descRetorno>()),
};
constexpr C<TStatus> kIdeStatusRaiz[] = {
    Campo<TStatus>("cdRetorno", F::fcTexto, InteiroDoTexto<&TStatus::cdStatus>()),
    Campo<TStatus>("descRetorno", F::fcTexto, Membro<&TStatus::descRetorno>()),
};
// The location element is named localizacaoErroAviso in SOAP and localizacao in REST; both end in
// TOc::localizacao.
constexpr C<TOc> kOcorrenciaSoap[] = {
    Campo<TOc>("tipo", F::fcInteiro, Membro<&TOc::tipo>()),
    Campo<TOc>("localizacaoErroAviso", F::fcTexto, Membro<&TOc::localizacao>()),
    Campo<TOc>("codigo", F::fcInteiro, Membro<&TOc::codigo>()),
    Campo<TOc>("descricao", F::fcTexto, Membro<&TOc::descricao>()),
};
constexpr C<TOc> kOcorrenciaRest[] = {
    Campo<TOc>("codigo", F::fcInteiro, Membro<&TOc::codigo>()),
    Campo<TOc>("descricao", F::fcTexto, Membro<&TOc::descricao>()),
    Campo<TOc>("tipo", F::fcInteiro, Membro<&TOc::tipo>()),
    Campo<TOc>("localizacao", F::fcTexto, Membro<&TOc::localizacao>()),
};
// dhRecepcao is the one value here converted to a TDateTime; it stays 0 when nothing was read into
// it.
constexpr C<TdadosRecepcaoLote> kDadosRecepcaoLote[] = {
    Campo<TdadosRecepcaoLote>("dhRecepcao", F::fcDataHora, Data<&TdadosRecepcaoLote::dhRecepcao>()),
    Campo<TdadosRecepcaoLote>("versaoAplicativoRecepcao", F::fcTexto,
                              Membro<&TdadosRecepcaoLote::versaoAplicativoRecepcao>()),
    Campo<TdadosRecepcaoLote>("protocoloEnvio", F::fcTexto, Membro<&TdadosRecepcaoLote::protocoloEnvio>()),
};
constexpr C<TdadosProcessamentoLote> kDadosProcessamentoLote[] = {
    Campo<TdadosProcessamentoLote>("versaoAplicativoProcessamentoLote", F::fcTexto,
                                   Membro<&TdadosProcessamentoLote::versaoAplicativoProcessamentoLote>()),
};

// ---- evtTotal ----

constexpr C<TinfoTotal> kInfoTotal[] = {
    Campo<TinfoTotal>("nrRecArqBase", F::fcTexto, Membro<&TinfoTotal::nrRecArqBase>()),
};
// Holds just the provider's number. The five amounts beside it come from kTotaisRetencao, which
// RPrest shares.
constexpr C<TRTom> kRTom[] = {
    Campo<TRTom>("cnpjPrestador", F::fcTexto, Membro<&TRTom::cnpjPrestador>()),
};
constexpr C<TRRecEspetDesp> kRRecEspetDesp[] = {
    Campo<TRRecEspetDesp>("vlrReceitaTotal", F::fcDecimal2, Membro<&TRRecEspetDesp::vlrReceitaTotal>()),
    Campo<TRRecEspetDesp>("vlrCPApurTotal", F::fcDecimal2, Membro<&TRRecEspetDesp::vlrCPApurTotal>()),
    Campo<TRRecEspetDesp>("vlrCPSuspTotal", F::fcDecimal2, Membro<&TRRecEspetDesp::vlrCPSuspTotal>()),
    Campo<TRRecEspetDesp>("CRRecEspetDesp", F::fcTexto, Membro<&TRRecEspetDesp::CRRecEspetDesp>()),
    Campo<TRRecEspetDesp>("vlrCRRecEspetDesp", F::fcDecimal2, Membro<&TRRecEspetDesp::vlrCRRecEspetDesp>()),
    Campo<TRRecEspetDesp>("vlrCRRecEspetDespSusp", F::fcDecimal2,
                          Membro<&TRRecEspetDesp::vlrCRRecEspetDespSusp>()),
};

// The event group is the reader's whole text: evtTotal at level 1.
void LerEvtTotal(TLeitor& L, TEvtTotal& evt) {
  evt.Id = Atributo(L, "id");
  LerIdentificacao(L, 2, evt.ideEvento, evt.ideContri);
  LerIdeRecRetorno(L, 2, evt.ideStatus);
  LerGrupo(L, 2, "infoRecEv", evt.infoRecEv, kInfoRecEvProtEntr);
  TinfoTotal& total = evt.infoTotal;
  // Without infoTotal there is nothing further to read, and the totals keep their initial zeros
  // and empty texts.
  if (!LerGrupo(L, 2, "infoTotal", total, kInfoTotal)) return;
  if (LerGrupo(L, 3, "RTom", total.RTom, kRTom)) {
    // Ler selects no group: it reads more fields from RTom, which the LerGrupo above has just
    // selected. It therefore has to come before the level 4 list.
    Ler(L, total.RTom, kTotaisRetencao<TRTom>);
    LerLista(L, 4, "infoCRTom", total.RTom.infoCRTom, kInfoCRTom<TinfoCRTomCollectionItem>);
  }
  if (LerGrupo(L, 3, "RPrest", total.RPrest, kRPrest<TRPrest>)) Ler(L, total.RPrest, kTotaisRetencao<TRPrest>);
  LerListasTotais(L, 3, total.RRecRepAD, total.RComl, total.RAquis, total.RCPRB);
  LerGrupo(L, 3, "RRecEspetDesp", total.RRecEspetDesp, kRRecEspetDesp);
}

// The text between the group's first ">" and the first "</evento" after it.
std::string ConteudoEvento(const std::string& grupo) {
  // For a group such as <evento Id="a">X</evento>, abre is 14 and fecha is 16, so one character is
  // taken from position 15: X. A group without a ">" or without the end tag gives an empty text,
  // which the web service code takes as nothing to save.
  const auto abre = grupo.find('>');
  if (abre == std::string::npos) return {};
  const auto fecha = grupo.find("</evento", abre + 1);
  if (fecha == std::string::npos) return {};
  return grupo.substr(abre + 1, fecha - abre - 1);
}

// retornoEventos at level 2 and its evento groups. Each event is read by a
// reader of its own holding the event's group as its whole text, so the
// levels below start again at 1 and no reading copies the whole answer.
void LerEventos(TLeitor& L, TeventoCollection& eventos) {
  if (L.LerGrupo(2, "retornoEventos").empty()) return;
  ParaCadaGrupo(L.Grupo(), "evento", [&](const std::string& grupo) {
    // The item joins the list before it is read, so an error partway leaves it there with the
    // fields filled so far.
    TeventoCollectionItem& item = *eventos.New();
    TLeitor E;
    E.SetArquivo(grupo);
    // Atributo looks at the current group, so the group has to be set by hand before Id can be
    // read; no LerGrupo has run on this reader yet.
    E.SetGrupo(grupo);
    item.Id = Atributo(E, "Id");
    item.XML = ConteudoEvento(grupo);
    // An event with neither evtRet nor evtTotal keeps just its Id and XML. The batch consult
    // relies on that XML to read the consolidated returns itself.
    if (!E.LerGrupo(1, "evtRet").empty()) {
      item.evtRet.Leitor.SetArquivo(item.XML);
      item.evtRet.LerXml();
    } else if (!E.LerGrupo(1, "evtTotal").empty()) {
      LerEvtTotal(E, item.evtTotal);
    }
  });
}

bool LerRest(TRetEnvioLote& r) {
  TLeitor& L = r.Leitor;
  try {
    if (!L.LerGrupo(1, "retornoLoteEventosAssincrono").empty()) {
      // The table describes the base type TInscricao, hence the cast to the base part of
      // ideContribuinte.
      LerGrupo(L, 2, "ideContribuinte", static_cast<TInscricao&>(r.ideContribuinte), kInscricao);
      // The occurrences are looked for at level 3 just when status was found, since otherwise
      // level 2 would not hold the status group.
      if (LerGrupo(L, 2, "status", r.status, kStatusRest) && !L.LerGrupo(3, "ocorrencias").empty())
        LerLista(L, 4, "ocorrencia", r.status.ocorrencias, kOcorrenciaRest);
      LerGrupo(L, 2, "dadosRecepcaoLote", r.dadosRecepcaoLote, kDadosRecepcaoLote);
      LerGrupo(L, 2, "dadosProcessamentoLote", r.dadosProcessamentoLote, kDadosProcessamentoLote);
      LerEventos(L, r.evento);
    } else if (!L.LerGrupo(1, "Reinf").empty()) {
      // The Reinf shape has no reception or processing groups, so those members keep what they
      // had.
      LerGrupo(L, 2, "ideStatus", r.status, kIdeStatusRaiz);
      LerEventos(L, r.evento);
    }
    return true;
  } catch (...) {
    return false;
  }
}

bool LerSoap(TRetEnvioLote& r) {
  TLeitor& L = r.Leitor;
  try {
    // A missing root counts as a successful reading that fills nothing; callers must look at the
    // model, not just at the result.
    if (L.LerGrupo(1, "retornoLoteEventos").empty()) return true;
    r.Id = Atributo(L, "id");
    LerGrupo(L, 2, "ideTransmissor", r.ideTransmissor, kIdeTransmissor);
    if (LerGrupo(L, 2, "status", r.status, kStatusSoap) && !L.LerGrupo(3, "dadosRegistroOcorrenciaLote").empty())
      LerLista(L, 4, "ocorrencias", r.status.ocorrencias, kOcorrenciaSoap);
    LerEventos(L, r.evento);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

bool TRetEnvioLote::LerXml() {
  const std::string& texto = Leitor.Arquivo();
  // The SOAP root's name is the beginning of the asynchronous one, so the longer name is what
  // tells them apart. The second marker is not a root LerRest looks for; such a text is read
  // through its Reinf branch.
  if (texto.find("retornoLoteEventosAssincrono") != std::string::npos ||
      texto.find("retornoRecibosChaveEvento") != std::string::npos)
    return LerRest(*this);
  return LerSoap(*this);
}

}  // namespace vero::documents::reinf::retEventos
