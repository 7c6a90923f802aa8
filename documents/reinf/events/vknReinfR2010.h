/*
 * Defines a model nested as the XML is, from infoServTom down to the provider, and the event class
 * over it. The establishment and the provider are single members; only the invoices and the
 * processes are lists. GerarInfo starts the writing at ideEstabObra, and LerDadosIni fills the
 * same structs.
 */
#pragma once
// R-2010, services taken with withholding (evtServTom): the taker declares
// for one period, one establishment or construction site and one provider
// the invoices received and the social-security amounts withheld.

#include <string>

#include "documents/reinf/events/vknReinfNotasServico.h"
#include "documents/reinf/vknCommonReinf.h"

namespace vero::documents::reinf::r2010 {

using servicos::TinfoProcRetAdCollection;
using servicos::TinfoProcRetAdCollectionItem;
using servicos::TinfoProcRetPrCollection;
using servicos::TinfoProcRetPrCollectionItem;
using servicos::TinfoTpServCollection;
using servicos::TinfoTpServCollectionItem;
using servicos::TnfsCollection;
using servicos::TnfsCollectionItem;

// The totals are plain values: neither the writer nor the reader here sums them from nfs, so
// whoever fills the model must make them agree with the invoices.
struct TidePrestServ {
  std::string cnpjPrestador;
  double vlrTotalBruto = 0;
  double vlrTotalRetPrinc = 0;
  double vlrTotalNRetPrinc = 0;
  double vlrTotalRetAdic = 0;
  double vlrTotalNRetAdic = 0;
  double vlrTotalBaseRet = 0;
  TindCPRBReinf indCPRB = TindCPRBReinf::c0;
  TnfsCollection nfs;
  TinfoProcRetPrCollection infoProcRetPr;
  TinfoProcRetAdCollection infoProcRetAd;
};

struct TideEstabObra {
  TtpInscReinf tpInscEstab = TtpInscReinf::c1;
  std::string nrInscEstab;
  TindObraReinf indObra = TindObraReinf::c0;
  TidePrestServ idePrestServ;
};

struct TinfoServTom {
  TideEstabObra ideEstabObra;
};

// Adds the establishment and provider groups to the shared service event, which supplies the
// writers of the invoices and processes.
class TevtServTom : public servicos::TReinfEventoNotasServico {
 public:
  using TReinfEventoNotasServico::TReinfEventoNotasServico;

  TinfoServTom infoServTom;

  // Both write the struct they are given into this event's generator; GerarInfo passes the event's
  // own.
  void GerarIdeEstabObra(const TideEstabObra& AIde);
  void GerarIdePrestServ(const TidePrestServ& AIde);

 protected:
  TQuadroReinf Quadro() const override { return {"evtServTom", "evtTomadorServicos", "infoServTom"}; }
  void GerarInfo() override { GerarIdeEstabObra(infoServTom.ideEstabObra); }
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;
};

class TR2010CollectionItem : public TReinfItemUnidade<TevtServTom, TTipoEventoReinf::teR2010> {
 public:
  using TReinfItemUnidade::TReinfItemUnidade;
  // Gives the event itself by reference, so changes made through it stay in the item.
  TevtServTom& evtServTom() { return Evento(); }
};

class TR2010Collection : public TReinfColecaoUnidade<TR2010CollectionItem> {
 public:
  using TReinfColecaoUnidade::TReinfColecaoUnidade;
};

}  // namespace vero::documents::reinf::r2010
