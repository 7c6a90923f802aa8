#pragma once
// What the pieces around the BP-e component ask of each other, kept narrow
// so each can be built and tested on its own: the calls ask the component
// (IComponenteBPeWS); the component asks its services container
// (IBPeServicos), its XML and INI converters (IBPeConversores) and its
// printed-ticket report (IBPeDABPE), which asks the component back
// (IComponenteBPeDABPE). Tests hand stand-ins.

#include <cstdint>
#include <string>

#include "documents/bpe/VozuBPeConfiguracoes.h"
#include "documents/core/DedoVAdConversao.h"
#include "documents/core/VozuDFeConversao.h"

namespace vero::rtl {
class TComponent;
}

namespace vero::documents {
class TVozuDFe;
}

namespace vero::documents::bpe {

class TBPe;
class TEventoBPe;
using DedoVAdConversao::TLayOutBPe;
using DedoVAdConversao::TVersaoBPe;
using VozuDFeConversao::TVozuTipoAmbiente;

// What a call asks of the BP-e component, which implements it: its base
// component, its configuration tree, the address and version of a layout's
// service (from the services INI, by emission form and environment) and
// the status shown while a call runs.
class IComponenteBPeWS {
 public:
  virtual ~IComponenteBPeWS() = default;
  virtual TVozuDFe& DFe() = 0;
  virtual TConfiguracoesBPe& ConfiguracoesBPe() = 0;
  virtual void ObterServicoLayout(TLayOutBPe ALayout, double& AVersao, std::string& AURL) = 0;
  // "0.00" with a point.
  virtual std::string ObterVersaoLayout(TLayOutBPe ALayout) = 0;
  virtual void SetStatus(uint8_t AStatus) = 0;
  // The schema file of a layout, and of a schema of a version ("" for
  // version 0); by default from the configured schema folder.
  virtual std::string NomeArquivoSchemaLayout(TLayOutBPe ALayout, double AVersao);
  virtual std::string NomeArquivoSchemaVersao(DedoVAdConversao::TSchemaBPe ASchema, double AVersao);
};

// The calls the component runs itself. Each answers false with Msg for a
// failure the authority reported.
class IBPeServicos {
 public:
  virtual ~IBPeServicos() = default;
  virtual std::string Msg() const = 0;
  // Situation of one ticket key.
  virtual bool ConsultarSituacao(const std::string& AChave) = 0;
  // The protocol number the last situation query returned.
  virtual std::string ProtocoloConsulta() const = 0;
  // Sends the component's pending event request under the lot number.
  virtual bool EnviarLoteEventos(int64_t AidLote) = 0;
};

// One ticket of the component's list as the calls see it; the list
// implements it.
class IBilheteBPeWS {
 public:
  virtual ~IBilheteBPeWS() = default;
  virtual TBPe& BPe() = 0;
  // Signed on demand.
  virtual std::string XMLComAssinatura() = 0;
  virtual std::string XMLBilhete() = 0;
  // Also updates the signed XML.
  virtual void SetXMLBilhete(const std::string& AXML) = 0;
  // The digits of infBPe's Id.
  virtual std::string ChaveAcesso() = 0;
  virtual std::string NomeArquivo() = 0;
  // The standard full file name (no name or folder given).
  virtual std::string NomeArquivoCompleto() = 0;
  virtual bool Autorizado() = 0;
  // Under the standard full file name.
  virtual bool SalvarXML() = 0;
};

class IBilhetesBPeWS {
 public:
  virtual ~IBilhetesBPeWS() = default;
  virtual int Count() = 0;
  virtual IBilheteBPeWS& Bilhete(int AIndice) = 0;
};

// The readers fill the ticket given; the INI reader takes the defaults of
// a ticket the INI does not set.
class IBPeConversores {
 public:
  virtual ~IBPeConversores() = default;
  virtual void LerXml(TBPe& ABPe, const std::string& AXML) = 0;
  virtual void LerIni(TBPe& ABPe, const std::string& AIniOuArquivo, TVersaoBPe AVersaoDF, int AAmbiente,
                      int AtpEmis) = 0;
  virtual std::string GravarIni(const TBPe& ABPe) = 0;
};

// The printed-ticket report as the component sees it; null ticket: the
// report's own choice (the first of the list), or the loaded event. The
// report keeps a back link to its component (DedoVAd).
class IBPeDABPE {
 public:
  virtual ~IBPeDABPE() = default;
  virtual void ImprimirDABPE(const TBPe* ABPe) = 0;
  virtual void ImprimirDABPEPDF(const TBPe* ABPe) = 0;
  virtual void ImprimirEVENTO(const TBPe* ABPe) = 0;
  virtual void ImprimirEVENTOPDF(const TBPe* ABPe) = 0;
  virtual std::string PathPDF() = 0;
  virtual vero::rtl::TComponent* DedoVAd() const = 0;
  // Calls back SetDABPE of the component; both sides store before they call.
  virtual void SetDedoVAd(vero::rtl::TComponent* AValue) = 0;
};

// What a printed-ticket report asks of the BP-e component, which implements
// it beside its component base.
class IComponenteBPeDABPE {
 public:
  virtual int QuantidadeBilhetes() const = 0;
  virtual const TBPe& BilheteBPe(int AIndice) const = 0;
  // nullptr when the component holds no event request.
  virtual const TEventoBPe* EventoBPeImpressao() const = 0;
  virtual std::string ObterURLConsulta(int ACUF, TVozuTipoAmbiente AAmbiente) = 0;
  // The one builder of a ticket's QR text.
  virtual std::string ObterURLQRCode(const TBPe& ABPe) = 0;
  virtual TConfiguracoesBPe& ConfiguracoesBPe() = 0;
  virtual IBPeDABPE* DABPE() const = 0;
  // Calls back SetDedoVAd of the report; both sides store before they call.
  virtual void SetDABPE(IBPeDABPE* AValue) = 0;

 protected:
  ~IComponenteBPeDABPE() = default;
};

}  // namespace vero::documents::bpe
