#pragma once
// What every NFSE command shares: its object, the component, parameters by
// position with fixed defaults, and the answer of a record (the text the
// command already has, a line break, the record's text).

#include <string>

#include "documents/nfse/VozuNFSeX.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/answer/VozuLibResposta.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/nfse/VozuObjetoNFSe.h"

namespace vero::monitor::nfse {

class TMetodoNFSe : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  TVozuObjetoNFSe& Dono() const { return ObjetoComo<TVozuObjetoNFSe>(); }
  vero::documents::nfse::TVozuNFSeX& NFSe() const { return Dono().VozuNFSeX(); }
  vero::documents::nfse::TNotasFiscais& Notas() const { return NFSe().NotasFiscais(); }
  std::string Param(int i) const { return Cmd().Params(i); }
  int ParamInt(int i, int padrao) const { return vero::rtl::StrToIntDef(vero::rtl::Trim(Param(i)), padrao); }
  bool ParamBool(int i) const { return vero::rtl::StrToBoolDef(vero::rtl::Trim(Param(i)), false); }
  vero::rtl::TDateTime ParamData(int i, vero::rtl::TDateTime padrao) const {
    return vero::rtl::StrToDateTimeDef(vero::rtl::Trim(Param(i)), padrao);
  }
  TMonitorConfig& Config() const {
    if (Dono().Config() == nullptr) throw vero::rtl::Exception("Configuração do monitor não disponível");
    return *Dono().Config();
  }
  TVozuLibRespostaTipo Tipo() const { return Dono().GetTipoResposta(); }
  void Responder(const std::string& texto) { Cmd().SetResposta(texto); }
  // The answer so far, a line break and the record's text.
  void AcrescentarRegistro(const TVozuLibRespostaBase& registro) {
    Cmd().SetResposta(Cmd().Resposta() + "\r\n" + registro.GerarTexto());
  }
  // A record of class R filled from the response and appended.
  template <class R, class O>
  void ResponderCom(const O& resposta) {
    R registro(Tipo(), TVozuLibCodificacao::codUTF8);
    registro.Processar(resposta);
    AcrescentarRegistro(registro);
  }
};

}  // namespace vero::monitor::nfse
