/*
 * Describes the event as a chain of structs, infoServPrest holding ideEstabPrest and that holding
 * ideTomador, with the amounts and lists at the innermost level. TevtServPrest overrides three
 * hooks of the shared service event: its element names, the writing of its info group and the
 * reading of its INI sections. The item class binds it to teR2020.
 */
#pragma once
// R-2020, services rendered with withholding (evtServPrest): the provider
// declares for one period, one of its establishments and one taker the
// invoices issued and the social-security amounts the taker withheld.

#include <string>

#include "documents/reinf/events/vknReinfNotasServico.h"
#include "documents/reinf/vknCommonReinf.h"

namespace vero::documents::reinf::r2020 {

using servicos::TinfoProcRetAdCollection;
using servicos::TinfoProcRetAdCollectionItem;
using servicos::TinfoProcRetPrCollection;
using servicos::TinfoProcRetPrCollectionItem;
using servicos::TinfoTpServCollection;
using servicos::TinfoTpServCollectionItem;
using servicos::TnfsCollection;
using servicos::TnfsCollectionItem;

// The six totals are carried as given and not summed from nfs: adding an invoice leaves them
// unchanged until the caller sets them.
struct TideTomador {
  TtpInscReinf tpInscTomador = TtpInscReinf::c1;
  std::string nrInscTomador;
  TindObraReinf indObra = TindObraReinf::c0;
  double vlrTotalBruto = 0;
  double vlrTotalRetPrinc = 0;
  double vlrTotalNRetPrinc = 0;
  double vlrTotalRetAdic = 0;
  double vlrTotalNRetAdic = 0;
  // Declared last of the amounts but written right after vlrTotalBruto, since kIdeTomador sets the
  // XML order.
  double vlrTotalBaseRet = 0;
  TnfsCollection nfs;
  TinfoProcRetPrCollection infoProcRetPr;
  TinfoProcRetAdCollection infoProcRetAd;
};

struct TideEstabPrest {
  TtpInscReinf tpInscEstabPrest = TtpInscReinf::c1;
  std::string nrInscEstabPrest;
  // Held as a single member, so declaring several takers for one establishment needs an event for
  // each.
  TideTomador ideTomador;
};

struct TinfoServPrest {
  TideEstabPrest ideEstabPrest;
};

class TevtServPrest : public servicos::TReinfEventoNotasServico {
 public:
  using TReinfEventoNotasServico::TReinfEventoNotasServico;

  TinfoServPrest infoServPrest;

  void GerarIdeEstabPrest(const TideEstabPrest& AIde);
  void GerarIdeTomador(const TideTomador& AIde);

 protected:
  TQuadroReinf Quadro() const override { return {"evtServPrest", "evtPrestadorServicos", "infoServPrest"}; }
  void GerarInfo() override { GerarIdeEstabPrest(infoServPrest.ideEstabPrest); }
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;
};

class TR2020CollectionItem : public TReinfItemUnidade<TevtServPrest, TTipoEventoReinf::teR2020> {
 public:
  using TReinfItemUnidade::TReinfItemUnidade;
  TevtServPrest& evtServPrest() { return Evento(); }
};

class TR2020Collection : public TReinfColecaoUnidade<TR2020CollectionItem> {
 public:
  using TReinfColecaoUnidade::TReinfColecaoUnidade;
};

}  // namespace vero::documents::reinf::r2020
