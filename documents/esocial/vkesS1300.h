#pragma once
// The employer's contributions to unions in one period: one group per
// union, its CNPJ and the amount.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s1300 {

class TContribSindItem {
 public:
  std::string cnpjSindic;
  double vlrContribSind = 0;
};

class TContribSindColecao : public TListaeSocial<TContribSindItem> {
 public:
  TContribSindItem &GetItem(int AIndex) { return Items(AIndex); }
};

class TEvtContrSindPatr : public TeSocialEventoUnidade<TIdeEvento3> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TContribSindColecao contribSind;

 protected:
  // indGuia is written when the caller fills it; the INI has no such key.
  TQuadroUnidade Quadro() const override {
    return {.Raiz = "evtContrSindPatr", .PermiteIndGuia = true, .LeOrgaoPublico = true, .LeIndGuiaIni = false};
  }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS1300CollectionItem : public TeSocialItemUnidade<TEvtContrSindPatr, TTipoEvento::teS1300> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtContrSindPatr &EvtContrSindPatr() { return EventoTipado(); }
};

class TS1300Collection : public TeSocialColecaoUnidade<TS1300CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s1300
