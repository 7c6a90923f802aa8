/*
 * Models one schedule and connects it to the shared table-event base class. The base asks the
 * protected overrides for the element names, the two groups and the new validity, and these answer
 * from infoHorContratual. The data and the new validity are parts reached through getters, while
 * the identification is a plain member. Each collection item carries a single event built with the
 * item's owner.
 */
#pragma once
// The table of contractual working hours and shifts: per schedule its entry
// and exit times, the length of the working day and whether it is flexible.

#include <string>

#include "documents/esocial/eSocialEventoTabela.h"
#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialModeloTrabalhador.h"

namespace vero::documents::esocial::s1050 {

// The period comes from TIdePeriodo, so the same codHorContrat can be described again for another
// validity.
struct TideHorContratual : TIdePeriodo {
  std::string codHorContrat;
};

// durJornada is independent of the two times, and perHorFlexivel starts as yes, so a fixed
// schedule must set it to no explicitly.
struct TDadosHorContratual {
  std::string hrEntr;
  std::string hrSaida;
  int durJornada = 0;
  tpSimNao perHorFlexivel = tpSimNao::tpSim;
  // Kept in the model only: this event neither writes nor reads intervals.
  THorarioIntervaloCollection horarioIntervalo;
};

class TInfoHorContratual {
 public:
  TideHorContratual ideHorContratual;
  VERO_ESOCIAL_PARTE(TDadosHorContratual, dadosHorContratual)
  VERO_ESOCIAL_PARTE(TIdePeriodo, novaValidade)
};

class TEvtTabHorTur : public TeSocialEventoTabela {
 public:
  using TeSocialEventoTabela::TeSocialEventoTabela;

  TInfoHorContratual infoHorContratual;

  void GerarIdeHorContratual(TGruposeSocial& AGrupos);
  void GerarDadosHorContratual(TGruposeSocial& AGrupos);

 protected:
  TQuadroTabela Quadro() const override { return {"evtTabHorTur", "infoHorContratual", false}; }
  void GerarIdentificacao(TGruposeSocial& AGrupos) override { GerarIdeHorContratual(AGrupos); }
  void GerarDados(TGruposeSocial& AGrupos) override { GerarDadosHorContratual(AGrupos); }
  // Existente may find nothing and changes nothing; Criada is for filling in, since its getter
  // supplies the part.
  const TIdePeriodo* NovaValidadeExistente() const override { return NovaValidadeDe(infoHorContratual); }
  TIdePeriodo& NovaValidadeCriada() override { return infoHorContratual.novaValidade(); }
  void LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;
};

class TS1050CollectionItem {
 public:
  explicit TS1050CollectionItem(vero::rtl::TComponent* AOwner) : fEvento(AOwner) {}
  TTipoEvento TipoEvento = TTipoEvento::teS1050;
  TEvtTabHorTur& EvtTabHorTur() { return fEvento; }
  TeSocialEvento& Evento() { return fEvento; }

 private:
  TEvtTabHorTur fEvento;
};

class TS1050Collection : public TeSocialLista<TS1050CollectionItem> {
 public:
  using TeSocialLista::TeSocialLista;
  // Returns a reference, so edits made through it reach the item in the list.
  TS1050CollectionItem& GetItem(int AIndex) { return Items(AIndex); }
};

}  // namespace vero::documents::esocial::s1050
