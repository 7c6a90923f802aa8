#pragma once
// What every BPE command shares: its object, the component, parameters by
// position, and the command classes of the family.

#include <cstdint>
#include <string>

#include "foundation/runtime/SysUtils.h"
#include "monitor/bpe/BPeDoMonitor.h"
#include "monitor/bpe/VozuObjetoBPe.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor::bpe {

class TMetodoBPe : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  TVozuObjetoBPe& Dono() const { return ObjetoComo<TVozuObjetoBPe>(); }
  TBPeDoMonitor& BPe() const { return Dono().BPe(); }
  std::string Param(int i) const { return Cmd().Params(i); }
  int ParamInt(int i, int padrao) const { return vero::rtl::StrToIntDef(vero::rtl::Trim(Param(i)), padrao); }
  bool ParamBool(int i) const { return vero::rtl::StrToBoolDef(vero::rtl::Trim(Param(i)), false); }
  TMonitorConfig& Config() const;
  void Responder(const std::string& texto) { Cmd().SetResposta(texto); }
  // The saving folder with a delimiter.
  std::string PathSalvar() const;
};

#define VERO_METODO_BPE(Nome)      \
  class Nome : public TMetodoBPe { \
   public:                         \
    using TMetodoBPe::TMetodoBPe;  \
    void Execute() override;       \
  };

VERO_METODO_BPE(TMetodoStatusServico)
VERO_METODO_BPE(TMetodoValidarBPe)
VERO_METODO_BPE(TMetodoAssinarBPe)
VERO_METODO_BPE(TMetodoConsultarBPe)
VERO_METODO_BPE(TMetodoCancelarBPe)
VERO_METODO_BPE(TMetodoImprimirDaBPe)
VERO_METODO_BPE(TMetodoImprimirEvento)
VERO_METODO_BPE(TMetodoEnviarBPe)
VERO_METODO_BPE(TMetodoCriarBPe)
VERO_METODO_BPE(TMetodoCriarEnviarBPe)
VERO_METODO_BPE(TMetodoEnviarEmail)
VERO_METODO_BPE(TMetodoSetAmbiente)
VERO_METODO_BPE(TMetodoSetformaEmissao)
VERO_METODO_BPE(TMetodoSetVersaoDF)
VERO_METODO_BPE(TMetodoLerBPe)
VERO_METODO_BPE(TMetodoFileExists)
VERO_METODO_BPE(TMetodoCertificadoDataVencimento)
VERO_METODO_BPE(TMetodoVersao)
VERO_METODO_BPE(TMetodoCNPJCertificado)
VERO_METODO_BPE(TMetodoGetPathBPe)
VERO_METODO_BPE(TMetodoGetPathEvento)
VERO_METODO_BPE(TMetodoEnviarEvento)
VERO_METODO_BPE(TMetodoXMLEnviarEvento)
VERO_METODO_BPE(TMetodoDistribuicaoDFePorChaveBPe)
VERO_METODO_BPE(TMetodoDistribuicaoDFePorNSU)
VERO_METODO_BPE(TMetodoDistribuicaoDFePorUltNSU)
VERO_METODO_BPE(TMetodoEnviaremailEvento)
VERO_METODO_BPE(TMetodoValidarRegrasNegocios)

class TMetodoGeraChave : public TMetodoBPe {
 public:
  using TMetodoBPe::TMetodoBPe;
  void Execute() override;

 private:
  int32_t fUF = 0, fCodigo = 0, fModelo = 0, fSerie = 0, fNumero = 0, fTpEmissao = 0;
  vero::rtl::TDateTime fEmissao = 0;
  std::string fCNPJ;
};

#undef VERO_METODO_BPE

}  // namespace vero::monitor::bpe
