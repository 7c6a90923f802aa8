#pragma once
// The older CT-e XML reader: fills a TCTe from the text of a CT-e, CT-e OS,
// simplified CT-e or GTV-e (bare or processed) by searching the text with
// TLeitor, group by group and level by level, without building a tree.
// It knows layouts 2.00, 3.00 and 4.00 but none of the newest groups
// (IBS/CBS, public purchase, payments); their fields keep their values.

#include <string>

#include "documents/core/vkteConversaoCTe.h"
#include "documents/core/xml/Leitor.h"
#include "documents/cte/CTeClass.h"

namespace vero::documents::cte {

class TCTeR {
 public:
  // The model is filled in place and not owned.
  explicit TCTeR(TCTe& ACTe) : fCTe(ACTe) {}

  // The caller puts the XML text in Leitor().Arquivo().
  vero::documents::TLeitor& Leitor() { return fLeitor; }
  TCTe& CTe() { return fCTe; }
  TVersaoCTe VersaoDF() const { return fVersaoDF; }

  // Reads Leitor().Arquivo() into the model; true, or an exception that
  // leaves what was read so far in the model. The model is not emptied
  // first: meant for a fresh TCTe.
  bool LerXml();

 private:
  // Frame and document groups.
  void LerIde();
  void LerCompl();
  void LerEmit();
  void LerToma();
  void LerRem();
  void LerExped();
  void LerReceb();
  void LerDest();
  void LerVPrest();
  void LerImp();
  void LerInfCteComp();
  void LerInfCteAnu();
  void LerAutXML();
  void LerInfRespTec();
  void LerInfCTeSupl();
  void LerSignature();
  void LerProtCTe();
  void LerOrigemDestino();
  void LerDetGTV();
  void LerComp(int ANivel, TCompCollection& ALista);

  // Normal-CT-e contents, modals and the simplified CT-e.
  void LerInfCTeNorm();
  void LerInfCarga(int ANivel, TInfCarga& ACarga);
  void LerInfNF(int ANivel, TInfNFCollection& ALista);
  void LerInfNFe(int ANivel, TInfNFeCollection& ALista);
  void LerInfOutros(int ANivel, TInfOutrosCollection& ALista);
  template <typename Item>
  void LerUnidades(int ANivel, Item& AItem);
  void LerUnidCarga(int ANivel, TinfUnidCargaCollection& ALista);
  void LerDocAnt();
  void LerRodo(int ANivel, TRodo& ARodo);
  void LerRodoOS(int ANivel, TRodoOS& ARodoOS);
  void LerAereo(int ANivel, TAereo& AAereo);
  void LerPeri(int ANivel, TPeriCollection& ALista);
  void LerAquav(int ANivel, TAquav& AAquav);
  void LerFerrov(int ANivel, TFerrov& AFerrov);
  void LerDuto(int ANivel, TDuto& ADuto);
  void LerMultimodal(int ANivel, TMultimodal& AMultimodal);
  void LerCobr(int ANivel, TCobr& ACobr);
  void LerInfCteSub(int ANivel, TInfCteSub& ASub);
  void LerSimplificado();

  TCTe& fCTe;
  vero::documents::TLeitor fLeitor;
  TVersaoCTe fVersaoDF = TVersaoCTe::ve200;
};

}  // namespace vero::documents::cte
