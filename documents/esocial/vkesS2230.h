/*
 * Holds a leave event as a tree of parts: TEvtAfastTemp owns infoAfastamento, which keeps start,
 * change, rectification and end by value. A date, CNPJ or number that starts at 0 or empty marks a
 * part as not filled, and the writer goes by it. Only the list of certificates and each
 * certificate's issuer are made on demand, behind an accessor with a matching Inst query.
 */
#pragma once
// A worker's temporary leave: its start with the reason and what causes
// it, the rectification of an earlier report and its end.

#include <memory>
#include <string>
#include <vector>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialModeloTrabalhador.h"

namespace vero::documents::esocial::s2230 {

class TinfoAtestadoItem {
 public:
  std::string codCID;
  int qtdDiasAfast = 0;
  // Made on first use.
  TEmitente &emitente() {
    if (!fEmitente) fEmitente = std::make_unique<TEmitente>();
    return *fEmitente;
  }
  // Answers without making the issuer. Calling emitente() to find out would create it and turn the
  // answer to true.
  bool emitenteInst() const { return fEmitente != nullptr; }

 private:
  std::unique_ptr<TEmitente> fEmitente;
};

// Items are held through pointers, so a reference from New() outlives later growth of the list.
// The unique_ptr elements also make the list impossible to copy.
class TinfoAtestado {
 public:
  TinfoAtestadoItem &New() { return *fItens.emplace_back(std::make_unique<TinfoAtestadoItem>()); }
  int Count() const { return static_cast<int>(fItens.size()); }
  // Throws std::out_of_range when the index is negative or not below Count().
  TinfoAtestadoItem &Items(int AIndex) { return *fItens.at(static_cast<size_t>(AIndex)); }

 private:
  std::vector<std::unique_ptr<TinfoAtestadoItem>> fItens;
};

// infOnus has a value from the start, so an empty cnpjCess is what marks the cession as not
// informed.
class TinfoCessao {
 public:
  std::string cnpjCess;
  tpInfOnus infOnus = tpInfOnus::ioCedente;
};

class TinfoMandSind {
 public:
  std::string cnpjSind;
  tpInfOnusRemun infOnusRemun = tpInfOnusRemun::ior1;
};

class TperAquis {
 public:
  TDateTime dtInicio = 0;
  TDateTime dtFim = 0;
};

class TinfoMandElet {
 public:
  std::string cnpjMandElet;
  tpSimNao indRemunCargo = tpSimNao::tpSim;
};

// Adds the details of the start to the date and reason held by TAfastamento. The unique_ptr below
// makes this class non-copyable, and with it TinfoAfastamento and the event that contain it by
// value.
class tiniAfastamento : public TAfastamento {
 public:
  tpSimNao infoMesmoMtv = tpSimNao::tpSim;
  // tat4 is the value the writer leaves out, so a new object writes no tpAcidTransito.
  tpTpAcidTransito tpAcidTransito = tpTpAcidTransito::tat4;
  std::string observacao;
  TinfoCessao infoCessao;
  TinfoMandSind infoMandSind;
  TperAquis perAquis;
  TinfoMandElet infoMandElet;

  // Made on first use; the layout does not write the certificates.
  TinfoAtestado &infoAtestado() {
    if (!fInfoAtestado) fInfoAtestado = std::make_unique<TinfoAtestado>();
    return *fInfoAtestado;
  }
  bool infoAtestadoInst() const { return fInfoAtestado != nullptr; }

 private:
  std::unique_ptr<TinfoAtestado> fInfoAtestado;
};

// Nothing writes or reads a change of leave here; the part is kept so the
// leave has every part the event names.
class TaltAfastamento {
 public:
  TDateTime dtAltMot = 0;
  // The braces set the enum to its zero value; without them it would be indeterminate.
  tpCodMotAfast codMotAnt{};
  tpCodMotAfast codMotAfast{};
};

class TinfoRetif {
 public:
  // 0 means no rectification, and the group is written only above it.
  int origRetif = 0;
  tpTpProc tpProc = tpTpProc::tpAdministrativo;
  std::string nrProc;
};

class TfimAfastamento {
 public:
  TDateTime dtTermAfast = 0;
};

class TinfoAfastamento {
 public:
  tiniAfastamento iniAfastamento;
  TaltAfastamento altAfastamento;
  TinfoRetif infoRetif;
  TfimAfastamento fimAfastamento;
};

class TEvtAfastTemp : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeVinculo ideVinculo;
  TinfoAfastamento infoAfastamento;

  // Calls the other four writers. GerarInfoCessao and GerarInfoMandSind expect iniAfastamento to
  // be open, and the last two expect infoAfastamento, so none of them gives a well-placed group
  // when called alone.
  void GerarInfoAfastamento(TGruposeSocial &AGrupos);
  void GerarInfoCessao(TGruposeSocial &AGrupos);
  void GerarInfoMandSind(TGruposeSocial &AGrupos);
  void GerarInfoRetif(TGruposeSocial &AGrupos);
  void GerarFimAfastamento(TGruposeSocial &AGrupos);

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtAfastTemp"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS2230CollectionItem : public TeSocialItemUnidade<TEvtAfastTemp, TTipoEvento::teS2230> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtAfastTemp &EvtAfastTemp() { return EventoTipado(); }
};

class TS2230Collection : public TeSocialColecaoUnidade<TS2230CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2230
