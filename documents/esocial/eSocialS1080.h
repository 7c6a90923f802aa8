#pragma once
// The employer's table of port operators: for each operator, by its CNPJ
// and a validity period, the accident-risk rate and prevention factor that
// apply to the dock workers it engages.

#include <string>

#include "documents/esocial/eSocialEventoTabela.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s1080 {

struct TIdeOperPortuario {
  std::string cnpjOpPortuario;
  std::string iniValid;
  std::string fimValid;
};

struct TDadosOperPortuario {
  tpAliqRat aliqRat = tpAliqRat::arat1;
  double fap = 0;
  double aliqRatAjust = 0;
};

class TInfoOperPortuario {
 public:
  TIdeOperPortuario ideOperPortuario;
  VERO_ESOCIAL_PARTE(TDadosOperPortuario, dadosOperPortuario)
  VERO_ESOCIAL_PARTE(TIdePeriodo, novaValidade)
};

class TEvtTabOperPort : public TeSocialEventoTabela {
 public:
  using TeSocialEventoTabela::TeSocialEventoTabela;

  TInfoOperPortuario infoOperPortuario;

  void GerarIdeOperPortuario(TGruposeSocial& AGrupos);
  void GerarDadosOperPortuario(TGruposeSocial& AGrupos);

 protected:
  // The new validity goes out whenever it exists, even without a start.
  TQuadroTabela Quadro() const override { return {"evtTabOperPort", "infoOperPortuario", false}; }
  void GerarIdentificacao(TGruposeSocial& AGrupos) override { GerarIdeOperPortuario(AGrupos); }
  void GerarDados(TGruposeSocial& AGrupos) override { GerarDadosOperPortuario(AGrupos); }
  const TIdePeriodo* NovaValidadeExistente() const override { return NovaValidadeDe(infoOperPortuario); }
  TIdePeriodo& NovaValidadeCriada() override { return infoOperPortuario.novaValidade(); }
  void LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;
};

class TS1080CollectionItem {
 public:
  explicit TS1080CollectionItem(vero::rtl::TComponent* AOwner) : fEvento(AOwner) {}
  TTipoEvento TipoEvento = TTipoEvento::teS1080;
  TEvtTabOperPort& EvtTabOperPort() { return fEvento; }
  TeSocialEvento& Evento() { return fEvento; }

 private:
  TEvtTabOperPort fEvento;
};

class TS1080Collection : public TeSocialLista<TS1080CollectionItem> {
 public:
  using TeSocialLista::TeSocialLista;
  TS1080CollectionItem& GetItem(int AIndex) { return Items(AIndex); }
};

}  // namespace vero::documents::esocial::s1080
