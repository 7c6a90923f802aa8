#pragma once
// The toxicological examination of an employee: the date, the laboratory,
// the exam's sequence code and the physician.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s2221 {

class TToxicologico {
 public:
  TDateTime dtExame = 0;
  std::string nmMed;
  std::string ufCRM;
  std::string codSeqExame;
  std::string cnpjLab;
  // Kept in the model; the layout has no element for it.
  tpSimNao indRecusa = tpSimNao::tpSim;
  std::string nrCRM;
};

class TEvtToxic : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeVinculo ideVinculo;
  TToxicologico toxicologico;

  void GerarToxicologico(TGruposeSocial &AGrupos);

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtToxic"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS2221CollectionItem : public TeSocialItemUnidade<TEvtToxic, TTipoEvento::teS2221> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtToxic &EvtToxic() { return EventoTipado(); }
};

class TS2221Collection : public TeSocialColecaoUnidade<TS2221CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2221
