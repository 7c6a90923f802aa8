#pragma once
// What every CTE command shares: its object, the component, parameters by
// position and the answer of a record (its message, a line break, its text),
// and the 47 command classes of the family.

#include <cstdint>
#include <string>

#include "documents/cte/ViriZIr.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/answer/VozuLibResposta.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/cte/VozuObjetoCTe.h"

namespace vero::documents::cte {
class TWebServices;
}

namespace vero::monitor::cte {

class TMetodoCTe : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  TVozuObjetoCTe& Dono() const { return ObjetoComo<TVozuObjetoCTe>(); }
  vero::documents::cte::TViriZIr& CTe() const { return Dono().CTe(); }
  // The services container that talks to the authorities.
  vero::documents::cte::TWebServices& WS() const { return Dono().WS(); }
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
  std::string PathSalvar() const;
};

#define VERO_METODO_CTE(Nome)      \
  class Nome : public TMetodoCTe { \
   public:                         \
    using TMetodoCTe::TMetodoCTe;  \
    void Execute() override;       \
  };

// Issuing and sending.
VERO_METODO_CTE(TMetodoValidarCTe)
VERO_METODO_CTE(TMetodoAssinarCTe)
VERO_METODO_CTE(TMetodoCriarCTe)
VERO_METODO_CTE(TMetodoAdicionarCTe)
VERO_METODO_CTE(TMetodoEnviarLoteCTe)
VERO_METODO_CTE(TMetodoReciboCTe)
VERO_METODO_CTE(TMetodoLerCTe)
VERO_METODO_CTE(TMetodoValidarRegrasNegocios)

class TMetodoEnviarCTe : public TMetodoCTe {
 public:
  using TMetodoCTe::TMetodoCTe;
  void Execute() override;

 private:
  bool fAssincrono = false;
  std::string fImpressora;
};

class TMetodoCriarEnviarCTe : public TMetodoCTe {
 public:
  using TMetodoCTe::TMetodoCTe;
  void Execute() override;

 private:
  std::string fImpressora;
  bool fPreview = false;
  int32_t fCopias = 0;
  bool fAssincrono = false;
};

class TMetodoGeraChave : public TMetodoCTe {
 public:
  using TMetodoCTe::TMetodoCTe;
  void Execute() override;

 private:
  int32_t fUF = 0, fCodigo = 0, fModelo = 0, fSerie = 0, fNumero = 0, fTpEmissao = 0;
  vero::rtl::TDateTime fEmissao = 0;
  std::string fCNPJCPF;
};

// Queries, events, voiding and distribution.
VERO_METODO_CTE(TMetodoStatusServico)
VERO_METODO_CTE(TMetodoConsultarCTe)
VERO_METODO_CTE(TMetodoCancelarCTe)
VERO_METODO_CTE(TMetodoInutilizarCTe)
VERO_METODO_CTE(TMetodoConsultaCadastro)
VERO_METODO_CTE(TMetodoEnviarEvento)
VERO_METODO_CTE(TMetodoCartaCorrecao)
VERO_METODO_CTE(TMetodoXMLEnviarEvento)
VERO_METODO_CTE(TMetodoDistribuicaoDFePorChaveCTe)
VERO_METODO_CTE(TMetodoDistribuicaoDFePorNSU)
VERO_METODO_CTE(TMetodoDistribuicaoDFePorUltNSU)
VERO_METODO_CTE(TMetodoDistribuicaoDFe)

// Printing and e-mail.
VERO_METODO_CTE(TMetodoImprimirDaCTe)
VERO_METODO_CTE(TMetodoImprimirDaCTePDF)
VERO_METODO_CTE(TMetodoImprimirEvento)
VERO_METODO_CTE(TMetodoImprimirEventoPDF)
VERO_METODO_CTE(TMetodoImprimirInutilizacao)
VERO_METODO_CTE(TMetodoImprimirInutilizacaoPDF)
VERO_METODO_CTE(TMetodoEnviarEmail)
VERO_METODO_CTE(TMetodoEnviaremailEvento)
VERO_METODO_CTE(TMetodoEnviaremailInutilizacao)

// Paths, settings and information.
VERO_METODO_CTE(TMetodoSetAmbiente)
VERO_METODO_CTE(TMetodoSetLogoMarca)
VERO_METODO_CTE(TMetodoSetformaEmissao)
VERO_METODO_CTE(TMetodoSetVersaoDF)
VERO_METODO_CTE(TMetodoSetModeloDF)
VERO_METODO_CTE(TMetodoSetTipoImpressao)
VERO_METODO_CTE(TMetodoFileExists)
VERO_METODO_CTE(TMetodoCertificadoDataVencimento)
VERO_METODO_CTE(TMetodoVersao)
VERO_METODO_CTE(TMetodoCNPJCertificado)
VERO_METODO_CTE(TMetodoGetPathCTe)
VERO_METODO_CTE(TMetodoGetPathCCe)
VERO_METODO_CTE(TMetodoGetPathCan)
VERO_METODO_CTE(TMetodoGetPathEvento)
VERO_METODO_CTE(TMetodoGetPathInu)

#undef VERO_METODO_CTE

}  // namespace vero::monitor::cte
