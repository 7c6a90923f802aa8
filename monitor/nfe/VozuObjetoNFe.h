#pragma once
// The NFE command object: the family's own names, one constant table of
// name and command class, then the generic names it hands to a temporary
// VOZU object. Its commands run against the NF-e component the window owns.

#include <functional>
#include <string>

#include "monitor/command/VozuObjetoDFe.h"

namespace vero::documents::nfe {
class TVozuNFe;
class NotaFiscal;
}

namespace vero::monitor::nfe {

class TVozuObjetoNFe : public TVozuObjetoDFe {
 public:
  TVozuObjetoNFe(TMonitorConfig* config, vero::documents::nfe::TVozuNFe& nfe);

  vero::documents::nfe::TVozuNFe& NFe() const { return *fNFe; }

  // Turns the "\xNN" escapes of a text handed over in one line into their
  // bytes; assigned by the main window, the text unchanged without it.
  std::function<std::string(const std::string&)> OnConverteEscapesHex;

  // Sends the loaded notes as the batch, queries the receipt of an
  // asynchronous sending and appends the combined sending record.
  void EnviarLote(const std::string& lote, bool sincrono);
  // CR LF and the text of the sending-and-receipt record.
  void RespostaEnvioRetorno();
  // Replaces the note list with the one note the INI text (or file) makes.
  void CarregarNFeIni(const std::string& ini);
  // Prints and/or saves as PDF each loaded note the receipt answered for,
  // once; the first note alone for a sending without receipt.
  void ImprimirNFeLote(bool imprimir, const std::string& impressora, const std::string& preview, int copias,
                       bool pdf);
  void ImprimirPrimeiraNFe(const std::string& impressora, const std::string& preview, int copias);
  void GerarPDFPrimeiraNFe(const std::string& impressora, const std::string& preview, int copias);
  // The note list as INI text, read from files matching a mask or from XML.
  std::string GerarIniDaNFe(const std::string& arquivoOuXml);

 private:
  void AjustarDANFE(const std::string& impressora, int copias);
  void ImprimirNota(vero::documents::nfe::NotaFiscal& nota, const std::string& preview);
  // The "PDF=" line of a note saved as PDF, in the INI answer only.
  void LinhaPDF(vero::documents::nfe::NotaFiscal& nota);

  vero::documents::nfe::TVozuNFe* fNFe;
};

}  // namespace vero::monitor::nfe
