#pragma once
// What every MDFE command shares: its object, the component, parameters
// by position, and the 39 command classes of the family.

#include <cstdint>
#include <string>

#include "documents/mdfe/VozuMDFe.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/answer/VozuLibResposta.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/mdfe/VozuObjetoMDFe.h"

namespace vero::monitor::mdfe {

class TMetodoMDFe : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  TVozuObjetoMDFe& Dono() const { return ObjetoComo<TVozuObjetoMDFe>(); }
  vero::documents::mdfe::TVozuMDFe& MDFe() const { return Dono().MDFe(); }
  std::string Param(int i) const { return Cmd().Params(i); }
  int ParamInt(int i, int padrao) const { return vero::rtl::StrToIntDef(vero::rtl::Trim(Param(i)), padrao); }
  bool ParamBool(int i) const { return vero::rtl::StrToBoolDef(vero::rtl::Trim(Param(i)), false); }
  TMonitorConfig& Config() const {
    if (Dono().Config() == nullptr) throw vero::rtl::Exception("Configuração do monitor não disponível");
    return *Dono().Config();
  }
  TVozuLibRespostaTipo Tipo() const { return Dono().GetTipoResposta(); }
  void Responder(const std::string& texto) { Cmd().SetResposta(texto); }
  void Acrescentar(const std::string& texto) { Cmd().SetResposta(Cmd().Resposta() + texto); }
  // The saving folder with a delimiter.
  std::string PathSalvar() const;
};

#define VERO_METODO_MDFE(Nome)      \
  class Nome : public TMetodoMDFe { \
   public:                          \
    using TMetodoMDFe::TMetodoMDFe; \
    void Execute() override;        \
  };

// Issuing and sending.
VERO_METODO_MDFE(TMetodoStatusServico)
VERO_METODO_MDFE(TMetodoValidarMDFe)
VERO_METODO_MDFE(TMetodoAssinarMDFe)
VERO_METODO_MDFE(TMetodoEnviarMDFe)
VERO_METODO_MDFE(TMetodoCriarMDFe)
VERO_METODO_MDFE(TMetodoCriarEnviarMDFe)
VERO_METODO_MDFE(TMetodoAdicionarMDFe)
VERO_METODO_MDFE(TMetodoEnviarLoteMDFe)
VERO_METODO_MDFE(TMetodoReciboMDFe)
VERO_METODO_MDFE(TMetodoLerMDFe)
VERO_METODO_MDFE(TMetodoMDFeToTxt)

class TMetodoGeraChave : public TMetodoMDFe {
 public:
  using TMetodoMDFe::TMetodoMDFe;
  void Execute() override;

 private:
  int32_t fUF = 0, fCodigo = 0, fModelo = 0, fSerie = 0, fNumero = 0, fTpEmissao = 0;
  vero::rtl::TDateTime fEmissao = 0;
  std::string fCNPJCPF;
};

// Events, closing, queries and distribution.
VERO_METODO_MDFE(TMetodoConsultarMDFe)
VERO_METODO_MDFE(TMetodoCancelarMDFe)
VERO_METODO_MDFE(TMetodoEncerrarMDFe)
VERO_METODO_MDFE(TMetodoConsultaMDFeNaoEnc)
VERO_METODO_MDFE(TMetodoEnviarEvento)
VERO_METODO_MDFE(TMetodoDistribuicaoDFePorChaveMDFe)
VERO_METODO_MDFE(TMetodoDistribuicaoDFePorUltNSU)
VERO_METODO_MDFE(TMetodoDistribuicaoDFePorNSU)
VERO_METODO_MDFE(TMetodoInutilizarMDFe)
VERO_METODO_MDFE(TMetodoConsultaCadastro)

// Printing and e-mail.
VERO_METODO_MDFE(TMetodoImprimirDaMDFe)
VERO_METODO_MDFE(TMetodoImprimirDaMDFePDF)
VERO_METODO_MDFE(TMetodoImprimirEvento)
VERO_METODO_MDFE(TMetodoImprimirEventoPDF)
VERO_METODO_MDFE(TMetodoEnviarEmail)
VERO_METODO_MDFE(TMetodoEnviaremailEvento)

// Paths, settings and information.
VERO_METODO_MDFE(TMetodoGetPathMDFe)
VERO_METODO_MDFE(TMetodoGetPathCan)
VERO_METODO_MDFE(TMetodoGetPathEvento)
VERO_METODO_MDFE(TMetodoSetAmbiente)
VERO_METODO_MDFE(TMetodoSetLogoMarca)
VERO_METODO_MDFE(TMetodoSetformaEmissao)
VERO_METODO_MDFE(TMetodoSetVersaoDF)
VERO_METODO_MDFE(TMetodoSetTipoImpressao)
VERO_METODO_MDFE(TMetodoFileExists)
VERO_METODO_MDFE(TMetodoCertificadoDataVencimento)
VERO_METODO_MDFE(TMetodoVersao)

#undef VERO_METODO_MDFE

}  // namespace vero::monitor::mdfe
