#pragma once
// What the reopening and closing events (R-2098, R-2099, R-4099) share:
// ideEvento without indRetif, ideContri and no info group of their own
// around their data, the person responsible for the closing, and an INI
// form whose ideEvento section gives only the period, procEmi and verProc.

#include <memory>
#include <string>
#include <string_view>

#include "documents/reinf/events/vknGeradorReinf.h"
#include "documents/reinf/vknCommonReinf.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::reinf::fechamento {

// The person responsible for the information.
struct TideRespInf {
  std::string nmResp;
  std::string cpfResp;
  std::string telefone;
  std::string email;
};

class TEventoFechamento : public TReinfEvento {
 public:
  using TReinfEvento::TReinfEvento;

  TIdeEvento2 ideEvento;
  TideContri ideContri;

  bool GerarXML() override;
  // No key sets indRetif: an event read from INI writes no nrRecibo.
  bool LerArqIni(const std::string& AIniString) override;

 protected:
  // The event element and the schema name of its namespace.
  virtual std::string_view Elemento() const = 0;
  virtual std::string_view NomeSchema() const = 0;
  // The groups after ideContri.
  virtual void GerarGrupos() {}
  // The sections after ideContri.
  virtual void LerDadosIni(const vero::rtl::TCustomIniFile&) {}
  // Whether reading ideContri sets its public-body flag.
  virtual bool MarcaOrgaoPublico() const { return true; }

  // Written only when both the name and the CPF are given.
  void GerarIdeRespInf(const TideRespInf& AResp);
  // Read only when the section gives a name.
  static void LerIdeRespInfIni(const vero::rtl::TCustomIniFile& AIni, TideRespInf& AResp);
};

}  // namespace vero::documents::reinf::fechamento
