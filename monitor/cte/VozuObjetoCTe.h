#pragma once
// The CTE command object: the family's own names, one constant table of
// name and command class, then the generic names it hands to a temporary
// VOZU object. Its commands run against the CT-e component the window owns.

#include <string>

#include "monitor/command/VozuObjetoDFe.h"

namespace vero::documents::cte {
class TViriZIr;
class TWebServices;
}  // namespace vero::documents::cte

namespace vero::monitor::cte {

class TVozuObjetoCTe : public TVozuObjetoDFe {
 public:
  TVozuObjetoCTe(TMonitorConfig* config, vero::documents::cte::TViriZIr& cte);

  vero::documents::cte::TViriZIr& CTe() const { return *fCTe; }
  // The component's services when they are the authorities' container.
  vero::documents::cte::TWebServices& WS() const;

  // The document list replaced by the one CT-e the INI text (or file) makes.
  void LerIniCTe(const std::string& ini);
  // The first CT-e of the files a mask matches, or of the XML text, as INI
  // text with CR LF line ends.
  std::string GerarIniCTe(const std::string& arquivoOuXml);
  // After a lot result: one "[CTe_Arq" section per returned document, its
  // PDF and its print.
  void RespostaItensCTe(bool imprimir, const std::string& impressora, bool preview, int copias, bool pdf);

  // The command's preview, or the configured one when it asks for none.
  bool PreviewOuConfigurado(bool preview) const;

 private:
  vero::documents::cte::TViriZIr* fCTe;
};

// The folder "Logs" beside the program becomes the saving folder when the
// component saves nothing of its own.
void PrepararPastaLogs(vero::documents::cte::TViriZIr& cte);

// The program's folder, with a delimiter.
std::string PastaDoPrograma();

// "NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL".
extern const char* const cTextoHomologacaoCTe;

}  // namespace vero::monitor::cte
