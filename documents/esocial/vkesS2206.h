#pragma once
// A change of an employee's contract: when it happens and takes effect,
// the social-security regime, the CLT or statutory data and the new
// contract terms. Everything lives in the shared contract model.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialModeloTrabalhador.h"

namespace vero::documents::esocial::s2206 {

class TInfoContratoS2206 : public TInfoContrato {};

class TAltContratual {
 public:
  TDateTime dtAlteracao = 0;
  TDateTime dtEf = 0;
  std::string dscAlt;
  TVinculo vinculo;
  // Kept with the group; the event reads and writes the vinculo's parts.
  TInfoRegimeTrab infoRegimeTrab;
  TInfoContratoS2206 infoContrato;
};

class TEvtAltContratual : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeVinculo ideVinculo;

  TAltContratual &GetAltContratual() {
    if (!fAltContratual) fAltContratual = std::make_unique<TAltContratual>();
    return *fAltContratual;
  }
  TAltContratual &altContratual() { return GetAltContratual(); }

  void GerarAltContratual(TGruposeSocial &AGrupos);
  void GerarInfoCeletista(TGruposeSocial &AGrupos, const TInfoCeletista &AInfo);
  void GerarTrabTemporario(TGruposeSocial &AGrupos, const TTrabTemporario &ATrab);
  void GerarInfoEstatutario(TGruposeSocial &AGrupos, const TInfoEstatutario &AInfo);
  void GerarInfoContrato(TGruposeSocial &AGrupos, const TInfoContrato &AInfo, const TInfoCeletista &ARegime);

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtAltContratual"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;

 private:
  std::unique_ptr<TAltContratual> fAltContratual = std::make_unique<TAltContratual>();
};

class TS2206CollectionItem : public TeSocialItemUnidade<TEvtAltContratual, TTipoEvento::teS2206> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtAltContratual &EvtAltContratual() { return EventoTipado(); }
};

class TS2206Collection : public TeSocialColecaoUnidade<TS2206CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2206
