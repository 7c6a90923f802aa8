#pragma once
// The employer's table of work environments: for each environment, by its
// code and a validity period, its name, description, where it lies and the
// establishment or workplace it belongs to.

#include <string>

#include "documents/esocial/eSocialEventoTabela.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s1060 {

struct TIdeAmbiente {
  std::string codAmb;
  std::string iniValid;
  std::string fimValid;
};

struct TDadosAmbiente {
  std::string nmAmb;
  std::string dscAmb;
  tpLocalAmb localAmb = tpLocalAmb::lamb1;
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  std::string codLotacao;
};

class TInfoAmbiente {
 public:
  TIdeAmbiente ideAmbiente;
  VERO_ESOCIAL_PARTE(TDadosAmbiente, dadosAmbiente)
  VERO_ESOCIAL_PARTE(TIdePeriodo, novaValidade)
};

class TEvtTabAmbiente : public TeSocialEventoTabela {
 public:
  using TeSocialEventoTabela::TeSocialEventoTabela;

  TInfoAmbiente infoAmbiente;

  // The event's own XML read back into the model; groups the text lacks
  // leave their fields as they were.
  bool LerXML() override;
  void GerarIdeAmbiente(TGruposeSocial& AGrupos);
  void GerarDadosAmbiente(TGruposeSocial& AGrupos);

 protected:
  // The new validity goes out whenever it exists, even without a start.
  TQuadroTabela Quadro() const override { return {"evtTabAmbiente", "infoAmbiente", false}; }
  void GerarIdentificacao(TGruposeSocial& AGrupos) override { GerarIdeAmbiente(AGrupos); }
  void GerarDados(TGruposeSocial& AGrupos) override { GerarDadosAmbiente(AGrupos); }
  const TIdePeriodo* NovaValidadeExistente() const override { return NovaValidadeDe(infoAmbiente); }
  TIdePeriodo& NovaValidadeCriada() override { return infoAmbiente.novaValidade(); }
  void LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;
};

class TS1060CollectionItem {
 public:
  explicit TS1060CollectionItem(vero::rtl::TComponent* AOwner) : fEvento(AOwner) {}
  TTipoEvento TipoEvento = TTipoEvento::teS1060;
  TEvtTabAmbiente& EvtTabAmbiente() { return fEvento; }
  TeSocialEvento& Evento() { return fEvento; }

 private:
  TEvtTabAmbiente fEvento;
};

class TS1060Collection : public TeSocialLista<TS1060CollectionItem> {
 public:
  using TeSocialLista::TeSocialLista;
  TS1060CollectionItem& GetItem(int AIndex) { return Items(AIndex); }
};

}  // namespace vero::documents::esocial::s1060
