#pragma once
// The rural production an acquiring establishment bought in one period:
// per kind of purchase its total, per producer the gross value and the
// contributions withheld, the producer's invoices and the processes that
// suspend contributions. Below the establishment every element carries
// its fields as attributes.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModeloFolha.h"

namespace vero::documents::esocial::s1250 {

class TIdeProdutorItem {
 public:
  tpTpInsc tpInscProd = tpTpInsc::tiCNPJ;
  std::string nrInscProd;
  double vlrBruto = 0;
  double vrCPDescPR = 0;
  double vrRatDescPR = 0;
  double vrSenarDesc = 0;
  tpIndOpcCP indOpcCP = tpIndOpcCP::icpComercializacao;
  TNfsColecao nfs;
  TInfoProcJudCollection infoProcJud;
};
using TIdeProdutorColecao = TListaeSocial<TIdeProdutorItem>;

class TTpAquisItem {
 public:
  tpIndAquis indAquis = tpIndAquis::iaq1;
  double vlrTotAquis = 0;
  TIdeProdutorColecao ideProdutor;
  // Filled by the caller only: the INI form has no such sections.
  TInfoProcJCollection infoProcJ;
};
using TTpAquisColecao = TListaeSocial<TTpAquisItem>;

class TIdeEstabAdquir {
 public:
  tpTpInsc tpInscAdq = tpTpInsc::tiCNPJ;
  std::string nrInscAdq;
  TTpAquisColecao tpAquis;
};

class TInfoAquisProd {
 public:
  TIdeEstabAdquir ideEstabAdquir;
};

class TEvtAqProd : public TeSocialEventoUnidade<TIdeEvento3> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TInfoAquisProd infoAquisProd;

  void GerarInfoAquisProd(TGruposeSocial &AGrupos);

 protected:
  // indGuia is written when the caller fills it; the INI has no such key.
  TQuadroUnidade Quadro() const override {
    return {.Raiz = "evtAqProd", .PermiteIndGuia = true, .LeOrgaoPublico = true, .LeIndGuiaIni = false};
  }
  void GerarDados(TGruposeSocial &AGrupos) override { GerarInfoAquisProd(AGrupos); }
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS1250CollectionItem : public TeSocialItemUnidade<TEvtAqProd, TTipoEvento::teS1250> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtAqProd &EvtAqProd() { return EventoTipado(); }
};

class TS1250Collection : public TeSocialColecaoUnidade<TS1250CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s1250
