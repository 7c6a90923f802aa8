#pragma once
// The DACTE printer over the report layer: picks the form for the paper
// size, pairs the component's events with its loaded CT-e, names the PDF
// files and hands each document to its form for one print or export. It
// holds the DACTE settings the forms read.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "devices/transport/Spooler.h"
#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/VozuDFeReport.h"
#include "documents/core/vkteConversaoCTe.h"
#include "documents/forms/DACTeDocumentos.h"

namespace vero::documents::forms {

using VozuDFeConversao::TPosRecibo;
using VozuDFeConversao::TPosReciboLayout;
using vkteConversaoCTe::TvknTamanhoPapel;

inline constexpr const char* kPortalCTe = "www.cte.fazenda.gov.br/portal";

class TRoraVEdOVIViRA : public TVozuDFeReport {
 public:
  explicit TRoraVEdOVIViRA(vero::rtl::TComponent* AOwner = nullptr);

  // The component whose documents, events and voiding are printed.
  IConhecimentosDACTe* ViriZIR = nullptr;

  bool PrintDialog = false;
  std::string MarcadAgua;
  bool ImprimirHoraSaida = false;
  std::string ImprimirHoraSaida_Hora;
  VozuDFeConversao::TVozuTipoImpressao TipoDACTE = VozuDFeConversao::TVozuTipoImpressao::tiRetrato;
  TvknTamanhoPapel TamanhoPapel = TvknTamanhoPapel::tpA4;
  std::string Protocolo;
  bool Cancelada = false;
  bool ExibeResumoCanhoto = false;
  bool EPECEnviado = false;
  TPosRecibo PosCanhoto = TPosRecibo::prCabecalho;
  TPosReciboLayout PosCanhotoLayout = TPosReciboLayout::prlPadrao;
  bool ImprimeDescPorc = false;
  // The address that follows "Autorizadora, ou em " on the header.
  std::string SiteConsulta = kPortalCTe;
  // Where the jobs go; empty: the system's spooler.
  std::shared_ptr<vero::devices::ISpooler> Spooler;

  // "|" without a component.
  std::string CaractereQuebraDeLinha() const;

  virtual void ImprimirDACTE(const TCTe* ACTe = nullptr);
  virtual void ImprimirDACTEPDF(const TCTe* ACTe = nullptr);
  virtual void ImprimirDACTEPDF(std::ostream* AStream, const TCTe* ACTe = nullptr);
  virtual void ImprimirEVENTO(const TCTe* ACTe = nullptr);
  virtual void ImprimirEVENTOPDF(const TCTe* ACTe = nullptr);
  virtual void ImprimirEVENTOPDF(std::ostream* AStream, const TCTe* ACTe = nullptr);
  virtual void ImprimirINUTILIZACAO(const TCTe* ACTe = nullptr);
  virtual void ImprimirINUTILIZACAOPDF(const TCTe* ACTe = nullptr);

  // The file a PDF of that identifier gets: PathPDF, the key of the
  // identifier and the suffix, or NomeDocumento in its place.
  std::string NomeArquivoPDF(const std::string& AId, const std::string& ASufixo);

 private:
  int QuantosCTe() const;
  // The first loaded CT-e whose key is the event's.
  const TCTe* CTeDoEvento(const TEventoCTeItem& AEvento) const;
  bool NomePersonalizado() const;
};

}  // namespace vero::documents::forms
