#pragma once
// What the contributions of a period depend on and no other periodic event
// holds: the substituted employer contribution, the port operators' tax
// units under that substitution, the factors of concomitant activities and
// the transfer percentage of a former charity. Each of the four groups
// exists only once asked for and is written only then.

#include <cstdint>
#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s1280 {

// Set by the calling program only; the last value forces the concomitant
// activities group.
enum class tpIndAtivConcom : uint8_t { iacNaoInformado, iacSemConcomitancia, iacOutra, iacAtivConcom };

class TInfoSubstPatr {
 public:
  tpIndSubstPatr indSubstPatr = tpIndSubstPatr::ispNenhum;
  double percRedContrib = 0;
};

class TInfoAtivConcom {
 public:
  double fatorMes = 0;
  double fator13 = 0;
};

class TInfoSubstPatrOpPortItem {
 public:
  // Kept and read, never written: the layout has no such element.
  std::string cnpjOpPortuario;
  std::string codLotacao;
};

class TInfoSubstPatrOpPortColecao : public TListaeSocial<TInfoSubstPatrOpPortItem> {
 public:
  TInfoSubstPatrOpPortItem &GetItem(int AIndex) { return Items(AIndex); }
};

class TinfoPercTransf11096 {
 public:
  int32_t percTransf = 0;
};

class TEvtInfoComplPer : public TeSocialEventoUnidade<TIdeEvento3> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  tpIndAtivConcom indAtivConcom = tpIndAtivConcom::iacNaoInformado;
  VERO_ESOCIAL_PARTE(TInfoSubstPatr, infoSubstPatr)
  VERO_ESOCIAL_PARTE(TInfoAtivConcom, infoAtivConcom)
  VERO_ESOCIAL_PARTE(TInfoSubstPatrOpPortColecao, infoSubstPatrOpPort)
  VERO_ESOCIAL_PARTE(TinfoPercTransf11096, infoPercTransf11096)

 protected:
  TQuadroUnidade Quadro() const override {
    return {.Raiz = "evtInfoComplPer", .PermiteIndGuia = true, .LeOrgaoPublico = true};
  }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS1280CollectionItem : public TeSocialItemUnidade<TEvtInfoComplPer, TTipoEvento::teS1280> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtInfoComplPer &EvtInfoComplPer() { return EventoTipado(); }
};

class TS1280Collection : public TeSocialColecaoUnidade<TS1280CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s1280
