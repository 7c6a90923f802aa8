#pragma once
// What every NFE command shares: its object, the component, parameters by
// position and the answer of a record (its message, a line break, its text).

#include <string>

#include "documents/nfe/VozuNFe.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/answer/VozuLibResposta.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/nfe/VozuObjetoNFe.h"

namespace vero::monitor::nfe {

class TMetodoNFe : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  TVozuObjetoNFe& Dono() const { return ObjetoComo<TVozuObjetoNFe>(); }
  vero::documents::nfe::TVozuNFe& NFe() const { return Dono().NFe(); }
  std::string Param(int i) const { return Cmd().Params(i); }
  int ParamInt(int i, int padrao) const { return vero::rtl::StrToIntDef(vero::rtl::Trim(Param(i)), padrao); }
  bool ParamBool(int i) const { return vero::rtl::StrToBoolDef(vero::rtl::Trim(Param(i)), false); }
  TMonitorConfig& Config() const {
    if (Dono().Config() == nullptr) throw vero::rtl::Exception("Configuração do monitor não disponível");
    return *Dono().Config();
  }
  TVozuLibRespostaTipo Tipo() const { return Dono().GetTipoResposta(); }
  void Responder(const std::string& texto) { Cmd().SetResposta(texto); }
  // The record's message, a line break and its text.
  void ResponderRegistro(const std::string& msg, const TVozuLibRespostaBase& registro) {
    Responder(msg + "\r\n" + registro.GerarTexto());
  }
  void Acrescentar(const std::string& texto) { Cmd().SetResposta(Cmd().Resposta() + texto); }
  std::string PathSalvar() const {
    return vero::rtl::IncludeTrailingPathDelimiter(NFe().Configuracoes().Arquivos().PathSalvar());
  }
};

}  // namespace vero::monitor::nfe
