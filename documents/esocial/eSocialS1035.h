/*
 * Holds one career entry and adapts it to the shared table-event base class. The base works
 * through the protected overrides, which forward to the public Gerar methods or expose the new
 * validity. Identification and data are plain members of TInfoCarreira, and only the new validity
 * is a part that may be absent. A collection item wraps one event and passes its owner on to it.
 */
#pragma once
// The table of public-service careers: per career its description and the
// law that created it.

#include <string>

#include "documents/esocial/eSocialEventoTabela.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s1035 {

struct TIdeCarreira : TIdePeriodo {
  std::string codCarreira;
};

// The date starts at zero, the value of a date not filled in; leiCarr is optional on output while
// the date is marked as required.
struct TDadosCarreira {
  std::string dscCarreira;
  std::string leiCarr;
  TDateTime dtLeiCarr = 0;
};

// The data group always exists, so an inclusion without it still writes it.
class TInfoCarreira {
 public:
  TIdeCarreira ideCarreira;
  TDadosCarreira dadosCarreira;
  VERO_ESOCIAL_PARTE(TIdePeriodo, novaValidade)
};

class TEvtTabCarreira : public TeSocialEventoTabela {
 public:
  using TeSocialEventoTabela::TeSocialEventoTabela;

  TInfoCarreira infoCarreira;

  void GerarIdeCarreira(TGruposeSocial& AGrupos);
  void GerarDadosCarreira(TGruposeSocial& AGrupos);

 protected:
  TQuadroTabela Quadro() const override { return {"evtTabCarreira", "infoCarreira", false}; }
  void GerarIdentificacao(TGruposeSocial& AGrupos) override { GerarIdeCarreira(AGrupos); }
  void GerarDados(TGruposeSocial& AGrupos) override { GerarDadosCarreira(AGrupos); }
  // Looks for the new validity without asking the getter for it, so checking does not itself add
  // one to the entry.
  const TIdePeriodo* NovaValidadeExistente() const override { return NovaValidadeDe(infoCarreira); }
  TIdePeriodo& NovaValidadeCriada() override { return infoCarreira.novaValidade(); }
  void LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;
};

class TS1035CollectionItem {
 public:
  explicit TS1035CollectionItem(vero::rtl::TComponent* AOwner) : fEvento(AOwner) {}
  // Set per item type and kept apart from the event, so changing it does not alter what fEvento
  // writes.
  TTipoEvento TipoEvento = TTipoEvento::teS1035;
  TEvtTabCarreira& EvtTabCarreira() { return fEvento; }
  TeSocialEvento& Evento() { return fEvento; }

 private:
  TEvtTabCarreira fEvento;
};

class TS1035Collection : public TeSocialLista<TS1035CollectionItem> {
 public:
  using TeSocialLista::TeSocialLista;
  TS1035CollectionItem& GetItem(int AIndex) { return Items(AIndex); }
};

}  // namespace vero::documents::esocial::s1035
