/*
 * Reads a consult answer into TEvtTotalContrib for both the R-5011 and the R-9011 layouts.
 * LerTotalContrib looks at the root and takes one of two paths: evtTotalContrib with its status,
 * receipt data and totals, or Reinf with a status and a list of receipts. The flags in
 * TLeituraTotalContrib decide which small extra tables run, and those read the group already
 * current, before an inner one is opened.
 */
#include "documents/reinf/vknReinfRetConsulta_R9011.h"

#include "documents/reinf/vknReinfLeitor.h"
#include "documents/reinf/vknReinfTotais.h"

namespace vero::documents::reinf::r9011 {

namespace {

using namespace leitura;

template <typename G>
using C = TDescricaoCampo<G>;

using TInfo = TInfoTotalContrib;
using TRet = TRetornoEventosCollectionItem;

constexpr C<TInfo> kInfoTotalContrib[] = {
    Campo<TInfo>("nrRecArqBase", F::fcTexto, Membro<&TInfo::nrRecArqBase>()),
    Campo<TInfo>("indExistInfo", F::fcTexto, Convertido<&TInfo::indExistInfo, StrToIndExistInfoReinf>()),
};
// Kept out of kInfoTotalContrib so that the flag can skip it; with kLeituraR5011 the member stays
// as it was.
constexpr C<TInfo> kIdentEscritDCTF[] = {
    Campo<TInfo>("identEscritDCTF", F::fcTexto, Membro<&TInfo::identEscritDCTF>()),
};

constexpr C<TRTomCollectionItem> kRTomPrestador[] = {
    Campo<TRTomCollectionItem>("cnpjPrestador", F::fcTexto, Membro<&TRTomCollectionItem::cnpjPrestador>()),
};
constexpr C<TRTomCollectionItem> kRTomCno[] = {
    Campo<TRTomCollectionItem>("cno", F::fcTexto, Membro<&TRTomCollectionItem::cno>()),
};

// The receipt's Id has no row because it is an attribute of evento. dtHoraRecebimento is kept as
// text, not converted to a date.
constexpr C<TRet> kRetornoEvento[] = {
    Campo<TRet>("iniValid", F::fcTexto, Membro<&TRet::iniValid>()),
    Campo<TRet>("fimValid", F::fcTexto, Membro<&TRet::fimValid>()),
    Campo<TRet>("dtHoraRecebimento", F::fcTexto, Membro<&TRet::dtHoraRecebimento>()),
    Campo<TRet>("nrProtocolo", F::fcTexto, Membro<&TRet::nrProtocolo>()),
    Campo<TRet>("nrRecibo", F::fcTexto, Membro<&TRet::nrRecibo>()),
    Campo<TRet>("situacaoEvento", F::fcTexto, Membro<&TRet::situacaoEvento>()),
    Campo<TRet>("aplicacaoRecepcao", F::fcTexto, Membro<&TRet::aplicacaoRecepcao>()),
};
constexpr C<TRet> kRetornoEventoLigacao[] = {
    Campo<TRet>("tpEntLig", F::fcTexto, Membro<&TRet::tpEntLig>()),
    Campo<TRet>("cnpjLig", F::fcTexto, Membro<&TRet::cnpjLig>()),
    Campo<TRet>("tpProc", F::fcTexto, Membro<&TRet::tpProc>()),
    Campo<TRet>("nrProc", F::fcTexto, Membro<&TRet::nrProc>()),
};

void LerInfoTotalContrib(TLeitor& L, TInfoTotalContrib& info, const TLeituraTotalContrib& leitura) {
  if (!LerGrupo(L, 2, "infoTotalContrib", info, kInfoTotalContrib)) return;
  // Must come before RTom is opened, since the field belongs to infoTotalContrib's own group.
  if (leitura.IdentEscritDCTF) Ler(L, info, kIdentEscritDCTF);
  // cno and the totals are read while the RTom is current; infoCRTom comes last because opening it
  // at level 4 changes the current group.
  LerLista(L, 3, "RTom", info.RTom, kRTomPrestador, [&](TRTomCollectionItem& tom) {
    if (leitura.Cno) Ler(L, tom, kRTomCno);
    Ler(L, tom, kTotaisRetencao<TRTomCollectionItem>);
    LerLista(L, 4, "infoCRTom", tom.infoCRTom, kInfoCRTom<TinfoCRTomCollectionItem>);
  });
  LerLista(L, 3, "RPrest", info.RPrest, kRPrest<TRPrestCollectionItem>,
           [&](TRPrestCollectionItem& prest) { Ler(L, prest, kTotaisRetencao<TRPrestCollectionItem>); });
  LerListasTotais(L, 3, info.RRecRepAD, info.RComl, info.RAquis, info.RCPRB);
}

}  // namespace

bool LerTotalContrib(TLeitor& L, std::string& XML, TEvtTotalContrib& evt, const TLeituraTotalContrib& leitura) {
  try {
    XML = L.Arquivo();
    if (!L.LerGrupo(1, "evtTotalContrib").empty()) {
      evt.Id = Atributo(L, "id");
      LerIdentificacao(L, 2, evt.ideEvento, evt.ideContri);
      LerIdeRecRetorno(L, 2, evt.ideStatus);
      LerGrupo(L, 2, "infoRecEv", evt.infoRecEv, kInfoRecEvProtEntr);
      LerInfoTotalContrib(L, evt.infoTotalContrib, leitura);
    } else if (!L.LerGrupo(1, "Reinf").empty()) {
      // The status stands directly under the root here, with no ideRecRetorno between. The result
      // is ignored, so receipts are read even without a status.
      LerIdeStatus(L, 2, evt.ideStatus);
      if (!L.LerGrupo(2, "retornoEventos").empty())
        LerLista(L, 3, "evento", evt.retornoEventos, kRetornoEvento, [&](TRet& ret) {
          ret.Id = Atributo(L, "id");
          if (leitura.Ligacao) Ler(L, ret, kRetornoEventoLigacao);
        });
    }
    return true;
  } catch (...) {
    // Whatever was raised is dropped, its message included; the caller sees only false.
    return false;
  }
}

}  // namespace vero::documents::reinf::r9011
