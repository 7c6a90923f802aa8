#pragma once
// A worker ceded to another body, or the end of that cession.

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s2231 {

class TIniCessao {
 public:
  TDateTime dtIniCessao = 0;
  // The receiving body.
  std::string cnpjCess;
  // Whether the ceding employer keeps paying.
  tpSimNao respRemun = tpSimNao::tpSim;
};

class TFimCessao {
 public:
  TDateTime dtTermCessao = 0;
};

// Both parts come into being on first use, so an untouched one is never
// written.
class TInfoCessao {
  VERO_ESOCIAL_PARTE(TIniCessao, iniCessao)
  VERO_ESOCIAL_PARTE(TFimCessao, fimCessao)
 public:
  bool IniCessaoInst() const { return iniCessaoInst(); }
  bool FimCessaoInst() const { return fimCessaoInst(); }
};

class TEvtCessao : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeVinculo ideVinculo;
  TInfoCessao infoCessao;

  void GerarInfoCessao(TGruposeSocial &AGrupos);
  void GerarIniCessao(TGruposeSocial &AGrupos);
  void GerarFimCessao(TGruposeSocial &AGrupos);

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtCessao"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS2231CollectionItem : public TeSocialItemUnidade<TEvtCessao, TTipoEvento::teS2231> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtCessao &EvtCessao() { return EventoTipado(); }
};

class TS2231Collection : public TeSocialColecaoUnidade<TS2231CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2231
