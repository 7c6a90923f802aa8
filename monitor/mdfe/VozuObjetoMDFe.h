#pragma once
// The MDFE command object: the family's 39 names, one constant table of
// name and command class, then the 16 generic names it hands to a
// temporary VOZU object. Its commands run against the MDF-e component the
// window owns.

#include <cstdint>
#include <functional>
#include <string>

#include "monitor/command/VozuObjetoDFe.h"

namespace vero::documents::mdfe {
class TVozuMDFe;
class TManifesto;
class TWebServices;
}  // namespace vero::documents::mdfe

namespace vero::monitor::mdfe {

class TVozuObjetoMDFe : public TVozuObjetoDFe {
 public:
  TVozuObjetoMDFe(TMonitorConfig* config, vero::documents::mdfe::TVozuMDFe& mdfe);

  vero::documents::mdfe::TVozuMDFe& MDFe() const { return *fMDFe; }
  // The component's services when they are the authorities' container.
  vero::documents::mdfe::TWebServices& WS() const;

  // The window's report settings into the DAMDFE before a print or a PDF.
  std::function<void(bool gerarPDF)> OnConfiguraDAMDFe;
  void DoConfiguraDAMDFe(bool gerarPDF) const {
    if (OnConfiguraDAMDFe) OnConfiguraDAMDFe(gerarPDF);
  }

  // The first manifest of the files a mask matches, or of the XML text, as
  // INI text with CR LF line ends.
  std::string GerarIniMDFe(const std::string& arquivoOuXml);

  // The DAMDFE's printer, copies, preview and closed mark as a command
  // asks; an empty printer or no copies keep the report's own.
  void PrepararDAMDFE(const std::string& impressora, int copias, bool preview, bool encerrado) const;
  // The command's preview, or the configured one.
  bool PreviewOuConfigurado(bool preview) const;
  // After a synchronous send: the first manifest printed, and its PDF
  // named, when the authority confirmed it.
  void RespostaImpressao(const std::string& impressora, const std::string& preview, int copias, bool pdf,
                         bool encerrado);
  // After a lot result: one "[MDFe_Arq" section per returned protocol,
  // its PDF and its print.
  void RespostaItensMDFe(bool imprimir, const std::string& impressora, const std::string& preview, int copias,
                         bool pdf, bool encerrado);

  // The answers of the services: each runs its service and gives the text
  // the command appends (a line break, the message, a line break, the
  // record) or fails with the service's message.
  std::string RespostaStatus();
  std::string RespostaEnvio(const std::string& lote, bool sincrono);
  std::string RespostaRetorno();
  std::string RespostaRecibo(const std::string& recibo);
  std::string RespostaConsulta(const std::string& chave, bool extrairEventos);
  // The event request sent under the lot, then its record.
  std::string RespostaCancelamento(int64_t lote);
  std::string RespostaEncerramento(int64_t lote);
  std::string RespostaEvento(int64_t lote);
  std::string RespostaNaoEncerrados(const std::string& cnpjcpf);
  std::string RespostaDistribuicaoDFe(const std::string& cnpjcpf, const std::string& ultNSU, const std::string& nsu);

 private:
  vero::documents::mdfe::TVozuMDFe* fMDFe;
};

// The folder "Logs" under the program's home becomes the saving folder
// when the component saves nothing of its own.
void PrepararPastaLogs(vero::documents::mdfe::TVozuMDFe& mdfe);

// The program's home folder, with a delimiter.
std::string PastaDoPrograma();

// "\x" followed by two hexadecimal digits becomes the byte it names.
std::string ConverterEscapesHex(const std::string& texto);

}  // namespace vero::monitor::mdfe
