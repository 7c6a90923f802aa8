/*
 * Declares the data of the event as nested structs and the classes that tie it to the common Reinf
 * base. One establishment holds the activity codes, and each code owns two independent lists,
 * adjustments and processes. The base asks Quadro for the names of the frame and calls GerarInfo
 * to write or LerDadosIni to read what lies inside it.
 */
#pragma once
// R-2060, the contribution on gross revenue (evtCPRB): per establishment,
// the revenue by economic-activity code with its exclusions and additions,
// the computed base and contribution, the adjustments and the processes
// behind a suspended contribution.

#include <string>

#include "documents/reinf/events/vknReinfUnidade.h"
#include "documents/reinf/vknCommonReinf.h"

namespace vero::documents::reinf::r2060 {

struct TtipoAjusteCollectionItem {
  // Starts at c0, while codAjuste below starts at c1.
  TtpAjusteReinf tpAjuste = TtpAjusteReinf::c0;
  TcodAjusteReinf codAjuste = TcodAjusteReinf::c1;
  double vlrAjuste = 0;
  std::string descAjuste;
  // A period of 7 characters, kept as text.
  std::string dtAjuste;
};
using TtipoAjusteCollection = TListaReinf<TtipoAjusteCollectionItem>;

struct TinfoProcCollectionItem {
  TtpProcReinf tpProc = TtpProcReinf::c1;
  std::string nrProc;
  std::string codSusp;
  double vlrCPRBSusp = 0;
};
using TinfoProcCollection = TListaReinf<TinfoProcCollectionItem>;

// The amounts are independent fields, so changing the revenue or an adjustment leaves vlrBcCPRB
// and vlrCPRBapur as they were.
struct TtipoCodCollectionItem {
  std::string codAtivEcon;
  double vlrRecBrutaAtiv = 0;
  double vlrExcRecBruta = 0;
  double vlrAdicRecBruta = 0;
  double vlrBcCPRB = 0;
  double vlrCPRBapur = 0;
  TtipoAjusteCollection tipoAjuste;
  TinfoProcCollection infoProc;
};
using TtipoCodCollection = TListaReinf<TtipoCodCollectionItem>;

// infoCPRB holds one of these by value. Its totals start at 0 and have to be supplied, as adding a
// code does not update them.
struct TideEstab {
  TtpInscReinf tpInscEstab = TtpInscReinf::c1;
  std::string nrInscEstab;
  double vlrRecBrutaTotal = 0;
  double vlrCPApurTotal = 0;
  double vlrCPRBSuspTotal = 0;
  TtipoCodCollection tipoCod;
};

struct TinfoCPRB {
  TideEstab ideEstab;
};

class TevtCPRB : public TReinfEventoUnidade<TIdeEvento2> {
 public:
  using TReinfEventoUnidade::TReinfEventoUnidade;

  TinfoCPRB infoCPRB;

 protected:
  // Names infoCPRB for the base, since GerarIdeEstab opens no group outside ideEstab.
  TQuadroReinf Quadro() const override { return {"evtCPRB", "evtInfoCPRB", "infoCPRB"}; }
  void GerarInfo() override;
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;

 private:
  // These four follow the nesting of the XML: each takes its part by const reference, so writing
  // leaves the data unchanged.
  void GerarIdeEstab(const TideEstab& AEstab);
  void GerarTipoCod(const TtipoCodCollection& ALista);
  void GerarTipoAjuste(const TtipoAjusteCollection& ALista);
  void GerarInfoProc(const TinfoProcCollection& ALista);
};

// Binds the event class to its type code; the collection below is in turn bound to this item
// class.
class TR2060CollectionItem : public TReinfItemUnidade<TevtCPRB, TTipoEventoReinf::teR2060> {
 public:
  using TReinfItemUnidade::TReinfItemUnidade;
  TevtCPRB& evtCPRB() { return Evento(); }
};

class TR2060Collection : public TReinfColecaoUnidade<TR2060CollectionItem> {
 public:
  using TReinfColecaoUnidade::TReinfColecaoUnidade;
};

}  // namespace vero::documents::reinf::r2060
