#pragma once
// R-3010, the receipts of a sports event (evtEspDesportivo): per
// establishment of the association, the bulletins of the matches held and
// the establishment's receipt totals. The one event whose establishments
// sit inside ideContri and whose ideEvento carries a calculation date.

#include <cstdint>
#include <string>

#include "documents/reinf/events/vknReinfUnidade.h"
#include "documents/reinf/vknCommonReinf.h"

namespace vero::documents::reinf::r3010 {

struct TreceitaIngressosCollectionItem {
  TtpIngressoReinf tpIngresso = TtpIngressoReinf::c1;
  std::string descIngr;
  int32_t qtdeIngrVenda = 0;
  int32_t qtdeIngrVendidos = 0;
  int32_t qtdeIngrDev = 0;
  double precoIndiv = 0;
  double vlrTotal = 0;
};
using TreceitaIngressosCollection = TListaReinf<TreceitaIngressosCollectionItem>;

struct ToutrasReceitasCollectionItem {
  TtpReceitaReinf tpReceita = TtpReceitaReinf::c1;
  double vlrReceita = 0;
  std::string descReceita;
};
using ToutrasReceitasCollection = TListaReinf<ToutrasReceitasCollectionItem>;

struct TboletimCollectionItem {
  std::string nrBoletim;
  TtpCompeticaoReinf tpCompeticao = TtpCompeticaoReinf::c1;
  TcategEventoReinf categEvento = TcategEventoReinf::c1;
  std::string modDesportiva;
  std::string nomeCompeticao;
  std::string cnpjMandante;
  std::string cnpjVisitante;
  std::string nomeVisitante;
  std::string pracaDesportiva;
  int32_t codMunic = 0;
  std::string uf;
  int32_t qtdePagantes = 0;
  int32_t qtdeNaoPagantes = 0;
  TreceitaIngressosCollection receitaIngressos;
  ToutrasReceitasCollection outrasReceitas;
};
using TboletimCollection = TListaReinf<TboletimCollectionItem>;

struct TinfoProcCollectionItem {
  TtpProcReinf tpProc = TtpProcReinf::c1;
  std::string nrProc;
  std::string codSusp;
  double vlrCPSusp = 0;
};
using TinfoProcCollection = TListaReinf<TinfoProcCollectionItem>;

struct TreceitaTotal {
  double vlrReceitaTotal = 0;
  double vlrCP = 0;
  double vlrCPSuspTotal = 0;
  double vlrReceitaClubes = 0;
  double vlrRetParc = 0;
  TinfoProcCollection infoProc;
};

struct TideEstabCollectionItem {
  TtpInscReinf tpInscEstab = TtpInscReinf::c1;
  std::string nrInscEstab;
  TboletimCollection boletim;
  TreceitaTotal receitaTotal;
};
using TideEstabCollection = TListaReinf<TideEstabCollectionItem>;

class TevtEspDesportivo : public TReinfEvento {
 public:
  using TReinfEvento::TReinfEvento;

  TIdeEvento3 ideEvento;
  TideContri ideContri;
  TideEstabCollection ideEstab;

  // The unsigned XML; true when text came out. Field problems and lists
  // over their limits are alerts of the generator.
  bool GerarXML() override;
  // An INI text or file name: fills the event, generates it and stores it
  // signed. True when it returns; every failure raises.
  bool LerArqIni(const std::string& AIniString) override;

 private:
  void GerarIdeEstab(const TideEstabCollectionItem& AEstab);
  void GerarBoletim(const TboletimCollectionItem& ABoletim);
  void GerarReceitaTotal(const TreceitaTotal& ATotal);
  void LerIdeEstabIni(const vero::rtl::TCustomIniFile& AIni, const std::string& ASecao, int AEstab);
};

class TR3010CollectionItem : public TReinfItemUnidade<TevtEspDesportivo, TTipoEventoReinf::teR3010> {
 public:
  using TReinfItemUnidade::TReinfItemUnidade;
  TevtEspDesportivo& evtEspDesportivo() { return Evento(); }
};

class TR3010Collection : public TReinfColecaoUnidade<TR3010CollectionItem> {
 public:
  using TReinfColecaoUnidade::TReinfColecaoUnidade;
};

}  // namespace vero::documents::reinf::r3010
